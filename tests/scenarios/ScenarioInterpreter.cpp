/*
 * Runs a scenario against a ScenarioSession and returns the first failure as path, line and
 * message. RunScenario loads the names and steps and performs those up to start; Start then hands
 * the session two callbacks, and the session drives the rest. ProgramWaits runs steps until one
 * action has been done, and BoxShown judges a message box and supplies its answer. They share
 * ScenarioRun, whose steps and boxes are queues emptied from the front and whose line is where a
 * failure is reported. A failed check throws ScenarioFailure, which ends the run.
 */
#include "ScenarioInterpreter.h"

#include "ScenarioFile.h"
#include "text/Cp1251.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

using Step = ScenarioStep;

// Being noreturn, it can stand alone as the body of a function that returns a value, as in the
// ScenarioSession definitions below.
[[noreturn]] void Fail(const std::string& what) { throw ScenarioFailure(what); }

// One box line, parsed before the box opens. The answer goes back to the session once all the
// other fields have matched.
struct ExpectedBox {
    int line;
    std::string owner, icon, buttons, caption, text;
    ScenarioButton answer;
};

// One scenario being run.
struct ScenarioRun {
    std::string path;
    ScenarioSession& session;
    std::map<std::string, int> ids{};   // the names of ui/resource.h
    std::deque<Step> steps{};           // those not run yet
    std::deque<ExpectedBox> boxes{};    // those the last action has yet to open
    int line = 0;                       // of the step or box being judged
    bool started = false;
    bool exited = false;                // expect_exit has held
};

// Declared early because Start calls it, while its definition needs the Verbs table, which in turn
// names Start.
bool ProgramWaits(ScenarioRun& run);

// Removes the first step and points line at it, so that a failure names the step being run. The
// queue must not be empty; the callers test that first.
Step Take(ScenarioRun& run)
{
    Step step = std::move(run.steps.front());
    run.steps.pop_front();
    run.line = step.line;
    return step;
}

// ------------------------------------------------------------- arguments

void Arguments(const Step& step, std::size_t count)
{
    // Token 0 is the verb and is not counted. Handlers call this before Text and Word, which index
    // the tokens without a bounds check.
    if (step.tokens.size() - 1 != count)
        Fail(step.Verb() + " takes " + std::to_string(count) + (count == 1 ? " argument" : " arguments"));
}

// Argument i is token i, since the verb holds place 0. A quoted text is already in Windows-1251
// and can be compared with the session's texts directly.
const std::string& Text(const Step& step, std::size_t i)
{
    if (!step.tokens[i].quoted) Fail("argument " + std::to_string(i) + " of " + step.Verb() + " is a quoted text");
    return step.tokens[i].text;
}

// The counterpart of Text for names and numbers: a quoted "101" is refused here, so it cannot pass
// for an id.
const std::string& Word(const Step& step, std::size_t i)
{
    if (step.tokens[i].quoted) Fail("argument " + std::to_string(i) + " of " + step.Verb() + " is not quoted");
    return step.tokens[i].text;
}

// from_chars accepts neither leading blanks nor a plus sign, and it reports overflow; the stop ==
// end test refuses trailing characters. So -1 is read, while 12x, +5 and a number too large for
// int give false.
bool ReadNumber(const std::string& word, int& number)
{
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, number);
    return !word.empty() && error == std::errc() && stop == end;
}

int Number(const std::string& word)
{
    int number = 0;
    if (!ReadNumber(word, number)) Fail("not a number: " + word);
    return number;
}

// A name of ui/resource.h or a decimal number.
int Id(const ScenarioRun& run, const std::string& word)
{
    // The names are tried first; a word that is not among them must be a number, so a misspelt
    // name fails instead of turning into some id.
    auto named = run.ids.find(word);
    if (named != run.ids.end()) return named->second;
    int number = 0;
    if (!ReadNumber(word, number)) Fail("unknown name " + word);
    return number;
}

// The windows a step may name, and also the owners a box line may name.
const std::set<std::string> WindowNames = { "main", "bar", "input", "results" };

const std::string& WindowName(const Step& step, std::size_t i)
{
    const std::string& name = Word(step, i);
    if (!WindowNames.count(name)) Fail("unknown window " + name);
    return name;
}

// Asks the session anew at each call, so the state is that of the moment of the check. Several
// steps call it only for its failure and ignore the result.
ScenarioWindowState ExistingWindow(ScenarioRun& run, const std::string& window)
{
    std::optional<ScenarioWindowState> state = run.session.WindowState(window);
    if (!state) Fail("window " + window + " does not exist");
    return *state;
}

ScenarioWindowState ExistingControl(ScenarioRun& run, const ScenarioControl& control)
{
    // The window is looked for first, so that a missing window is reported as such and not as a
    // missing control.
    ExistingWindow(run, control.window);
    std::optional<ScenarioWindowState> state = run.session.ControlState(control);
    if (!state) Fail("no control " + std::to_string(control.id) + " in " + control.window);
    return *state;
}

// The control that arguments i and i + 1 name; it must exist.
ScenarioControl ControlOf(ScenarioRun& run, const Step& step, std::size_t i)
{
    ScenarioControl control{ WindowName(step, i), Id(run, Word(step, i + 1)) };
    ExistingControl(run, control);
    return control;
}

// Returns either state of an item that exists; the caller decides whether a grayed one is a
// failure.
ScenarioMenuItem ExistingMenuItem(ScenarioRun& run, const std::string& name)
{
    ScenarioMenuItem item = run.session.MenuItem(Id(run, name));
    if (item == ScenarioMenuItem::Absent) Fail("no menu item " + name);
    return item;
}

// Each item brings its own leading space, so callers append the result straight to a word; an
// empty list adds nothing.
std::string ShownItems(const std::vector<std::string>& items)
{
    std::string shown;
    for (const std::string& item : items) shown.append(" ").append(ShownText(item));
    return shown;
}

// --------------------------------------------------------- message boxes

const std::set<std::string> BoxIcons = { "error", "warning", "information", "question", "none" };
// ReadBox searches these names for the answer, so each must contain the names of its buttons.
const std::set<std::string> BoxButtons = { "OK", "OKCANCEL", "YESNO", "YESNOCANCEL" };
const std::map<std::string, ScenarioButton> BoxAnswers = {
    { "IDOK", ScenarioButton::Ok }, { "IDCANCEL", ScenarioButton::Cancel },
    { "IDYES", ScenarioButton::Yes }, { "IDNO", ScenarioButton::No },
};

// The order is owner, icon, buttons, answer, caption, text: the four words first, then the two
// quoted texts. The words are judged while the scenario is read, before the action that opens the
// box runs.
ExpectedBox ReadBox(const Step& step)
{
    Arguments(step, 6);
    ExpectedBox box{ step.line, Word(step, 1), Word(step, 2), Word(step, 3), Text(step, 5), Text(step, 6), {} };
    if (!WindowNames.count(box.owner)) Fail("unknown owner " + box.owner);
    if (!BoxIcons.count(box.icon)) Fail("unknown icon " + box.icon);
    if (!BoxButtons.count(box.buttons)) Fail("unknown buttons " + box.buttons);
    const std::string& answer = Word(step, 4);
    auto button = BoxAnswers.find(answer);
    // Without its ID prefix the answer must occur in the button set: IDCANCEL gives CANCEL, which
    // is in OKCANCEL but not in YESNO. The table lookup comes first, so substr(2) is never applied
    // to a word shorter than two characters.
    if (button == BoxAnswers.end() || box.buttons.find(answer.substr(2)) == std::string::npos)
        Fail("answer " + answer + " is not one of " + box.buttons);
    box.answer = button->second;
    return box;
}

// The session calls this for a box that has opened and gets the button to press. Boxes are matched
// strictly in the order of their lines, so two boxes that come in the wrong order fail.
ScenarioButton BoxShown(ScenarioRun& run, const ScenarioBox& shown)
{
    if (run.boxes.empty()) Fail("an unexpected box: " + ShownText(shown.caption) + " " + ShownText(shown.text));
    ExpectedBox expected = run.boxes.front();
    run.boxes.pop_front();
    // From here a mismatch is reported at the box line. An unexpected box has no line of its own
    // and is reported at the line already set.
    run.line = expected.line;
    if (!shown.outside.empty()) Fail("the box does not fit the screen:" + shown.outside);
    if (shown.caption != expected.caption || shown.text != expected.text)
        Fail("the box shows " + ShownText(shown.caption) + " " + ShownText(shown.text));
    // The session may give several names for the owner; it is enough that the expected one is
    // among them.
    if (std::find(shown.owners.begin(), shown.owners.end(), expected.owner) == shown.owners.end())
        Fail("the box is owned by another window than " + expected.owner);
    if (shown.buttons != expected.buttons) Fail("box buttons " + shown.buttons + ", expected " + expected.buttons);
    if (shown.icon != expected.icon) Fail("box icon " + shown.icon + ", expected " + expected.icon);
    return expected.answer;
}

// Box lines right after start or an action are taken along with it, so this runs only for a box
// line that follows some other step.
void StrayBox(ScenarioRun&, const Step&) { Fail("a box line follows an action"); }

// ------------------------------------------------------------ program run

void Folder(ScenarioRun& run, const Step& step)
{
    Arguments(step, 1);
    if (run.started) Fail("folder comes before start");
    run.session.MakeFolder(Text(step, 1));
}

// The file's text is written in UTF-8, as a user's editor saves it.
void PutFile(ScenarioRun& run, const Step& step)
{
    Arguments(step, 2);
    if (run.started) Fail("put_file comes before start");
    // Only the contents go back to UTF-8; the file name is passed on in Windows-1251.
    run.session.PutFile(Text(step, 1), Cp1251ToUtf8(Text(step, 2)));
}

// Spans the whole life of the program: the later steps run inside session.Run, through the first
// callback, and only the exit and file checks are left for afterwards.
void Start(ScenarioRun& run, const Step& step)
{
    Arguments(step, 0);
    if (run.started) Fail("start comes once");
    // Set before the program runs, because folder, put_file or a second start met later reach
    // their handlers through ProgramWaits and must be refused there.
    run.started = true;
    // The box lines after start are the boxes the program opens as it starts.
    while (!run.steps.empty() && run.steps.front().Verb() == "box") run.boxes.push_back(ReadBox(Take(run)));
    // Taking the box lines moved line on to the last of them; failures from here belong to start.
    run.line = step.line;
    // Both callbacks hold run by reference; it belongs to RunScenario and outlives the call of
    // Run.
    ScenarioUser user{ [&run] { return ProgramWaits(run); },
                       [&run](const ScenarioBox& box) { return BoxShown(run, box); } };
    run.session.Run(user);
    // The program has ended by itself or no step is left: what is left
    // must be its exit and the file checks.
    if (!run.boxes.empty()) {
        run.line = run.boxes.front().line;
        Fail("the program ended before this box");
    }
    if (!run.steps.empty() && run.steps.front().Verb() != "expect_exit") {
        run.line = run.steps.front().line;
        Fail("the program ended before this step");
    }
    // Runs expect_exit and the file checks after it. No box is pending here, and with no steps
    // left the call does nothing.
    ProgramWaits(run);
}

void SecondStart(ScenarioRun& run, const Step& step)
{
    Arguments(step, 1);
    int expected = Number(Word(step, 1));
    int code = run.session.SecondStart();
    // BoxShown moves line if a box is judged during the call, so it is put back before the exit
    // code is compared.
    run.line = step.line;
    if (code != expected)
        Fail("the second instance ended with " + std::to_string(code) + ", expected " + std::to_string(expected));
}

void ExpectExit(ScenarioRun& run, const Step& step)
{
    Arguments(step, 1);
    int expected = Number(Word(step, 1));
    // Empty as long as the program has not ended, so an expect_exit that comes too early fails
    // here instead of comparing a code.
    std::optional<int> code = run.session.ExitCode();
    if (!code) Fail("the program has not ended");
    run.exited = true;
    if (*code != expected) Fail("the program ended with " + std::to_string(*code) + ", expected " + std::to_string(expected));
}

// ------------------------------------------------------- the user's actions

void Menu(ScenarioRun& run, const Step& step)
{
    Arguments(step, 1);
    const std::string& name = Word(step, 1);
    // Absent and grayed items are told apart before the choice is tried, so the message gives the
    // reason; a false from ChooseMenu covers what is left.
    if (ExistingMenuItem(run, name) == ScenarioMenuItem::Grayed) Fail("the menu item " + name + " is grayed");
    if (!run.session.ChooseMenu(Id(run, name))) Fail("the menu item " + name + " cannot be chosen");
}

void Close(ScenarioRun& run, const Step& step)
{
    Arguments(step, 0);
    ExistingWindow(run, "main");
    if (!run.session.Close()) Fail("the main window cannot be closed");
}

void Minimize(ScenarioRun& run, const Step& step)
{
    Arguments(step, 0);
    ExistingWindow(run, "main");
    if (!run.session.Minimize()) Fail("the main window cannot be minimized");
}

void Click(ScenarioRun& run, const Step& step)
{
    Arguments(step, 2);
    // ControlOf has already failed if the control does not exist, so false here means that it
    // cannot be used.
    if (!run.session.Click(ControlOf(run, step, 1))) Fail("the button is hidden or disabled");
}

void Choose(ScenarioRun& run, const Step& step)
{
    Arguments(step, 3);
    ScenarioControl list = ControlOf(run, step, 1);
    const std::string& item = Text(step, 3);
    std::vector<std::string> items = run.session.Items(list);
    // Looked up before choosing, so that a wrong text is answered with the items the list does
    // offer.
    if (std::find(items.begin(), items.end(), item) == items.end())
        Fail("the list has no item " + ShownText(item) + "; it offers" + ShownItems(items));
    if (!run.session.Choose(list, item)) Fail("the list is hidden or disabled");
}

void Type(ScenarioRun& run, const Step& step)
{
    Arguments(step, 3);
    if (!run.session.Type(ControlOf(run, step, 1), Text(step, 3))) Fail("the edit is hidden or disabled");
}

void Press(ScenarioRun& run, const Step& step)
{
    // The key names are matched exactly, upper and lower case included.
    static const std::map<std::string, ScenarioKey> Keys = {
        { "Tab", ScenarioKey::Tab },     { "Shift+Tab", ScenarioKey::ShiftTab }, { "Up", ScenarioKey::Up },
        { "Down", ScenarioKey::Down },   { "Enter", ScenarioKey::Enter },        { "F1", ScenarioKey::F1 },
    };
    Arguments(step, 1);
    auto key = Keys.find(Word(step, 1));
    if (key == Keys.end()) Fail("unknown key " + step.tokens[1].text);
    if (!run.session.Press(key->second)) Fail("the program has no window for the key");
}

void PressAlt(ScenarioRun& run, const Step& step)
{
    Arguments(step, 1);
    const std::string& letter = Text(step, 1);
    // The size counts Windows-1251 bytes, so one Cyrillic letter passes, though it takes two bytes
    // in the scenario file.
    if (letter.size() != 1) Fail("press_alt takes one letter");
    if (!run.session.PressAlt(letter[0])) Fail("the program has no window for the key");
}

// ------------------------------------------------ what the program shows

// expect WINDOW ID WHAT ...: one function for each WHAT and its opposite.
using ControlCheck = void (*)(ScenarioRun&, const Step&, const ScenarioControl&);

// Arguments 1 to 3 are the window, the id and the word text, so the expected text is argument 4.
void ExpectText(ScenarioRun& run, const Step& step, const ScenarioControl& control)
{
    Arguments(step, 4);
    std::string text = run.session.Text(control);
    if (text != Text(step, 4)) Fail("text " + ShownText(text) + ", expected " + ShownText(Text(step, 4)));
}

// Serves both enabled and disabled. For disabled the right side is false, so the check fails
// exactly when the control is enabled.
void ExpectEnabled(ScenarioRun& run, const Step& step, const ScenarioControl& control)
{
    Arguments(step, 3);
    const std::string& what = step.tokens[3].text;
    if (ExistingControl(run, control).enabled != (what == "enabled")) Fail("the control is not " + what);
}

void ExpectVisible(ScenarioRun& run, const Step& step, const ScenarioControl& control)
{
    Arguments(step, 3);
    const std::string& what = step.tokens[3].text;
    if (ExistingControl(run, control).visible != (what == "visible")) Fail("the control is not " + what);
}

void ExpectChecked(ScenarioRun& run, const Step& step, const ScenarioControl& control)
{
    Arguments(step, 3);
    const std::string& what = step.tokens[3].text;
    // The same comparison as for enabled: the state must equal whether the word is the positive
    // one.
    if (run.session.Checked(control) != (what == "checked")) Fail("the button is not " + what);
}

// Takes any number of texts, hence no call of Arguments. With none given the list must be empty;
// otherwise order and repeated items count too.
void ExpectItems(ScenarioRun& run, const Step& step, const ScenarioControl& control)
{
    std::vector<std::string> wanted;
    for (std::size_t i = 4; i < step.tokens.size(); ++i) wanted.push_back(Text(step, i));
    std::vector<std::string> items = run.session.Items(control);
    if (items != wanted) Fail("items" + ShownItems(items));
}

void ExpectAt(ScenarioRun& run, const Step& step, const ScenarioControl& control)
{
    Arguments(step, 5);
    ScenarioPoint corner = run.session.Corner(control);
    if (corner.x != Number(Word(step, 4)) || corner.y != Number(Word(step, 5)))
        Fail("at " + std::to_string(corner.x) + " " + std::to_string(corner.y));
}

// Opposite words share one function, which reads the word again from argument 3 to know which of
// the two was asked.
const std::map<std::string, ControlCheck> ControlChecks = {
    { "text", ExpectText },
    { "enabled", ExpectEnabled }, { "disabled", ExpectEnabled },
    { "visible", ExpectVisible }, { "hidden", ExpectVisible },
    { "checked", ExpectChecked }, { "unchecked", ExpectChecked },
    { "items", ExpectItems },
    { "at", ExpectAt },
};

void Expect(ScenarioRun& run, const Step& step)
{
    // Only the common part is counted here, the verb and three arguments; each check counts its
    // own values. expect main 5 items has four tokens and is valid.
    if (step.tokens.size() < 4) Fail("expect takes a window, an id, what is expected and its values");
    ScenarioControl control = ControlOf(run, step, 1);
    auto check = ControlChecks.find(Word(step, 3));
    if (check == ControlChecks.end()) Fail("unknown expectation " + step.tokens[3].text);
    check->second(run, step, control);
}

void ExpectResults(ScenarioRun& run, const Step& step)
{
    // The fields in the order the calculation writes them.
    static const int Fields[] = { 1081, 1047, 1075, 1073, 1076, 1077, 1078, 1066, 1079, 1067 };
    // The number of arguments follows the table, so a field added to Fields needs one more text in
    // each expect_results step.
    Arguments(step, std::size(Fields));
    // Differences are gathered over all the fields, so that one failure shows every wrong value
    // and not just the first.
    std::string wrong;
    for (std::size_t i = 0; i < std::size(Fields); ++i) {
        ScenarioControl field{ "results", Fields[i] };
        ExistingControl(run, field);
        std::string text = run.session.Text(field);
        // Text i + 1 belongs to Fields[i]: the first argument is compared with control 1081, the
        // second with 1047.
        if (text != Text(step, i + 1))
            wrong.append(" ").append(std::to_string(Fields[i]) + ": " + ShownText(text) + " (expected " + ShownText(Text(step, i + 1)) + ")");
    }
    if (!wrong.empty()) Fail("results differ:" + wrong);
}

// expect_window WINDOW WHAT: whether the window is WHAT.
using WindowCheck = bool (*)(ScenarioRun&, const std::string&);

// exists and absent ask the session directly. The others go through ExistingWindow, so a window
// that is not there fails instead of passing as hidden or restored.
const std::map<std::string, WindowCheck> WindowChecks = {
    { "exists", [](ScenarioRun& run, const std::string& window) { return run.session.WindowState(window).has_value(); } },
    { "absent", [](ScenarioRun& run, const std::string& window) { return !run.session.WindowState(window).has_value(); } },
    { "visible", [](ScenarioRun& run, const std::string& window) { return ExistingWindow(run, window).visible; } },
    { "hidden", [](ScenarioRun& run, const std::string& window) { return !ExistingWindow(run, window).visible; } },
    { "minimized", [](ScenarioRun& run, const std::string& window) { return ExistingWindow(run, window).minimized; } },
    { "restored", [](ScenarioRun& run, const std::string& window) { return !ExistingWindow(run, window).minimized; } },
    { "foreground", [](ScenarioRun& run, const std::string& window) {
          ExistingWindow(run, window);
          return run.session.InForeground(window);
      } },
};

void ExpectWindow(ScenarioRun& run, const Step& step)
{
    Arguments(step, 2);
    const std::string& window = WindowName(step, 1);
    auto check = WindowChecks.find(Word(step, 2));
    if (check == WindowChecks.end()) Fail("unknown window state " + step.tokens[2].text);
    if (!check->second(run, window)) Fail("window " + window + " is not " + check->first);
}

void ExpectFocus(ScenarioRun& run, const Step& step)
{
    Arguments(step, 2);
    ScenarioControl control = ControlOf(run, step, 1);
    if (!run.session.HasFocus(control)) Fail("the focus is on control " + std::to_string(run.session.FocusedId()));
}

// A group of radio buttons shows one choice: exactly one of them checked.
void ExpectOneChecked(ScenarioRun& run, const Step& step)
{
    // Four tokens are the verb, the window and two ids, the smallest group that offers a choice.
    if (step.tokens.size() < 4) Fail("expect_one_checked takes a window and the ids of two buttons or more");
    const std::string& window = WindowName(step, 1);
    std::vector<std::string> checked;
    for (std::size_t i = 2; i < step.tokens.size(); ++i) {
        ScenarioControl button{ window, Id(run, Word(step, i)) };
        ExistingControl(run, button);
        if (run.session.Checked(button)) checked.push_back(step.tokens[i].text);
    }
    // None checked is as wrong as two. The message then reads "0 buttons of the group checked",
    // and a colon with the names follows only if there are any.
    if (checked.size() == 1) return;
    std::string names;
    for (const std::string& name : checked) names += " " + name;
    Fail(std::to_string(checked.size()) + " buttons of the group checked" + (names.empty() ? "" : ":") + names);
}

void ExpectListFits(ScenarioRun& run, const Step& step)
{
    Arguments(step, 2);
    std::string cut = run.session.CutListItems(ControlOf(run, step, 1));
    // The session returns a description of the items that are cut; an empty one means that they
    // all fit. expect_texts_fit and expect_layout use the same convention.
    if (!cut.empty()) Fail("the dropped list cuts" + cut);
}

void ExpectMenu(ScenarioRun& run, const Step& step)
{
    Arguments(step, 2);
    const std::string& name = Word(step, 1);
    const std::string& what = Word(step, 2);
    // Refused before the comparison, which only asks for grayed: a misspelt word would otherwise
    // pass for any item that is not grayed.
    if (what != "enabled" && what != "grayed") Fail("unknown menu state " + what);
    if ((ExistingMenuItem(run, name) == ScenarioMenuItem::Grayed) != (what == "grayed"))
        Fail("the menu item " + name + " is not " + what);
}

// The file against its golden copy, named by the step's second argument
void CompareWithGolden(ScenarioRun& run, const Step& step, const std::string& name, const std::optional<std::string>& written)
{
    // The golden copy lies beside the scenario: a/b.txt with the word c.bin gives a/c.bin. For a
    // path without a folder find_last_of returns npos, and npos + 1 wraps to 0, so the prefix is
    // empty.
    std::string goldenPath = run.path.substr(0, run.path.find_last_of("/\\") + 1) + Word(step, 2);
    std::ifstream goldenFile(goldenPath, std::ios::binary);
    if (!goldenFile) Fail("cannot read " + goldenPath);
    std::string golden((std::istreambuf_iterator<char>(goldenFile)), std::istreambuf_iterator<char>());
    // Tested after the golden copy is read, so an unreadable golden copy is reported first even if
    // the program wrote no file.
    if (!written) Fail("no file " + ShownText(name));
    if (*written == golden) return;
    // With both ends given, mismatch stops at the end of the shorter text. If one file is the
    // beginning of the other, at is the length of the shorter, which is a valid start for substr
    // in both.
    std::size_t at = std::mismatch(written->begin(), written->end(), golden.begin(), golden.end()).first - written->begin();
    // Shows up to 40 bytes before the difference: at 100 gives from 60 and bytes 60 to 139, at 10
    // gives from 0. The sizes are unsigned, so at - 40 without the test would wrap round.
    std::size_t from = at < 40 ? 0 : at - 40;
    Fail("the file " + ShownText(name) + " differs from " + goldenPath + " at byte " + std::to_string(at) + ": written " +
         ShownText(written->substr(from, 80)) + ", golden " + ShownText(golden.substr(from, 80)));
}

void ExpectFile(ScenarioRun& run, const Step& step)
{
    Arguments(step, 2);
    CompareWithGolden(run, step, Text(step, 1), run.session.FileBytes(Text(step, 1)));
}

// Judges the file as the session recorded it when the program handed it over. This is a Check and
// not a FileCheck, so it must stand before expect_exit.
void ExpectOpened(ScenarioRun& run, const Step& step)
{
    Arguments(step, 2);
    std::optional<std::string> opened = run.session.OpenedFileBytes(Text(step, 1));
    if (!opened) Fail("the program handed no file " + ShownText(Text(step, 1)) + " to the shell to open");
    CompareWithGolden(run, step, Text(step, 1), opened);
}

void ExpectNoFile(ScenarioRun& run, const Step& step)
{
    Arguments(step, 1);
    // Tests whether there is a value, not whether it has bytes, so an empty file counts as
    // existing.
    if (run.session.FileBytes(Text(step, 1))) Fail("the file " + ShownText(Text(step, 1)) + " exists");
}

void ExpectTextsFit(ScenarioRun& run, const Step& step)
{
    Arguments(step, 1);
    const std::string& window = WindowName(step, 1);
    ExistingWindow(run, window);
    std::string cut = run.session.CutTexts(window);
    if (!cut.empty()) Fail("texts cut in " + window + ":" + cut);
}

void ExpectLayout(ScenarioRun& run, const Step& step)
{
    Arguments(step, 1);
    const std::string& window = WindowName(step, 1);
    // A missing window fails here by name, so the session measures only a window that exists.
    ExistingWindow(run, window);
    std::string faults = run.session.LayoutFaults(window);
    if (!faults.empty()) Fail("layout of " + window + ":" + faults);
}

void ExpectWindowSize(ScenarioRun& run, const Step& step)
{
    Arguments(step, 3);
    const std::string& window = WindowName(step, 1);
    ExistingWindow(run, window);
    ScenarioPoint size = run.session.WindowSize(window);
    // The message gives both measured sides even if only one differs.
    if (size.x != Number(Word(step, 2)) || size.y != Number(Word(step, 3)))
        Fail(window + " is " + std::to_string(size.x) + " by " + std::to_string(size.y) + " pixels");
}

void Screenshot(ScenarioRun& run, const Step& step)
{
    Arguments(step, 1);
    ExistingWindow(run, "main");
    run.session.Screenshot(Word(step, 1));
}

// ---------------------------------------------------------------- verbs

enum class StepKind {
    Program,        // before the program runs
    Action,         // hands input to the program; the box lines after it are the boxes it opens
    Check,          // judges what the program shows
    FileCheck,      // judges the working folder; may follow expect_exit
    NeedsDisplay,   // only a session with a display can do it
};

struct Verb {
    StepKind kind;
    void (*run)(ScenarioRun&, const Step&);
};

// The kind decides where a step may stand and whether box lines are gathered after it. start is of
// the kind Program so that RunScenario accepts it; a second one still finds its handler and fails
// there with its own message.
const std::map<std::string, Verb> Verbs = {
    { "folder", { StepKind::Program, Folder } },
    { "put_file", { StepKind::Program, PutFile } },
    { "start", { StepKind::Program, Start } },
    { "second_start", { StepKind::Action, SecondStart } },
    { "menu", { StepKind::Action, Menu } },
    { "close", { StepKind::Action, Close } },
    { "minimize", { StepKind::Action, Minimize } },
    { "click", { StepKind::Action, Click } },
    { "choose", { StepKind::Action, Choose } },
    { "type", { StepKind::Action, Type } },
    { "press", { StepKind::Action, Press } },
    { "press_alt", { StepKind::Action, PressAlt } },
    { "box", { StepKind::Check, StrayBox } },
    { "expect", { StepKind::Check, Expect } },
    { "expect_results", { StepKind::Check, ExpectResults } },
    { "expect_window", { StepKind::Check, ExpectWindow } },
    { "expect_focus", { StepKind::Check, ExpectFocus } },
    { "expect_one_checked", { StepKind::Check, ExpectOneChecked } },
    { "expect_list_fits", { StepKind::Check, ExpectListFits } },
    { "expect_menu", { StepKind::Check, ExpectMenu } },
    { "expect_exit", { StepKind::Check, ExpectExit } },
    { "expect_file", { StepKind::FileCheck, ExpectFile } },
    { "expect_no_file", { StepKind::FileCheck, ExpectNoFile } },
    { "expect_opened", { StepKind::Check, ExpectOpened } },
    { "expect_texts_fit", { StepKind::NeedsDisplay, ExpectTextsFit } },
    { "expect_layout", { StepKind::NeedsDisplay, ExpectLayout } },
    { "expect_window_size", { StepKind::NeedsDisplay, ExpectWindowSize } },
    { "screenshot", { StepKind::NeedsDisplay, Screenshot } },
};

// The reference points into the constant table, so it stays valid while the step runs.
const Verb& VerbOf(const Step& step)
{
    auto verb = Verbs.find(step.Verb());
    if (verb == Verbs.end()) Fail("unknown step " + step.Verb());
    return verb->second;
}

// The program waits for input: the boxes of the last action have all come;
// the steps run up to and with the next action.
bool ProgramWaits(ScenarioRun& run)
{
    // The session calls when the program waits for input again, so a box still in the queue is
    // overdue. With the steps click, box, expect, menu, the first call runs click and returns; the
    // second requires that the box has come, then runs expect and menu.
    if (!run.boxes.empty()) {
        run.line = run.boxes.front().line;
        Fail("this box did not appear");
    }
    while (!run.steps.empty()) {
        Step step = Take(run);
        const Verb& verb = VerbOf(step);
        // Checked before the handler is called, so that a refused step has no effect.
        if (run.exited && verb.kind != StepKind::FileCheck) Fail("only file checks may follow expect_exit");
        if (verb.kind == StepKind::Action) {
            while (!run.steps.empty() && run.steps.front().Verb() == "box") run.boxes.push_back(ReadBox(Take(run)));
            // The box lines are queued before the action runs, so BoxShown finds them even if a
            // box opens during the call. Reading them moved line, which must name the action
            // again.
            run.line = step.line;
        }
        verb.run(run, step);
        // Gives control back to the session, so that the program can react before the next check
        // looks at it. False means that no step is left.
        if (verb.kind == StepKind::Action) return true;
    }
    return false;
}

}

// Reached by expect_list_fits, which counts as a Check, so StepsNeedingADisplay does not list it.
// The definitions after this one belong to steps that it does list.
std::string ScenarioSession::CutListItems(const ScenarioControl&) { Fail("this driver cannot measure a dropped list"); }

std::string ScenarioSession::CutTexts(const std::string&) { Fail("this driver has no display to measure texts on"); }

void ScenarioSession::Screenshot(const std::string&) { Fail("this driver has no display to take pictures of"); }

std::string ScenarioSession::LayoutFaults(const std::string&) { Fail("this driver has no display to measure windows on"); }

ScenarioPoint ScenarioSession::WindowSize(const std::string&) { Fail("this driver has no display to measure windows on"); }

std::string RunScenario(const std::string& scenarioPath, const std::string& resourceHeader, ScenarioSession& session)
{
    // Stands outside the try block because the handler still needs its line.
    ScenarioRun run{ scenarioPath, session };
    try {
        run.ids = ReadResourceIds(resourceHeader);
        // The reader counts in run.line itself, so a malformed text is reported at its own line.
        for (Step& step : ReadScenarioSteps(scenarioPath, run.line)) run.steps.push_back(std::move(step));
        // The folders and files, then start, which runs the rest.
        while (!run.steps.empty()) {
            Step step = Take(run);
            const Verb& verb = VerbOf(step);
            // Only folder, put_file and start are accepted in this loop. Start returns with the
            // queue empty, which ends it.
            if (verb.kind != StepKind::Program) Fail("a scenario begins with start");
            verb.run(run, step);
        }
        // Reached without start only if the scenario is empty or holds nothing but folder and
        // put_file steps.
        if (!run.started) Fail("a scenario begins with start");
        // An empty string means that every step held.
        return "";
    } catch (const std::exception& failure) {
        // Catches std::exception, so errors from the standard library also become a message with
        // the line reached, and the caller gets a string either way.
        return scenarioPath + ":" + std::to_string(run.line) + ": " + failure.what();
    }
}

// Lets a caller learn from the file alone, without a session, which display verbs a scenario uses.
// An empty result means none, or a file that could not be read.
std::string StepsNeedingADisplay(const std::string& scenarioPath)
{
    std::vector<Step> steps;
    int line = 0;
    try {
        steps = ReadScenarioSteps(scenarioPath, line);
    } catch (const ScenarioFailure&) {
        return "";   // the run names the fault
    }
    // A vector keeps the order of first appearance, and the search below drops repeats:
    // screenshot, expect_layout, screenshot gives "screenshot expect_layout".
    std::vector<std::string> found;
    for (const Step& step : steps) {
        // Looked up directly and not through VerbOf, which would throw on an unknown verb; such a
        // step is passed over here and reported when the scenario runs.
        auto verb = Verbs.find(step.Verb());
        if (verb != Verbs.end() && verb->second.kind == StepKind::NeedsDisplay &&
            std::find(found.begin(), found.end(), verb->first) == found.end())
            found.push_back(verb->first);
    }
    std::string names;
    for (const std::string& name : found) names += (names.empty() ? "" : " ") + name;
    return names;
}
