/*
 * Drives the real program inside the test process and lets the scenario interpreter act on it and
 * look at it. Run keeps the interpreter's callbacks and hands Drive to the program, which calls it
 * at each wait for input; Drive then either asks for the next steps or has the open box judged and
 * answered. The actions and queries work on the live windows through the headless layer, with
 * texts converted between the scenario's Windows-1251 and the layer's encoding. A second instance
 * is a real child process, and its boxes are read from its standard error after it has ended.
 * Folders and files are made before Run, and Run must come before SecondStart, which uses the
 * callbacks Run stored.
 */
#include "HeadlessSession.h"

#include "Program.h"

#include "Headless.h"
#include "PlatformBackend.h"
#include "tests/scenarios/ScenarioFile.h"
#include "tests/scenarios/ScenarioInterpreter.h"

#include <windows.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The exception passes out through RunProgram too, since Run catches only NoMoreInput.
[[noreturn]] void Fail(const std::string& what) { throw ScenarioFailure(what); }

// Used in two ways: to press the interpreter's answer in a box of this process, and to compare
// that answer with the button the second instance reports having pressed.
const std::map<ScenarioButton, int> ButtonIds = {
    { ScenarioButton::Ok, IDOK }, { ScenarioButton::Cancel, IDCANCEL }, { ScenarioButton::Yes, IDYES }, { ScenarioButton::No, IDNO },
};
// Tab and ShiftTab share one key code; Press tells them apart by passing the shift state
// separately.
const std::map<ScenarioKey, UINT> KeyCodes = {
    { ScenarioKey::Tab, VK_TAB }, { ScenarioKey::ShiftTab, VK_TAB }, { ScenarioKey::Up, VK_UP },
    { ScenarioKey::Down, VK_DOWN }, { ScenarioKey::Enter, VK_RETURN }, { ScenarioKey::F1, VK_F1 },
};

// Null when the window or the control does not exist, which ControlState turns into no state.
HWND Control(const ScenarioControl& control)
{
    HWND window = ScenarioWindow(control.window);
    return window ? GetDlgItem(window, control.id) : nullptr;
}

ScenarioWindowState StateOf(HWND window)
{
    // Reads the style bits because IsWindowVisible would also count the parents: a control on a
    // hidden page still reports its own WS_VISIBLE.
    LONG style = GetWindowLongA(window, GWL_STYLE);
    return { (style & WS_VISIBLE) != 0, (style & WS_DISABLED) == 0, IsIconic(window) != 0 };
}

// The window the program named as the box's owner.
std::vector<std::string> OwnerNames(HWND owner)
{
    for (const char* name : { "main", "bar", "input", "results" })
        if (owner && ScenarioWindow(name) == owner) return { name };
    // Reached for a null owner as well as for a window that is none of the four, so both give an
    // empty list.
    return {};
}

std::string Upper(std::string text)
{
    // Bytes above 127 may be negative as char, and toupper is undefined for negative values other
    // than EOF, hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A RECT of 10, 20, 110, 45 becomes " at 10,20 to 110,45"; the leading space lets it follow a name
// directly.
std::string Placed(const RECT& r)
{
    return " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// What of an open box, or of the controls in it, lies off the layer's
// work area.
std::string OutsideWorkArea(HWND box)
{
    RECT work = platform::CurrentBackend().WorkArea();
    std::string faults;
    std::vector<HWND> windows = { box };
    // Takes the box and its direct children, not windows nested deeper.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) windows.push_back(child);
    for (HWND window : windows) {
        RECT r;
        GetWindowRect(window, &r);
        // The right and bottom of a RECT lie just past its last pixel, so an edge equal to the
        // work area's is still within: with a work area 800 wide, right = 800 passes and 801 is
        // reported.
        if (r.left < work.left || r.top < work.top || r.right > work.right || r.bottom > work.bottom)
            faults += " window " + std::to_string(GetDlgCtrlID(window)) + Placed(r) + " sticks out of the work area" + Placed(work) + ";";
    }
    return faults;
}

ScenarioBox Shown(HWND window)
{
    // The layer leaves the icon empty for a box without one, while scenarios write "none"; button
    // names are put in capitals to match the scenario's spelling.
    headless::Box box = headless::BoxOf(window);
    return { OwnerNames(box.owner), box.icon.empty() ? "none" : box.icon, Upper(box.buttons),
             headless::ToProgram(box.caption), headless::ToProgram(box.text), OutsideWorkArea(window) };
}

// Runs the program, waits for it, bounded, and returns its exit status
// and what it wrote on its standard error.
int RunToItsEnd(const std::string& program, std::string& errors)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) Fail("no pipe");
    pid_t child = fork();
    if (child < 0) Fail("cannot start the second instance");
    if (child == 0) {
        // The child's standard error becomes the write end of the pipe; both original ends can
        // then be closed, as descriptor 2 keeps it open across execl.
        dup2(pipeEnds[1], 2);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit ends the forked copy without running the exit
        // handlers and buffered output it inherited from the test.
        _exit(127);
    }
    // The parent must drop its own write end, or the read loop below would never see the end of
    // the data and would wait forever.
    close(pipeEnds[1]);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child runs, so the loop polls every 5 milliseconds
    // until the child is collected or 15 seconds have passed.
    while (waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child so that it does not remain as a zombie.
            waitpid(child, &status, 0);
            close(pipeEnds[0]);
            Fail("the second instance did not end");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) errors.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    return status;
}

class HeadlessSession : public ScenarioSession {
public:
    explicit HeadlessSession(std::string program) : program_(std::move(program)) {}

    ~HeadlessSession() override
    {
        // An empty path means no folder was ever made, so there is nothing to leave or remove.
        // Otherwise the process first goes back to its starting folder, so that it does not stand
        // in a removed one. The error codes keep a failure from throwing out of the destructor.
        if (workFolder_.empty()) return;
        std::error_code ignored;
        fs::current_path(startFolder_, ignored);
        fs::remove_all(workFolder_, ignored);
    }

    void MakeFolder(const std::string& name) override
    {
        std::error_code error;
        // create_directory also returns false when the folder is already there, so making the same
        // folder twice fails the scenario.
        if (!fs::create_directory(WorkFolder() / headless::FromProgram(name), error))
            Fail("cannot make the folder " + ShownText(name));
    }

    void PutFile(const std::string& name, const std::string& bytes) override
    {
        std::ofstream file(WorkFolder() / headless::FromProgram(name), std::ios::binary);
        if (!(file << bytes)) Fail("cannot write the file " + ShownText(name));
    }

    void Run(const ScenarioUser& user) override
    {
        // Only the address is kept, so the caller's ScenarioUser must outlive the run and any
        // SecondStart made in it.
        user_ = &user;
        std::error_code error;
        fs::current_path(WorkFolder(), error);
        if (error) Fail("cannot enter the working folder");
        // The trace goes to the temporary folder: this scenario's own
        setenv("TMPDIR", WorkFolder().c_str(), 1);
        try {
            // Set only when the program returns by itself. If NoMoreInput ends the call instead,
            // exitCode_ stays empty and ExitCode goes on saying that the program has not ended.
            exitCode_ = RunProgram([this] { return Drive(); });
        } catch (const platform::NoMoreInput&) {
            // No step is left while the program runs: it ends with this process.
        }
    }

    std::optional<int> ExitCode() override { return exitCode_; }

    // The Linux program started a second time; nobody drives it, so it
    // answers each box with its default button and writes the box on its
    // standard error as one line: "box OWNER ICON BUTTONS ANSWER CAPTION TEXT".
    int SecondStart() override
    {
        std::string errors;
        int status = RunToItsEnd(program_, errors);
        std::istringstream lines(errors);
        std::string line;
        while (std::getline(lines, line)) {
            // Other output on standard error is passed over; only lines starting with "box "
            // describe a box.
            if (line.rfind("box ", 0) != 0) continue;
            std::istringstream fields(line.substr(4));
            std::string owner, icon, buttons, rest;
            int pressed = 0;
            if (!(fields >> owner >> icon >> buttons >> pressed)) Fail("cannot read the second instance's box: " + line);
            std::getline(fields, rest);
            // The caption and the text may hold spaces, so the rest of the line goes through the
            // scenario's own splitter, which must give exactly two tokens.
            std::vector<ScenarioToken> texts = SplitScenarioLine(rest);
            if (texts.size() != 2) Fail("cannot read the second instance's box: " + line);
            // The owner is written as a hexadecimal handle. It gets a name only if it equals one
            // of this process's windows, as when the second instance names a window of the first.
            HWND ownerWindow = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoull(owner.c_str(), nullptr, 16)));
            ScenarioBox shown{ OwnerNames(ownerWindow), icon, Upper(buttons), texts[0].text, texts[1].text, "" };
            // The box has already been answered by now, so the interpreter's answer cannot change
            // anything; it is only checked against the button that was pressed.
            if (ButtonIds.at(user_->boxShown(shown)) != pressed)
                Fail("the second instance's box can only be answered with its default button");
        }
        PostMessageA(nullptr, WM_NULL, 0, 0);   // lets the program hear the second instance's requests
        // A child ended by a signal has no exit code and gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::optional<std::string> OpenedFileBytes(const std::string& name) override
    {
        const std::vector<headless::ShellRequest>& requests = headless::ShellRequests();
        // Goes from the newest request back, so the last matching file wins.
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            std::string file = request->file;
            // The slash makes the whole file name match: "/Result.txt" fits "/tmp/a/Result.txt"
            // but not "/tmp/a/OldResult.txt".
            std::string wanted = "/" + headless::FromProgram(name);
            if (request->verb != "open" || !request->handed || file.size() < wanted.size()
                || file.compare(file.size() - wanted.size(), wanted.size(), wanted) != 0)
                continue;
            // Reads the file as it is now, not as it was when the shell was asked.
            std::ifstream in(file, std::ios::binary);
            if (!in) Fail("cannot read the file " + file);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return std::nullopt;
    }

    std::optional<std::string> FileBytes(const std::string& name) override
    {
        fs::path path = WorkFolder() / headless::FromProgram(name);
        std::error_code error;
        // A folder of that name counts as no file, just as a missing one does.
        if (!fs::is_regular_file(path, error)) return std::nullopt;
        std::ifstream file(path, std::ios::binary);
        if (!file) Fail("cannot read the file " + ShownText(name));
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    bool ChooseMenu(int commandId) override { return headless::ChooseMenuItem(MainWindow(), static_cast<UINT>(commandId)); }
    bool Close() override { return headless::CloseWindow(MainWindow()); }
    bool Minimize() override { return headless::Minimize(MainWindow()); }
    bool Click(const ScenarioControl& button) override { return headless::Click(Control(button)); }

    bool Choose(const ScenarioControl& list, const std::string& item) override
    {
        return headless::Choose(Control(list), headless::FromProgram(item));
    }

    bool Type(const ScenarioControl& edit, const std::string& text) override
    {
        return headless::Type(Control(edit), headless::FromProgram(text));
    }

    // With no focus the keys go to the thread, where the message loop meets them.
    bool Press(ScenarioKey key) override
    {
        headless::PressKey(KeyCodes.at(key), key == ScenarioKey::ShiftTab);
        return true;
    }

    bool PressAlt(char letter) override
    {
        headless::PressAltKey(headless::FromProgram(std::string(1, letter)));
        return true;
    }

    std::optional<ScenarioWindowState> WindowState(const std::string& window) override
    {
        HWND found = ScenarioWindow(window);
        // A stored handle can outlast its window, so IsWindow is asked before the styles are read.
        if (!found || !IsWindow(found)) return std::nullopt;
        return StateOf(found);
    }

    std::optional<ScenarioWindowState> ControlState(const ScenarioControl& control) override
    {
        HWND found = Control(control);
        if (!found) return std::nullopt;
        return StateOf(found);
    }

    bool InForeground(const std::string& window) override { return GetForegroundWindow() == ScenarioWindow(window); }

    // The check marks and the focus as the backend was told to draw them.
    bool Checked(const ScenarioControl& button) override { return headless::ShowsCheckMark(Control(button)); }

    std::string Text(const ScenarioControl& control) override { return TextOf(Control(control)); }

    std::vector<std::string> Items(const ScenarioControl& list) override
    {
        HWND combo = Control(list);
        std::vector<std::string> items;
        int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char item[256] = { 0 };
            // The buffer holds 255 characters and the closing zero. CB_GETLBTEXT takes no buffer
            // size, so a longer item is not fetched; it is still listed, as an empty text, to keep
            // the places of the others.
            if (SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < 255)
                SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
            items.push_back(item);
        }
        return items;
    }

    ScenarioPoint Corner(const ScenarioControl& control) override
    {
        HWND found = Control(control);
        RECT place;
        GetWindowRect(found, &place);
        POINT corner{ place.left, place.top };
        // GetWindowRect gives screen coordinates; they are turned into those of the parent's
        // client area, so moving the window does not change the result.
        ScreenToClient(GetParent(found), &corner);
        return { static_cast<int>(corner.x), static_cast<int>(corner.y) };
    }

    bool HasFocus(const ScenarioControl& control) override { return headless::ShowsFocus() == Control(control); }
    int FocusedId() override { return GetDlgCtrlID(headless::ShowsFocus()); }

    ScenarioMenuItem MenuItem(int commandId) override
    {
        UINT state = GetMenuState(GetMenu(MainWindow()), static_cast<UINT>(commandId), MF_BYCOMMAND);
        // Must come before the flag test: -1 has every bit set, so an absent item would otherwise
        // pass for a grayed one.
        if (state == static_cast<UINT>(-1)) return ScenarioMenuItem::Absent;
        return (state & MF_GRAYED) ? ScenarioMenuItem::Grayed : ScenarioMenuItem::Enabled;
    }

    // Measured as the layer measures for the program: what the backend
    // draws in the dialog font.
    std::string CutListItems(const ScenarioControl& list) override
    {
        HWND combo = Control(list);
        int room = static_cast<int>(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0));
        HDC dc = GetDC(combo);
        std::string cut;
        for (const std::string& item : Items(list)) {
            SIZE size{};
            GetTextExtentPoint32A(dc, item.c_str(), static_cast<int>(item.size()), &size);
            // With a text of 100 pixels, a scroll bar of 16 and a border of 1, the item needs 100
            // + 16 + 2 * (1 + 2) = 122; a list 120 wide shows it cut, one 122 wide does not.
            int needed = ListItemRoom(static_cast<int>(size.cx), GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CXBORDER));
            if (needed > room) cut += " " + ShownText(item) + " (needs " + std::to_string(needed) + ", has " + std::to_string(room) + ")";
        }
        ReleaseDC(combo, dc);
        return cut;
    }

private:
    // Called whenever the program waits for input.
    bool Drive()
    {
        // The desktop opens a page that is there in the browser, as Wine's
        // winebrowser and the browser's tabs do; it has no printer.
        headless::SetDesktop(true, false);
        // An open box comes first: no further step runs until it is answered. Returning true after
        // the answer keeps the program going, while programWaits returns false once the steps are
        // used up.
        HWND box = headless::OpenBox();
        if (!box) return user_->programWaits();
        ScenarioButton answer = user_->boxShown(Shown(box));
        if (!headless::AnswerBox(ButtonIds.at(answer))) Fail("the box has no such button");
        return true;
    }

    // Made on first use, removed with the session.
    const fs::path& WorkFolder()
    {
        if (!workFolder_.empty()) return workFolder_;
        std::string pattern = (fs::temp_directory_path() / "toch-scenario-XXXXXX").string();
        // mkdtemp replaces the six X's in the string itself, so pattern holds the real folder name
        // afterwards.
        if (!mkdtemp(pattern.data())) Fail("cannot make a working folder");
        startFolder_ = fs::current_path();
        // Set last, after the starting folder is known: if anything above fails, the path stays
        // empty and the destructor does nothing.
        workFolder_ = pattern;
        return workFolder_;
    }

    std::string program_;   // the Linux build, started again for second_start
    fs::path startFolder_, workFolder_;
    // Null until Run; not owned.
    const ScenarioUser* user_ = nullptr;
    std::optional<int> exitCode_;
};

}

std::string RunScenarioInProcess(const std::string& scenarioPath, const std::string& resourceHeader, const std::string& program)
{
    // The session lives until the result has been formed; its destructor then leaves and removes
    // the working folder, whether the scenario held or not.
    HeadlessSession session(program);
    return RunScenario(scenarioPath, resourceHeader, session);
}
