/*
 * Plays a scenario file against the window program inside the calling process and reports the
 * first step that fails. RunScenario builds a Runner, whose Run queues the steps, enters a fresh
 * working folder and hands Drive to RunProgram as the callback for input. Each call of Drive
 * answers one open box, or runs checks up to the next action and performs it; the box lines after
 * that action wait in pendingBoxes_ and must be met before any further step. Failures travel as
 * exceptions out through RunProgram to RunScenario, which puts the path and the line in current_
 * before the message.
 */
#include "Scenario.h"

#include "Program.h"

#include "Headless.h"
#include "PlatformBackend.h"
#include "core/Cp1251.h"
#include "tests/scenarios/ScenarioFile.h"

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Failure = ScenarioFailure;
using Token = ScenarioToken;
using Step = ScenarioStep;

// Being noreturn, it may end a function that must return a value, as in WindowNamed.
[[noreturn]] void Fail(const std::string& what) { throw Failure(what); }

// Names of ui/resource.h and the box answers.
std::map<std::string, int> ReadIds()
{
    std::map<std::string, int> ids = ReadResourceIds(TOCH_RESOURCE_H);
    // insert keeps an entry that is already there, so a name defined in the header wins over these
    // four.
    ids.insert({{"IDOK", IDOK}, {"IDCANCEL", IDCANCEL}, {"IDYES", IDYES}, {"IDNO", IDNO}});
    return ids;
}

// One box line of the scenario, kept until the program shows the box. The owner is a name
// WindowNamed knows, "none" stands for no icon, and answer is the number of the button to press.
struct ExpectedBox {
    int line;
    std::string owner, icon, buttons, caption, text;
    int answer;
};

// Runs one scenario once. The queues and current_ are shared by Run, Drive and the step methods,
// so the order in which steps are taken decides which line a failure names.
class Runner {
public:
    Runner(std::string path) : path_(std::move(path)), ids_(ReadIds()) {}

    void Run()
    {
        for (Step& step : ReadScenarioSteps(path_, current_)) steps_.push_back(std::move(step));
        // Folder lines stand before start because the folders are made in the working folder
        // before the program runs.
        while (!steps_.empty() && steps_.front().Verb() == "folder") {
            Step step = Take();
            Arguments(step, 1);
            folders_.push_back(step.tokens[1].text);
        }
        if (steps_.empty() || steps_.front().Verb() != "start") Fail("a scenario begins with start");
        Arguments(Take(), 0);
        StartInFreshFolder();

        bool ended = false;
        int exitCode = 0;
        try {
            exitCode = RunProgram([this] { return Drive(); });
            ended = true;
        } catch (const platform::NoMoreInput&) {
            // Running out of input is the normal end of a scenario that leaves the program open.
            // With steps or boxes still waiting it is a failure, and RunScenario words the
            // message.
            if (!steps_.empty() || !pendingBoxes_.empty()) throw;
        }
        if (ended) {
            // The box's own line goes into the message, since current_ still names the last step
            // taken.
            if (!pendingBoxes_.empty()) Fail("the program ended before box " + std::to_string(pendingBoxes_.front().line));
            if (steps_.empty()) return;
            Step step = Take();
            if (step.Verb() != "expect_exit") Fail("the program ended before this step");
            Arguments(step, 1);
            if (exitCode != Number(step.tokens[1].text))
                Fail("exit code " + std::to_string(exitCode) + ", expected " + step.tokens[1].text);
            // The windows are gone once RunProgram has returned, so only checks that read the disk
            // are let through to Check.
            while (!steps_.empty()) {
                Step file = Take();
                if (file.Verb() != "expect_file" && file.Verb() != "expect_no_file") Fail("only file checks may follow expect_exit");
                Check(file);
            }
        }
        // The process leaves the working folder before it is removed and returns to where it
        // started.
        fs::current_path(startFolder_);
        fs::remove_all(workFolder_);
    }

    int Line() const { return current_; }

private:
    // Removes the front step and makes its line the one a failure names. The queue must not be
    // empty. The step is copied out, so it outlives its place in the queue.
    Step Take()
    {
        Step step = steps_.front();
        steps_.pop_front();
        current_ = step.line;
        return step;
    }

    // Checks the count before tokens are indexed. The verb is a token too: "click bar
    // IDC_WIZARD_NEXT" has three tokens and so two arguments. With atLeast, count is only the
    // minimum.
    void Arguments(const Step& step, std::size_t count, bool atLeast = false)
    {
        std::size_t given = step.tokens.size() - 1;
        if (atLeast ? given < count : given != count)
            Fail(step.Verb() + " takes " + std::to_string(count) + (atLeast ? " or more" : "") + " arguments");
    }

    // A known name gives its number; anything else must be a whole decimal number. "-5" gives -5,
    // while "12x" stops strtol at the x and fails as an unknown name.
    int Number(const std::string& text)
    {
        auto found = ids_.find(text);
        if (found != ids_.end()) return found->second;
        char* end = nullptr;
        long value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || !end || *end) Fail("unknown name " + text);
        return static_cast<int>(value);
    }

    void StartInFreshFolder()
    {
        startFolder_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "toch-scenario-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so pattern holds the real folder name
        // afterwards.
        if (!mkdtemp(pattern.data())) Fail("cannot make a working folder");
        workFolder_ = pattern;
        // Scenario tokens are in code page 1251, while the file system is given UTF-8.
        for (const std::string& folder : folders_) fs::create_directory(workFolder_ / Cp1251ToUtf8(folder));
        // The working folder belongs to the whole process, so files the program opens by relative
        // name land here, where the file checks look for them.
        fs::current_path(workFolder_);
    }

    static HWND Main() { return MainWindow(); }

    // Asks for the window afresh each time, because pages come and go while the program runs. The
    // result may be null for a window that does not exist; an unknown name fails.
    HWND WindowNamed(const std::string& name)
    {
        if (name == "main") return MainWindow();
        if (name == "bar") return WizardBar();
        if (name == "input") return InputPage();
        if (name == "results") return ResultsPage();
        Fail("unknown window " + name);
    }

    // Finds the control named by tokens 1 and 2, so callers check the argument count first. It
    // never returns null.
    HWND Control(const Step& step)
    {
        HWND window = WindowNamed(step.tokens[1].text);
        if (!window) Fail("window " + step.tokens[1].text + " does not exist");
        HWND control = GetDlgItem(window, Number(step.tokens[2].text));
        if (!control) Fail("no control " + step.tokens[2].text + " in " + step.tokens[1].text);
        return control;
    }

    static std::string Upper(std::string text)
    {
        // toupper is undefined for negative values, which a plain char above 127 may have; hence
        // the cast to unsigned char.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    // Called whenever the program waits for input.
    bool Drive()
    {
        HWND box = headless::OpenBox();
        if (box) {
            // An open box comes before any step: it must be the oldest one expected. With none
            // expected, the failure names the line of the step that was taken last, usually the
            // action that raised the box.
            if (pendingBoxes_.empty()) Fail("an unexpected box: " + ShownText(headless::ToProgram(headless::BoxOf(box).text)));
            ExpectedBox expected = pendingBoxes_.front();
            pendingBoxes_.pop_front();
            current_ = expected.line;
            CompareBox(headless::BoxOf(box), expected);
            if (!headless::AnswerBox(expected.answer)) Fail("the box has no button " + std::to_string(expected.answer));
            // One box is answered per call. If the program opens another, the next call compares
            // it with the next pending box.
            return true;
        }
        // The program waits for input without a box although one was expected. The failure names
        // the box's line, not the action's.
        if (!pendingBoxes_.empty()) {
            current_ = pendingBoxes_.front().line;
            Fail("this box did not appear");
        }
        while (!steps_.empty()) {
            // This refers into the front of the queue and is dead once Take pops that step; the
            // code below asks step.Verb() instead.
            const std::string& verb = steps_.front().Verb();
            // Reaching this step here means the program is still asking for input. Run handles
            // expect_exit itself after RunProgram has returned.
            if (verb == "expect_exit") {
                current_ = steps_.front().line;
                Fail("the program has not ended");
            }
            Step step = Take();
            if (IsAction(step.Verb())) {
                Act(step);
                while (!steps_.empty() && steps_.front().Verb() == "box") pendingBoxes_.push_back(ReadBox(Take()));
                // The box lines must be queued first, because SecondStart takes its expected boxes
                // from pendingBoxes_.
                if (step.Verb() == "second_start") SecondStart(step);
                return true;
            }
            // Checks run one after another without giving control back to the program, so they all
            // see the state the last action left.
            Check(step);
        }
        // No steps are left, so there is no more input to give.
        return false;
    }

    // These verbs give control back to the program, and all others go to Check. A new action
    // belongs both here and in Act: missing here, it would fail as an unknown step.
    static bool IsAction(const std::string& verb)
    {
        return verb == "menu" || verb == "close" || verb == "click" || verb == "choose" || verb == "type" || verb == "second_start" ||
               verb == "press" || verb == "minimize";
    }

    // The line reads owner, icon, buttons, answer, caption, text, as in box main question YESNO
    // IDNO "Caption" "Text". The struct keeps the answer last, so token 4 is read after tokens 5
    // and 6.
    ExpectedBox ReadBox(const Step& step)
    {
        Arguments(step, 6);
        ExpectedBox box{step.line, step.tokens[1].text, step.tokens[2].text, step.tokens[3].text,
                        step.tokens[5].text, step.tokens[6].text, Number(step.tokens[4].text)};
        if (!step.tokens[5].quoted || !step.tokens[6].quoted) Fail("a box's caption and text are quoted");
        return box;
    }

    // Fails at the first difference, in the order owner, icon, buttons, caption, text. haveOwner
    // tells an owner passed in from one left out, since a null window is itself a possible owner.
    void CompareBox(const headless::Box& shown, const ExpectedBox& expected, HWND owner = nullptr, bool haveOwner = false)
    {
        HWND wanted = WindowNamed(expected.owner);
        HWND actual = haveOwner ? owner : shown.owner;
        if (actual != wanted) Fail("the box is owned by another window than " + expected.owner);
        std::string icon = shown.icon.empty() ? "none" : shown.icon;
        if (icon != expected.icon) Fail("box icon " + icon + ", expected " + expected.icon);
        if (Upper(shown.buttons) != Upper(expected.buttons)) Fail("box buttons " + shown.buttons + ", expected " + expected.buttons);
        // The headless backend's texts are converted to the program's encoding, so they compare
        // byte for byte with the scenario's tokens.
        std::string caption = headless::ToProgram(shown.caption), text = headless::ToProgram(shown.text);
        if (caption != expected.caption) Fail("box caption " + ShownText(caption) + ", expected " + ShownText(expected.caption));
        if (text != expected.text) Fail("box text " + ShownText(text) + ", expected " + ShownText(expected.text));
    }

    // Performs one user action and fails when the window or control does not accept it.
    // second_start has no branch here; Drive runs it once its boxes are queued.
    void Act(const Step& step)
    {
        const std::string& verb = step.Verb();
        if (verb == "menu") {
            Arguments(step, 1);
            if (!headless::ChooseMenuItem(Main(), static_cast<UINT>(Number(step.tokens[1].text))))
                Fail("menu item " + step.tokens[1].text + " cannot be chosen");
        } else if (verb == "close") {
            Arguments(step, 0);
            if (!headless::CloseWindow(Main())) Fail("the main window cannot be closed");
        } else if (verb == "click") {
            Arguments(step, 2);
            if (!headless::Click(Control(step))) Fail("the button is hidden or disabled");
        } else if (verb == "choose") {
            Arguments(step, 3);
            if (!headless::Choose(Control(step), Cp1251ToUtf8(step.tokens[3].text)))
                Fail("the list cannot be chosen from, or has no item " + ShownText(step.tokens[3].text));
        } else if (verb == "type") {
            Arguments(step, 3);
            if (!headless::Type(Control(step), Cp1251ToUtf8(step.tokens[3].text))) Fail("the edit is hidden or disabled");
        } else if (verb == "press") {
            Arguments(step, 1);
            static const std::map<std::string, UINT> keys{{"Tab", VK_TAB}, {"Up", VK_UP}, {"Down", VK_DOWN}};
            auto key = keys.find(step.tokens[1].text);
            if (key == keys.end()) Fail("unknown key " + step.tokens[1].text);
            headless::PressKey(key->second);
        } else if (verb == "minimize") {
            Arguments(step, 0);
            if (!headless::Minimize(Main())) Fail("the main window cannot be minimized");
        }
    }

    // Starts the Linux program a second time in the same folder and waits
    // for it, bounded; its boxes come on its standard error.
    void SecondStart(const Step& step)
    {
        Arguments(step, 1);
        int expectedCode = Number(step.tokens[1].text);
        // The expected boxes are moved out of the queue, because the second process shows them.
        // Left there, they would make the next Drive call fail for boxes that did not appear.
        std::vector<ExpectedBox> expected(pendingBoxes_.begin(), pendingBoxes_.end());
        pendingBoxes_.clear();
        int errors[2];
        if (pipe(errors) != 0) Fail("no pipe");
        pid_t child = fork();
        if (child < 0) Fail("cannot start the second instance");
        if (child == 0) {
            // Standard error now leads into the pipe, and both original ends can be closed before
            // the program is started.
            dup2(errors[1], 2);
            close(errors[0]);
            close(errors[1]);
            execl(TOCH_PROGRAM, TOCH_PROGRAM, static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and stream buffers
            // copied from the parent; the status check below then reports 127.
            _exit(127);
        }
        // Without closing this copy of the writing end, the read loop below would never see the
        // end of the output.
        close(errors[1]);
        std::string output;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        int status = 0;
        bool finished = false;
        while (!finished) {
            // WNOHANG makes waitpid return at once, so the loop can watch the deadline, sleeping 5
            // ms between looks for at most about 15 seconds.
            finished = waitpid(child, &status, WNOHANG) == child;
            if (!finished && std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                // Collects the killed child so that it does not stay behind as a zombie.
                waitpid(child, &status, 0);
                close(errors[0]);
                Fail("the second instance did not end");
            }
            if (!finished) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        char buffer[4096];
        ssize_t n;
        while ((n = read(errors[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
        close(errors[0]);

        std::istringstream lines(output);
        std::string line;
        std::size_t seen = 0;
        while (std::getline(lines, line)) {
            // Other output on standard error is passed over.
            if (line.rfind("box ", 0) != 0) continue;
            if (seen >= expected.size()) Fail("the second instance showed an unexpected box: " + line);
            const ExpectedBox& box = expected[seen++];
            current_ = box.line;
            // Skips "box " and reads four plain words; what remains of the line must split into
            // the quoted caption and text.
            std::istringstream fields(line.substr(4));
            std::string owner, icon, buttons, answer;
            fields >> owner >> icon >> buttons >> answer;
            std::string rest;
            std::getline(fields, rest);
            auto tokens = SplitScenarioLine(rest);
            if (tokens.size() != 2) Fail("cannot read the second instance's box: " + line);
            headless::Box shown;
            // CompareBox expects an empty icon for none and turns it back into the word itself.
            shown.icon = icon == "none" ? "" : icon;
            shown.buttons = buttons;
            shown.caption = Cp1251ToUtf8(tokens[0].text);
            shown.text = Cp1251ToUtf8(tokens[1].text);
            // The owner arrives as a hexadecimal number and is compared as a handle with a window
            // of this process.
            HWND ownerHandle = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull(owner, nullptr, 16)));
            CompareBox(shown, box, ownerHandle, true);
            // The second process has already answered its box, so the scenario can only name the
            // same answer, not choose it.
            if (std::atoi(answer.c_str()) != box.answer) Fail("the second instance's box can only be answered with its default button");
        }
        // The loop moved current_ to the box lines; the remaining failures belong to the
        // second_start line.
        current_ = step.line;
        if (seen != expected.size()) Fail("the second instance showed " + std::to_string(seen) + " boxes");
        // A child ended by a signal has no exit code and is reported as -1.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != expectedCode)
            Fail("the second instance ended with " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
        PostMessageA(nullptr, WM_NULL, 0, 0);    // lets the program hear the second instance's requests
    }

    void Check(const Step& step)
    {
        const std::string& verb = step.Verb();
        if (verb == "expect") {
            // Three arguments are the minimum here; each kind of expectation then checks its own
            // exact count, except items, which takes any number.
            Arguments(step, 3, true);
            HWND control = Control(step);
            const std::string& what = step.tokens[3].text;
            // The style holds the control's own bits only, so a control marked visible on a hidden
            // page still counts as visible.
            LONG style = GetWindowLongA(control, GWL_STYLE);
            if (what == "text") {
                Arguments(step, 4);
                std::string text = TextOf(control);
                if (text != step.tokens[4].text) Fail("text " + ShownText(text) + ", expected " + ShownText(step.tokens[4].text));
            } else if (what == "enabled" || what == "disabled") {
                Arguments(step, 3);
                if (((style & WS_DISABLED) == 0) != (what == "enabled")) Fail("the control is not " + what);
            } else if (what == "visible" || what == "hidden") {
                Arguments(step, 3);
                if (((style & WS_VISIBLE) != 0) != (what == "visible")) Fail("the control is not " + what);
            } else if (what == "checked" || what == "unchecked") {
                Arguments(step, 3);
                bool checked = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
                if (checked != (what == "checked")) Fail("the button is not " + what);
            } else if (what == "items") {
                std::vector<std::string> wanted;
                // The wanted items start at token 4. With none given, the list must be empty.
                for (std::size_t i = 4; i < step.tokens.size(); ++i) wanted.push_back(step.tokens[i].text);
                std::vector<std::string> items;
                int count = static_cast<int>(SendMessageA(control, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < count; ++i) {
                    char item[256] = {0};
                    // The length excludes the closing zero, so 254 bytes still fit. A longer item
                    // is not fetched and compares as an empty text.
                    if (SendMessageA(control, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < 255)
                        SendMessageA(control, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
                    items.push_back(item);
                }
                if (items != wanted) {
                    std::string shown;
                    for (const std::string& item : items) shown += " " + ShownText(item);
                    Fail("items" + shown);
                }
            } else if (what == "at") {
                Arguments(step, 5);
                RECT place;
                GetWindowRect(control, &place);
                POINT corner{place.left, place.top};
                // Screen coordinates become coordinates in the parent's client area, so the
                // expected place does not depend on where the window stands.
                ScreenToClient(GetParent(control), &corner);
                if (corner.x != Number(step.tokens[4].text) || corner.y != Number(step.tokens[5].text))
                    Fail("at " + std::to_string(corner.x) + " " + std::to_string(corner.y));
            } else {
                Fail("unknown expectation " + what);
            }
        } else if (verb == "expect_results") {
            Arguments(step, 10);
            // The order of these ids is the order of the step's arguments: field 1081 is compared
            // with token 1, and 1067 with token 10.
            static const int fields[] = {1081, 1047, 1075, 1073, 1076, 1077, 1078, 1066, 1079, 1067};
            HWND results = WindowNamed("results");
            if (!results) Fail("no results page");
            for (int i = 0; i < 10; ++i) {
                std::string text = TextOf(GetDlgItem(results, fields[i]));
                if (text != step.tokens[static_cast<std::size_t>(i) + 1].text)
                    Fail("field " + std::to_string(fields[i]) + " reads " + ShownText(text) + ", expected " + ShownText(step.tokens[static_cast<std::size_t>(i) + 1].text));
            }
        } else if (verb == "expect_window") {
            Arguments(step, 2);
            HWND window = WindowNamed(step.tokens[1].text);
            const std::string& what = step.tokens[2].text;
            // A null window is no failure in itself, because absent expects it; the other states
            // need the window to exist.
            bool exists = window && IsWindow(window);
            if (what == "exists" || what == "absent") {
                if (exists != (what == "exists")) Fail("the window is not " + what);
            } else if (what == "visible" || what == "hidden") {
                if (!exists) Fail("the window does not exist");
                bool visible = (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0;
                if (visible != (what == "visible")) Fail("the window is not " + what);
            } else if (what == "foreground") {
                if (!exists || GetForegroundWindow() != window) Fail("the window is not in the foreground");
            } else if (what == "minimized" || what == "restored") {
                if (!exists) Fail("the window does not exist");
                if ((IsIconic(window) != 0) != (what == "minimized")) Fail("the window is not " + what);
            } else {
                Fail("unknown window state " + what);
            }
        } else if (verb == "expect_focus") {
            Arguments(step, 2);
            HWND control = Control(step);
            if (GetFocus() != control) Fail("the focus is on control " + std::to_string(GetDlgCtrlID(GetFocus())));
        } else if (verb == "expect_menu") {
            Arguments(step, 2);
            UINT state = GetMenuState(GetMenu(Main()), static_cast<UINT>(Number(step.tokens[1].text)), MF_BYCOMMAND);
            // This must come before the test of MF_GRAYED: -1 has every bit set and would pass for
            // a grayed item.
            if (state == static_cast<UINT>(-1)) Fail("no such menu item");
            bool grayed = (state & MF_GRAYED) != 0;
            if (grayed != (step.tokens[2].text == "grayed")) Fail("the menu item is not " + step.tokens[2].text);
        } else if (verb == "expect_file") {
            Arguments(step, 2);
            // The expected file lies beside the scenario, the actual one in the working folder.
            // Both are read as binary and must match byte for byte.
            fs::path golden = fs::path(path_).parent_path() / Cp1251ToUtf8(step.tokens[2].text);
            std::ifstream wanted(golden, std::ios::binary), actual(workFolder_ / Cp1251ToUtf8(step.tokens[1].text), std::ios::binary);
            if (!wanted) Fail("cannot read " + golden.string());
            if (!actual) Fail("no file " + ShownText(step.tokens[1].text));
            std::string a((std::istreambuf_iterator<char>(actual)), {}), w((std::istreambuf_iterator<char>(wanted)), {});
            if (a != w) Fail("the file " + ShownText(step.tokens[1].text) + " differs from " + golden.string());
        } else if (verb == "expect_no_file") {
            Arguments(step, 1);
            if (fs::exists(workFolder_ / Cp1251ToUtf8(step.tokens[1].text))) Fail("the file exists");
        } else if (verb == "box") {
            // Drive takes the box lines that directly follow an action, so one that gets here
            // stands after start or after a check.
            Fail("a box line follows an action");
        } else {
            Fail("unknown step " + verb);
        }
    }

    std::string path_;
    std::map<std::string, int> ids_;
    std::deque<Step> steps_;
    // Boxes announced by the last action and not yet shown, oldest first.
    std::deque<ExpectedBox> pendingBoxes_;
    std::vector<std::string> folders_;
    fs::path startFolder_, workFolder_;
    // The line of the step or box being handled, which RunScenario reads through Line() after a
    // failure.
    int current_ = 0;
};

}

std::string StepsNeedingADisplay(const std::string& scenarioPath)
{
    std::ifstream file(scenarioPath, std::ios::binary);
    std::string line, found;
    while (std::getline(file, line)) {
        std::vector<Token> tokens;
        try {
            tokens = SplitScenarioLine(line);
        } catch (const Failure&) {
            continue;   // the run names the fault
        }
        // Each verb is listed once, in the order of first use: two screenshot lines and then
        // expect_texts_fit give "screenshot expect_texts_fit". The substring search is enough
        // because neither name contains the other.
        if (!tokens.empty() && (tokens[0].text == "expect_texts_fit" || tokens[0].text == "screenshot") &&
            found.find(tokens[0].text) == std::string::npos)
            found += (found.empty() ? "" : " ") + tokens[0].text;
    }
    return found;
}

std::string RunScenario(const std::string& scenarioPath)
{
    // The runner stands outside the try block so that the handlers can still ask it for the line.
    Runner runner(scenarioPath);
    try {
        runner.Run();
        return "";
    } catch (const Failure& failure) {
        return scenarioPath + ":" + std::to_string(runner.Line()) + ": " + failure.what();
    } catch (const platform::NoMoreInput&) {
        return scenarioPath + ":" + std::to_string(runner.Line()) + ": the program waits for a box that is not in the scenario";
    }
}
