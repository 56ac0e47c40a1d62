// The headless backend and its driver: windows in memory, the user played
// by a function (a test) or, with no driver, nobody at all.
#include "Headless.h"
#include "Internal.h"
#include "PlatformBackend.h"

#include "text/Cp1251.h"

#include <cstdio>
#include <map>
#include <unistd.h>

using namespace platform;

namespace headless {

static std::vector<Box> boxes;
// Holds positions rather than pointers because boxes may reallocate as it grows. An entry lives
// from the box's first visibility change until its destruction.
static std::map<HWND, std::size_t> openBoxes;   // box window -> index in boxes
static std::vector<ShellRequest> shellRequests;
static std::vector<UINT> beeps;
static bool desktopOpens, desktopPrints;
// Records what the last Created or State change drew, not the present state, so a state that
// changed without telling the backend still shows its old mark.
static std::map<HWND, bool> checkMarks;         // button -> a check mark drawn
static HWND focusShown;

std::string ToProgram(const std::string& utf8)
{
    // A text that cannot be converted becomes a single "?" as a whole, not one "?" per character.
    std::string out;
    return Utf8ToCp1251(utf8, out) ? out : std::string("?");
}

std::string FromProgram(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

static const char* IconName(UINT type)
{
    // The mask leaves only the icon bits: MB_YESNO | MB_ICONQUESTION gives "question" here and
    // "YesNo" in ButtonsName.
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return "error";
    case MB_ICONQUESTION: return "question";
    case MB_ICONWARNING: return "warning";
    case MB_ICONINFORMATION: return "information";
    default: return "";
    }
}

static const char* ButtonsName(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return "OKCancel";
    case MB_ABORTRETRYIGNORE: return "AbortRetryIgnore";
    case MB_YESNOCANCEL: return "YesNoCancel";
    case MB_YESNO: return "YesNo";
    case MB_RETRYCANCEL: return "RetryCancel";
    default: return "OK";
    }
}

Box BoxOf(HWND window)
{
    Box box;
    MessageBoxInfo info;
    // A window that is not a message box yields a Box with its default fields.
    if (!GetMessageBoxInfo(window, info)) return box;
    box.owner = info.owner;
    box.text = FromProgram(info.text);
    box.caption = FromProgram(info.caption);
    box.icon = IconName(info.type);
    box.buttons = ButtonsName(info.type);
    return box;
}

class HeadlessBackend : public Backend {
public:
    std::function<bool()> driver;

    void WindowChanged(HWND window, Change change) override
    {
        Draw(window, change);
        // A box may change visibility more than once; the count check logs it only the first time.
        if (change == Change::Visibility && !openBoxes.count(window)) {
            MessageBoxInfo info;
            if (GetMessageBoxInfo(window, info)) {
                openBoxes[window] = boxes.size();
                boxes.push_back(BoxOf(window));
            }
        } else if (change == Change::Destroyed) {
            auto found = openBoxes.find(window);
            if (found != openBoxes.end()) {
                if (Window* w = FindWindowObject(window)) boxes[found->second].answer = w->boxResult;
                openBoxes.erase(found);
            }
        }
    }

    bool WaitForInput() override
    {
        if (!driver) return AnswerAlone();
        // A driver that returns true without posting anything is asked again, up to 100 times in a
        // row, so an idle one ends the wait instead of spinning for ever. If its third call posts
        // a message, the loop returns true with idle at 2. A driver that returns false ends the
        // wait at once, even if it has just posted something.
        for (int idle = 0; idle < 100; ++idle) {
            if (!driver()) return false;
            if (!TheState().queue.empty() || TheState().quitPosted) return true;
        }
        return false;
    }

    void Beep(UINT type) override { beeps.push_back(type); }

    bool ShellExecute(HWND owner, const std::string& verb, const std::string& file) override
    {
        // No desktop is asked, but only a file that is there could be
        // handed to it.
        bool able = verb == "open" ? desktopOpens : verb == "print" && desktopPrints;
        bool handed = able && access(FromProgram(file).c_str(), R_OK) == 0;
        // Refused requests are recorded too, with handed false. A verb other than "open" or
        // "print" is always refused.
        shellRequests.push_back({owner, verb, FromProgram(file), handed});
        return handed;
    }

private:
    // What a painter would draw anew of the change.
    static void Draw(HWND window, Change change)
    {
        Window* w = FindWindowObject(window);
        switch (change) {
        case Change::Created:
        case Change::State:
            if (w && w->windowClass->kind == ControlKind::Button) {
                DWORD type = w->style & BS_TYPEMASK;
                // Other button types get no entry, so ShowsCheckMark answers false for them. An
                // indeterminate state also counts as no mark, since only BST_CHECKED matches.
                if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)
                    checkMarks[window] = SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
            }
            break;
        case Change::Focus: focusShown = window; break;
        case Change::Destroyed:
            checkMarks.erase(window);
            if (focusShown == window) focusShown = nullptr;
            break;
        default: break;
        }
    }

    // Nobody drives: a box gets its default button and is written to
    // standard error as one line (owner, icon, buttons, answer, caption,
    // text; a line feed in a text written as \n); anything else would wait
    // for ever.
    bool AnswerAlone()
    {
        HWND box = OpenBox();
        if (!box) return false;
        Box shown = BoxOf(box);
        HWND focus = GetFocus();
        Window* f = FindWindowObject(focus);
        // The answer is the focused control's id, so the focus must be on a direct child of the
        // innermost box; otherwise the wait ends unanswered.
        if (!f || f->parent != box) return false;
        // Backslashes are doubled so that the output stays unambiguous: a line feed becomes \n,
        // while a backslash followed by the letter n becomes \\n.
        auto quoted = [](const std::string& text) {
            std::string out = "\"";
            for (char c : text) {
                if (c == '\n') out += "\\n";
                else if (c == '"' || c == '\\') out += std::string("\\") + c;
                else out += c;
            }
            return out + "\"";
        };
        std::fprintf(stderr, "box %llx %s %s %d %s %s\n",
                     static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(shown.owner)),
                     shown.icon.empty() ? "none" : shown.icon.c_str(), shown.buttons.c_str(), f->id,
                     quoted(shown.caption).c_str(), quoted(shown.text).c_str());
        // Click only posts the mouse messages; its true tells the waiting loop that there is now
        // something to retrieve.
        return Click(focus);
    }
};

static HeadlessBackend& TheHeadless()
{
    static HeadlessBackend backend;
    return backend;
}

void Start(std::function<bool()> driver)
{
    // The records are cleared after the reset, so nothing reported during it can remain in them.
    ResetState();
    boxes.clear();
    openBoxes.clear();
    shellRequests.clear();
    beeps.clear();
    checkMarks.clear();
    focusShown = nullptr;
    desktopOpens = desktopPrints = false;
    // The backend object outlives each start, so its selection texts must be emptied explicitly.
    for (Selection which : {Selection::Clipboard, Selection::Primary}) TheHeadless().SetSelectionText(which, "");
    TheHeadless().driver = std::move(driver);
    SetBackend(&TheHeadless());
}

// Call this after Start, which sets both answers back to false.
void SetDesktop(bool opensFiles, bool printsFiles)
{
    desktopOpens = opensFiles;
    desktopPrints = printsFiles;
}

const std::vector<Box>& Boxes() { return boxes; }
const std::vector<ShellRequest>& ShellRequests() { return shellRequests; }
const std::vector<UINT>& Beeps() { return beeps; }

void ForgetTranscript()
{
    boxes.clear();
    shellRequests.clear();
    beeps.clear();
}

std::size_t LiveWindows() { return TheState().windows.size(); }
std::size_t LiveMenus() { return TheState().menus.size(); }

HWND OpenBox()
{
    HWND innermost = nullptr;
    std::size_t latest = 0;
    // The map is ordered by handle, not by opening, so the highest index decides: with boxes 0 and
    // 2 open, the window of box 2 is returned. With none open the result is null.
    for (auto& [window, index] : openBoxes)
        if (!innermost || index > latest) {
            innermost = window;
            latest = index;
        }
    return innermost;
}

bool Reachable(HWND window)
{
    if (!IsWindow(window) || !IsWindowVisible(window)) return false;
    // Climbs from the control through its parents and stops after the first window without
    // WS_CHILD. A button in a dialog disabled by a modal box is thus unreachable, while a disabled
    // owner does not count.
    for (Window* w = FindWindowObject(window); w; w = (w->style & WS_CHILD) ? FindWindowObject(w->parent) : nullptr)
        if (w->style & WS_DISABLED) return false;
    return true;
}

bool Click(HWND control)
{
    if (!Reachable(control)) return false;
    // The messages are posted, not sent: true means the click is queued, and its effect comes when
    // the program retrieves it.
    PostMessageA(control, WM_LBUTTONDOWN, 0, 0);
    PostMessageA(control, WM_LBUTTONUP, 0, 0);
    return true;
}

bool Type(HWND edit, const std::string& text)
{
    Window* w = FindWindowObject(edit);
    // Click comes last in the condition because it already posts messages; a window that is not an
    // edit must receive none.
    if (!w || w->windowClass->kind != ControlKind::Edit || !Click(edit)) return false;
    // Selects the whole old text, so the first character typed replaces it. With an empty new text
    // there is no such character, and a backspace deletes the selection instead.
    PostMessageA(edit, EM_SETSEL, 0, -1);
    std::string typed = ToProgram(text);
    if (typed.empty()) PostMessageA(edit, WM_CHAR, VK_BACK, 0);
    // The unsigned type keeps bytes from 0x80 up from being sign-extended: 0xC0 arrives as 192.
    for (unsigned char c : typed) PostMessageA(edit, WM_CHAR, c, 0);
    return true;
}

bool Choose(HWND comboBox, const std::string& itemText)
{
    Window* w = FindWindowObject(comboBox);
    if (!w || w->windowClass->kind != ControlKind::ComboBox || !Reachable(comboBox)) return false;
    std::string wanted = ToProgram(itemText);
    for (std::size_t i = 0; i < w->items.size(); ++i)
        if (w->items[i] == wanted) {
            PostMessageA(comboBox, WM_LBUTTONDOWN, 0, 0);
            PostListPick(comboBox, static_cast<int>(i));
            return true;
        }
    return false;
}

bool ChooseMenuItem(HWND window, UINT commandId)
{
    HMENU menu = GetMenu(window);
    if (!menu || !Reachable(window)) return false;
    UINT state = GetMenuState(menu, commandId, MF_BYCOMMAND);
    // GetMenuState answers -1 for an unknown id. A popup or a separator has no command to choose.
    if (state == static_cast<UINT>(-1) || (state & (MF_GRAYED | MF_DISABLED | MF_POPUP | MF_SEPARATOR))) return false;
    // The zero high word marks the command as coming from a menu, not from a control or an
    // accelerator.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(commandId, 0), 0);
    return true;
}

bool CloseWindow(HWND window)
{
    if (!Reachable(window)) return false;
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

bool Minimize(HWND window)
{
    // Without a minimize box the user would have no button to press, so the request is refused.
    if (!Reachable(window) || !(GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZEBOX)) return false;
    PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return true;
}

bool AnswerBox(int buttonId)
{
    // Only the most recently opened box can be answered; the result is false if it lacks the
    // button or the button is out of reach.
    HWND box = OpenBox();
    HWND button = box ? GetDlgItem(box, buttonId) : nullptr;
    return button && Click(button);
}

void PressKey(UINT virtualKey, bool shift)
{
    // The focus is read once, so the whole sequence goes to one window even if handling the first
    // key moves the focus. Shift encloses the key because the layer's shift state follows the key
    // messages in the order they are retrieved.
    HWND focus = GetFocus();
    if (shift) PostMessageA(focus, WM_KEYDOWN, VK_SHIFT, 0);
    PostMessageA(focus, WM_KEYDOWN, virtualKey, 0);
    PostMessageA(focus, WM_KEYUP, virtualKey, 0);
    if (shift) PostMessageA(focus, WM_KEYUP, VK_SHIFT, 0);
}

void PressAltKey(const std::string& character)
{
    std::string c = ToProgram(character);
    // The length is checked after conversion: a Cyrillic letter is two bytes in UTF-8 but one in
    // Windows-1251.
    if (c.size() != 1) return;
    HWND focus = GetFocus();
    PostMessageA(focus, WM_SYSCHAR, static_cast<unsigned char>(c[0]), 0);
}

bool ShowsCheckMark(HWND button)
{
    auto found = checkMarks.find(button);
    return found != checkMarks.end() && found->second;
}

HWND ShowsFocus() { return focusShown; }

std::string Text(HWND window)
{
    int length = GetWindowTextLengthA(window);
    // The extra byte takes the terminating zero that GetWindowTextA writes: "abc" needs 4 bytes,
    // and the resize below cuts the text back to 3.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return FromProgram(text);
}

std::vector<std::string> Items(HWND comboBox)
{
    std::vector<std::string> items;
    if (Window* w = FindWindowObject(comboBox))
        for (const std::string& item : w->items) items.push_back(FromProgram(item));
    return items;
}

}

namespace platform {

static Backend* installed = nullptr;

// With nothing installed, or after SetBackend(nullptr), the headless backend serves. The installed
// pointer is not owned here, so the backend must outlive its use.
Backend& CurrentBackend() { return installed ? *installed : headless::TheHeadless(); }
void SetBackend(Backend* backend) { installed = backend; }

}
