// The one interpreter of the scenario files (README.md here). It reads the
// steps and judges what the program shows; a driver lends it a session
// with the program: the headless layer in process (tests/ui), toch.exe
// under Wine (tests/e2e).
#ifndef TOCH_TESTS_SCENARIO_INTERPRETER_H
#define TOCH_TESTS_SCENARIO_INTERPRETER_H

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A control as a scenario names it: its window ("main", "bar", "input" or
// "results") and its id.
struct ScenarioControl {
    std::string window;
    int id;
};

// The own state of a window or control: its WS_VISIBLE and WS_DISABLED
// styles, whatever its parents show; and whether it is minimized.
struct ScenarioWindowState {
    bool visible;
    bool enabled;
    bool minimized;
};

struct ScenarioPoint {
    int x;
    int y;
};

enum class ScenarioButton { Ok, Cancel, Yes, No };
enum class ScenarioKey { Tab, ShiftTab, Up, Down, Enter, F1 };
enum class ScenarioMenuItem { Absent, Enabled, Grayed };

// A message box as the program shows it; texts in Windows-1251.
struct ScenarioBox {
    // The windows that may own the box as far as the driver can tell: the
    // one the program named; or, seen from outside the program, the main
    // window and each of its pages alike (Windows gives the box of a page
    // to the page's top-level window).
    std::vector<std::string> owners;
    std::string icon;      // "error", "warning", "information", "question", "none"; "unknown" when not recognised
    std::string buttons;   // "OK", "OKCANCEL", "YESNO" or "YESNOCANCEL"
    std::string caption;
    std::string text;
    // What of the box lies off the screen's work area, with the places;
    // empty when it all lies within, or the driver has no screen to tell.
    std::string outside;
};

// What the interpreter does while the program runs; the session calls it.
struct ScenarioUser {
    // The program waits for input and shows no box: the next steps run, up
    // to and with the next action. False when no step is left.
    std::function<bool()> programWaits;
    // The program shows a box: it is checked; returns the button to press.
    std::function<ScenarioButton(const ScenarioBox&)> boxShown;
};

// The program as a driver reaches it. Texts and file names are in
// Windows-1251; files are named relative to the scenario's working folder.
// A session that cannot do what it is asked throws ScenarioFailure.
class ScenarioSession {
public:
    virtual ~ScenarioSession() = default;

    // The program's run.
    virtual void MakeFolder(const std::string& name) = 0;   // before Run
    virtual void PutFile(const std::string& name, const std::string& bytes) = 0;   // before Run
    // Starts the program in the working folder and waits for its main
    // window; then calls user each time the program waits for input or
    // shows a box, until user.programWaits returns false or the program ends.
    virtual void Run(const ScenarioUser& user) = 0;
    // The first instance's exit code once it has ended (a driver may wait
    // for the end, boundedly); none while it runs.
    virtual std::optional<int> ExitCode() = 0;
    // Starts a second instance in the same folder and returns its exit
    // code; the boxes it shows go to user.boxShown meanwhile.
    virtual int SecondStart() = 0;
    virtual std::optional<std::string> FileBytes(const std::string& name) = 0;   // none: no such file
    // The bytes of the last file named name the program handed to the shell
    // to open (a page in the browser); none when it handed none.
    virtual std::optional<std::string> OpenedFileBytes(const std::string& name) = 0;

    // The user's actions. Each hands its input to the program; the boxes it
    // opens go to user.boxShown, while the action runs or after it. False
    // when a user could not do it (hidden, disabled, grayed, behind a box).
    virtual bool ChooseMenu(int commandId) = 0;
    virtual bool Close() = 0;      // the close box of the main window
    virtual bool Minimize() = 0;   // its minimize box
    virtual bool Click(const ScenarioControl& button) = 0;
    virtual bool Choose(const ScenarioControl& list, const std::string& item) = 0;
    virtual bool Type(const ScenarioControl& edit, const std::string& text) = 0;
    // Keys to the window with the keyboard focus, the main window when none
    // has it; Alt with the key of a Windows-1251 letter. The boxes they
    // open come as an action's do.
    virtual bool Press(ScenarioKey key) = 0;
    virtual bool PressAlt(char letter) = 0;

    // What the program shows. None: the window or control does not exist.
    virtual std::optional<ScenarioWindowState> WindowState(const std::string& window) = 0;
    virtual std::optional<ScenarioWindowState> ControlState(const ScenarioControl& control) = 0;
    virtual bool InForeground(const std::string& window) = 0;   // a driver may wait for it, boundedly
    virtual bool Checked(const ScenarioControl& button) = 0;
    virtual std::string Text(const ScenarioControl& control) = 0;   // of a list: its selected item
    virtual std::vector<std::string> Items(const ScenarioControl& list) = 0;
    virtual ScenarioPoint Corner(const ScenarioControl& control) = 0;   // top left, in its window's client area
    virtual bool HasFocus(const ScenarioControl& control) = 0;   // a driver may wait for it, boundedly
    virtual int FocusedId() = 0;                                 // of the control with the focus
    virtual ScenarioMenuItem MenuItem(int commandId) = 0;
    // The items of a drop-down list that its dropped list shows cut, with
    // the width each needs and the list's; empty when every one fits.
    virtual std::string CutListItems(const ScenarioControl& list);

    // Steps that only a session with a display can do; the interpreter
    // names them (StepsNeedingADisplay) so that the others skip the file.
    virtual std::string CutTexts(const std::string& window);   // the texts shown cut, with their sizes
    // The controls of the window (the pages, for main) that stick out of
    // its client area or overlap one another, with their places; empty
    // when none do.
    virtual std::string LayoutFaults(const std::string& window);
    virtual ScenarioPoint WindowSize(const std::string& window);   // width and height of its window rectangle
    virtual void Screenshot(const std::string& name);
};

// The width a dropped list needs for an item whose text is textWidth
// pixels wide: the scroll bar, a border and a margin of 2 pixels either side.
inline int ListItemRoom(int textWidth, int scrollBarWidth, int borderWidth)
{
    return textWidth + scrollBarWidth + 2 * (borderWidth + 2);
}

// Runs the scenario file with the names of resourceHeader; returns an empty
// text when every step held, else "file:line: what went wrong".
std::string RunScenario(const std::string& scenarioPath, const std::string& resourceHeader, ScenarioSession& session);

// The steps of the file that only a session with a display can do,
// space-separated; empty when there are none.
std::string StepsNeedingADisplay(const std::string& scenarioPath);

#endif
