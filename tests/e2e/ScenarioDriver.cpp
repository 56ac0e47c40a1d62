// Runs one scenario of tests/scenarios against toch.exe, from outside the
// program, through window messages only: a Win32 console program for Wine
// (or Windows).
//
//   toch_e2e TOCH_EXE RESOURCE_H SCENARIO WORK_DIR LOG_FILE [SHOTS_DIR]
//
// Exit code 0 when every step held; otherwise the failing step is written
// to LOG_FILE in UTF-8 (a console under Wine would mangle the Cyrillic).
// With SHOTS_DIR the steps "screenshot NAME" save the main window there as
// NAME.bmp; without it they are skipped.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Cp1251.h"
#include "tests/scenarios/ScenarioFile.h"

namespace {

// Every wait is bounded; a hung program fails its scenario.
constexpr DWORD MessageTimeoutMs = 15000;
constexpr int   WindowWaitMs     = 15000;
constexpr int   ActionWaitMs     = 30000;
constexpr int   PollMs           = 10;

using Failure = ScenarioFailure;

[[noreturn]] void Fail(const std::string& what) { throw Failure(what); }

std::string WindowsPath(std::string path)
{
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// ---------------------------------------------------------------- scenario

using Token = ScenarioToken;
using Step = ScenarioStep;

// ------------------------------------------------------------- the program

struct Program {
    std::string exe;
    std::string workDir;
    std::string probeDll;   // MenuProbe beside the driver
    std::string shotsDir;   // where screenshots go, or empty
    PROCESS_INFORMATION first = {};
    PROCESS_INFORMATION second = {};
    bool started = false;
    bool exited = false;
};

Program program;

HANDLE StartInstance(PROCESS_INFORMATION& info)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + program.exe + "\"";
    if (!CreateProcessA(program.exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        program.workDir.c_str(), &startup, &info))
        Fail("cannot start " + program.exe + " (error " + std::to_string(GetLastError()) + ")");
    return info.hProcess;
}

bool OwnProcess(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId && (processId == program.first.dwProcessId || processId == program.second.dwProcessId);
}

HWND MainWindow()
{
    for (HWND window = FindWindowExA(nullptr, nullptr, "MinProg", nullptr); window;
         window = FindWindowExA(nullptr, window, "MinProg", nullptr)) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId == program.first.dwProcessId) return window;
    }
    return nullptr;
}

HWND RequireMainWindow()
{
    HWND window = MainWindow();
    if (!window) Fail("the main window does not exist");
    return window;
}

// A page is the child dialog of the main window that holds its marker control.
HWND FindPage(const std::string& name)
{
    static const std::map<std::string, int> MarkerControls = {
        { "bar", 1088 }, { "input", 1015 }, { "results", 1047 },
    };
    HWND main = MainWindow();
    if (name == "main") return main;
    auto marker = MarkerControls.find(name);
    if (marker == MarkerControls.end()) Fail("unknown window " + name);
    if (!main) return nullptr;
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgItem(child, marker->second)) return child;
    return nullptr;
}

// The window with the keyboard focus on the program's thread.
HWND FocusedWindow()
{
    HWND main = MainWindow();
    if (!main) return nullptr;
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, MessageTimeoutMs, &result))
        Fail("the program did not answer message " + std::to_string(message));
    return static_cast<LRESULT>(result);
}

LRESULT SendW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, MessageTimeoutMs, &result))
        Fail("the program did not answer message " + std::to_string(message));
    return static_cast<LRESULT>(result);
}

// Texts are read in UTF-16 and converted here: Wine's cross-process
// conversion of list texts for an ANSI caller loses the Cyrillic.
std::string FromWide(const wchar_t* text)
{
    char converted[2048] = {};
    WideCharToMultiByte(1251, 0, text, -1, converted, sizeof converted - 1, nullptr, nullptr);
    return converted;
}

std::string TextOf(HWND window)
{
    wchar_t text[1024] = {};
    SendW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return FromWide(text);
}

std::string CaptionOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return FromWide(text);
}

std::vector<std::string> ListItems(HWND combo)
{
    std::vector<std::string> items;
    LRESULT count = Send(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        if (SendW(combo, CB_GETLBTEXTLEN, i, 0) >= 256) Fail("list item too long");
        SendW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(FromWide(text));
    }
    return items;
}

// A menu can be read only inside its process: the probe's hook reads it there.
UINT MenuItemState(int commandId)
{
    static HHOOK hook = nullptr;
    HWND main = RequireMainWindow();
    if (!hook) {
        HMODULE probe = LoadLibraryA(program.probeDll.c_str());
        auto hookProc = probe ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(probe, "MenuProbeHook"))) : nullptr;
        if (!hookProc) Fail("cannot load " + program.probeDll);
        hook = SetWindowsHookExA(WH_CALLWNDPROC, hookProc, probe, GetWindowThreadProcessId(main, nullptr));
        if (!hook) Fail("cannot hook the program's thread");
    }
    static const UINT ReadMenuState = RegisterWindowMessageA("toch_e2e.read_menu_state");
    RemovePropA(main, "toch_e2e.menu_state");
    Send(main, ReadMenuState, commandId, 0);
    auto state = reinterpret_cast<UINT_PTR>(GetPropA(main, "toch_e2e.menu_state"));
    if (!state) Fail("the menu probe did not answer");
    return UINT(state - 1);
}

// ------------------------------------------------------------ message boxes

struct ExpectedBox {
    int line;
    std::string owner, icon, buttons, answer, caption, text;
};

const std::map<std::string, int> AnswerIds = {
    { "IDOK", IDOK }, { "IDCANCEL", IDCANCEL }, { "IDYES", IDYES }, { "IDNO", IDNO },
};

// The system icons a box can show, as the box draws them.
const std::map<std::string, LPCSTR> BoxIcons = {
    { "error", IDI_HAND }, { "warning", IDI_EXCLAMATION },
    { "information", IDI_ASTERISK }, { "question", IDI_QUESTION },
};

std::set<HWND> answeredBoxes;

HWND NextBox()
{
    HWND found = nullptr;
    for (HWND window = FindWindowExA(nullptr, nullptr, "#32770", nullptr); window && !found;
         window = FindWindowExA(nullptr, window, "#32770", nullptr))
        if (IsWindowVisible(window) && OwnProcess(window) && !answeredBoxes.count(window)) found = window;
    return found;
}

std::string BoxButtons(HWND box)
{
    auto shown = [box](int id) {
        HWND button = GetDlgItem(box, id);
        return button && (GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE);
    };
    std::string buttons;
    if (shown(IDOK)) buttons += "OK";
    if (shown(IDYES)) buttons += "YES";
    if (shown(IDNO)) buttons += "NO";
    if (shown(IDCANCEL)) buttons += "CANCEL";
    return buttons;
}

// Pixels that draw paints into a width by height bitmap compatible with the
// screen, top-down, 32 bits each.
std::vector<DWORD> PaintedPixels(int width, int height, const std::function<void(HDC memory, HDC screen, DWORD* bits)>& draw)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader = { sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    draw(memory, screen, static_cast<DWORD*>(bits));
    GdiFlush();
    std::vector<DWORD> pixels(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + width * height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Pixels of a screen rectangle.
std::vector<DWORD> ScreenPixels(const RECT& area)
{
    int width = area.right - area.left, height = area.bottom - area.top;
    return PaintedPixels(width, height, [&](HDC memory, HDC screen, DWORD*) {
        BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    });
}

// A system icon drawn as the box draws it, on the given background.
std::vector<DWORD> DrawnIcon(LPCSTR iconName, int width, int height, DWORD background)
{
    return PaintedPixels(width, height, [&](HDC memory, HDC, DWORD* bits) {
        std::fill(bits, bits + width * height, background);
        DrawIcon(memory, 0, 0, LoadIconA(nullptr, iconName));
    });
}

// The main window as the screen shows it, frame and menu included, in a
// 24-bit BMP file.
void SaveWindowPicture(HWND window, const std::string& path)
{
    RECT area;
    GetWindowRect(window, &area);
    int width = area.right - area.left, height = area.bottom - area.top;
    std::vector<DWORD> pixels = ScreenPixels(area);
    int rowBytes = (width * 3 + 3) & ~3;
    std::string rows(std::size_t(rowBytes) * height, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            DWORD pixel = pixels[std::size_t(height - 1 - y) * width + x];
            char* out = &rows[std::size_t(y) * rowBytes + x * 3];
            out[0] = char(pixel & 0xFF);
            out[1] = char((pixel >> 8) & 0xFF);
            out[2] = char((pixel >> 16) & 0xFF);
        }
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = { sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, DWORD(rows.size()), 0, 0, 0, 0 };
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + DWORD(rows.size());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(rows.data(), std::streamsize(rows.size()));
    if (!out) Fail("cannot write " + path);
}

// The page's texts that its controls cannot show whole, measured in the
// font the templates name ("MS Sans Serif" 8) as this display resolves it.
// Edits and lists hold the user's texts and are not looked at.
std::string CutTexts(HWND page)
{
    HDC screen = GetDC(nullptr);
    LOGFONTW face = {};
    face.lfHeight = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    lstrcpyW(face.lfFaceName, L"MS Sans Serif");
    HFONT font = CreateFontIndirectW(&face);
    HGDIOBJ old = SelectObject(screen, font);
    const int checkWidth = GetSystemMetrics(SM_CXMENUCHECK);

    std::string cut;
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[32] = {}, text[512] = {};
        GetClassNameW(child, className, 32);
        SendW(child, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
        if (!text[0]) continue;
        RECT client;
        GetClientRect(child, &client);
        LONG style = GetWindowLongW(child, GWL_STYLE);
        RECT needed = { 0, 0, client.right, 0 };
        int room = client.right, height = client.bottom;
        UINT format = DT_CALCRECT | DT_SINGLELINE;
        if (lstrcmpiW(className, L"Static") == 0) {
            LONG kind = style & SS_TYPEMASK;
            if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_LEFTNOWORDWRAP) continue;
            if (kind != SS_LEFTNOWORDWRAP && !(style & SS_CENTERIMAGE)) format = DT_CALCRECT | DT_WORDBREAK;
        } else if (lstrcmpiW(className, L"Button") == 0) {
            LONG kind = style & BS_TYPEMASK;
            if (kind == BS_GROUPBOX) room -= 16;
            else if (kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON) room -= checkWidth + 4;
            else room -= 6;
        } else {
            continue;
        }
        DrawTextW(screen, text, -1, &needed, format);
        if (needed.right > room || (!(format & DT_SINGLELINE) && needed.bottom > height))
            cut += " " + ShownText(FromWide(text)) + " (needs " + std::to_string(needed.right) + "x" +
                   std::to_string(needed.bottom) + ", has " + std::to_string(room) + "x" + std::to_string(height) + ")";
    }
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return cut;
}

// The icon control of a box is the one static that is no text.
HWND BoxIconControl(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = {};
        GetClassNameA(child, className, sizeof className);
        if (lstrcmpiA(className, "Static") == 0 && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE))
            return child;
    }
    return nullptr;
}

// Which system icon the box shows, read off the screen: "none" without an
// icon control, "" while it is not recognised (not painted yet).
std::string BoxIcon(HWND box)
{
    HWND control = BoxIconControl(box);
    if (!control) return "none";
    RECT area;
    GetWindowRect(control, &area);
    int width = GetSystemMetrics(SM_CXICON), height = GetSystemMetrics(SM_CYICON);
    area.right = area.left + width;
    area.bottom = area.top + height;
    std::vector<DWORD> shown = ScreenPixels(area);
    for (auto& pixel : shown) pixel &= 0xFFFFFF;
    for (const auto& [name, iconName] : BoxIcons) {
        std::vector<DWORD> drawn = DrawnIcon(iconName, width, height, shown.front());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if ((drawn[i] & 0xFFFFFF) != shown[i]) ++differing;
        if (differing * 50 < shown.size()) return name;
    }
    return "";
}

void CheckBox(HWND box, const ExpectedBox& expected)
{
    std::string where = "box of line " + std::to_string(expected.line) + ": ";
    std::string caption = CaptionOf(box);
    HWND textControl = GetDlgItem(box, 0xFFFF);
    std::string text = textControl ? TextOf(textControl) : "";
    if (caption != expected.caption || text != expected.text)
        Fail(where + "shown " + ShownText(caption) + " " + ShownText(text) + ", expected " + ShownText(expected.caption) + " " +
             ShownText(expected.text));

    // A box owned by a child window is owned by its top-level window.
    if (GetWindow(box, GW_OWNER) != RequireMainWindow())
        Fail(where + "not owned by the main window of the first instance");

    std::string buttons = BoxButtons(box);
    if (buttons != expected.buttons) Fail(where + "buttons " + buttons + ", expected " + expected.buttons);

    std::string icon;
    for (int waited = 0; waited < 2000 && (icon = BoxIcon(box)).empty(); waited += 50) Sleep(50);
    if (icon != expected.icon) Fail(where + "icon " + (icon.empty() ? "unknown" : icon) + ", expected " + expected.icon);
}

void AnswerBox(HWND box, const ExpectedBox& expected)
{
    HWND button = GetDlgItem(box, AnswerIds.at(expected.answer));
    answeredBoxes.insert(box);
    PostMessageA(button, BM_CLICK, 0, 0);
    for (int waited = 0; IsWindow(box) && IsWindowVisible(box); waited += PollMs) {
        if (waited > WindowWaitMs) Fail("box of line " + std::to_string(expected.line) + " did not close");
        Sleep(PollMs);
    }
}

// Runs action on a thread of its own (it blocks while the program shows a
// box) and meanwhile checks and answers the boxes the action must open.
void RunAction(const std::function<void()>& action, const std::vector<ExpectedBox>& boxes)
{
    std::atomic<bool> done = false;
    std::string actionFailure;
    std::thread worker([&] {
        try {
            action();
        } catch (const Failure& failure) {
            actionFailure = failure.what();
        }
        done = true;
    });
    std::size_t next = 0;
    std::string failure;
    try {
        for (int waited = 0; !done; waited += PollMs) {
            if (waited > ActionWaitMs) Fail("the program did not finish the action");
            HWND box = NextBox();
            if (!box) {
                Sleep(PollMs);
                continue;
            }
            if (next == boxes.size()) {
                std::string caption = CaptionOf(box);
                HWND textControl = GetDlgItem(box, 0xFFFF);
                Fail("unexpected box " + ShownText(caption) + " " + ShownText(textControl ? TextOf(textControl) : ""));
            }
            CheckBox(box, boxes[next]);
            AnswerBox(box, boxes[next]);
            ++next;
        }
        if (next < boxes.size())
            Fail("the box of line " + std::to_string(boxes[next].line) + " did not appear");
    } catch (const Failure& caught) {
        failure = caught.what();
    }
    if (!failure.empty()) {
        // The worker may still wait on the program: end the program so it returns.
        TerminateProcess(program.first.hProcess, 1);
        if (program.second.hProcess) TerminateProcess(program.second.hProcess, 1);
    }
    worker.join();
    if (!failure.empty()) Fail(failure);
    if (!actionFailure.empty()) Fail(actionFailure);
}

// ------------------------------------------------------------------- steps

struct Runner {
    std::map<std::string, int> ids;
    std::string scenarioDir;
    const Step* step = nullptr;

    const Token& Arg(std::size_t i) const
    {
        if (i >= step->tokens.size()) Fail("missing argument");
        return step->tokens[i];
    }
    void ArgCount(std::size_t count) const
    {
        if (step->tokens.size() != count) Fail("expected " + std::to_string(count - 1) + " arguments");
    }
    const std::string& Text(std::size_t i) const
    {
        if (!Arg(i).quoted) Fail("argument " + std::to_string(i) + " must be a quoted text");
        return Arg(i).text;
    }
    const std::string& Word(std::size_t i) const
    {
        if (Arg(i).quoted) Fail("argument " + std::to_string(i) + " must not be quoted");
        return Arg(i).text;
    }
    int Number(std::size_t i) const
    {
        const std::string& word = Word(i);
        try {
            std::size_t used = 0;
            int number = std::stoi(word, &used);
            if (used == word.size()) return number;
        } catch (const std::exception&) {
        }
        Fail("not a number: " + word);
    }
    int Id(std::size_t i) const
    {
        const std::string& word = Word(i);
        auto named = ids.find(word);
        return named != ids.end() ? named->second : Number(i);
    }
    HWND Window(std::size_t i) const
    {
        HWND window = FindPage(Word(i));
        if (!window) Fail("window " + Word(i) + " does not exist");
        return window;
    }
    HWND Control(std::size_t windowArg) const
    {
        HWND control = GetDlgItem(Window(windowArg), Id(windowArg + 1));
        if (!control) Fail("no control " + Word(windowArg + 1) + " in " + Word(windowArg));
        return control;
    }
    void RequireUsable(HWND control) const
    {
        if (!IsWindowVisible(control)) Fail("the control is hidden");
        if (!IsWindowEnabled(control)) Fail("the control is disabled");
    }
};

// The box lines right after an action
std::vector<ExpectedBox> BoxesAfter(const std::vector<Step>& steps, std::size_t& index)
{
    std::vector<ExpectedBox> boxes;
    while (index + 1 < steps.size() && steps[index + 1].tokens[0].text == "box") {
        const Step& line = steps[++index];
        if (line.tokens.size() != 7)
            Fail("line " + std::to_string(line.line) + ": box takes 6 arguments");
        ExpectedBox box;
        box.line = line.line;
        box.owner = line.tokens[1].text;
        box.icon = line.tokens[2].text;
        box.buttons = line.tokens[3].text;
        box.answer = line.tokens[4].text;
        box.caption = line.tokens[5].text;
        box.text = line.tokens[6].text;
        static const std::set<std::string> Owners = { "main", "bar", "input", "results" };
        static const std::set<std::string> Icons = { "error", "warning", "information", "question", "none" };
        static const std::set<std::string> Buttons = { "OK", "OKCANCEL", "YESNO", "YESNOCANCEL" };
        std::string why;
        if (!Owners.count(box.owner)) why = "unknown owner " + box.owner;
        else if (!Icons.count(box.icon)) why = "unknown icon " + box.icon;
        else if (!Buttons.count(box.buttons)) why = "unknown buttons " + box.buttons;
        else if (!AnswerIds.count(box.answer) || box.buttons.find(box.answer.substr(2)) == std::string::npos)
            why = "answer " + box.answer + " is not one of " + box.buttons;
        else if (!line.tokens[5].quoted || !line.tokens[6].quoted) why = "caption and text must be quoted";
        if (!why.empty()) Fail("line " + std::to_string(line.line) + ": " + why);
        boxes.push_back(box);
    }
    return boxes;
}

std::string ReadFileBytes(const std::string& path, bool& exists)
{
    std::ifstream file(path, std::ios::binary);
    exists = bool(file);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void CompareFile(const std::string& path, const std::string& goldenPath)
{
    bool exists = false, goldenExists = false;
    std::string actual = ReadFileBytes(path, exists);
    std::string golden = ReadFileBytes(goldenPath, goldenExists);
    if (!goldenExists) Fail("no golden file " + goldenPath);
    if (!exists) Fail("no file " + path);
    if (actual == golden) return;
    std::size_t at = 0;
    while (at < actual.size() && at < golden.size() && actual[at] == golden[at]) ++at;
    std::size_t from = at < 40 ? 0 : at - 40;
    Fail("file differs from " + goldenPath + " at byte " + std::to_string(at) + ": written " +
         ShownText(actual.substr(from, 80)) + ", golden " + ShownText(golden.substr(from, 80)));
}

std::string Expected(bool condition, const std::string& what)
{
    return condition ? "" : what;
}

void RunStep(Runner& runner, const std::vector<Step>& steps, std::size_t& index)
{
    const Step& step = steps[index];
    runner.step = &step;
    const std::string& verb = runner.Word(0);
    std::string workFile = program.workDir + "\\";

    if (verb != "folder" && verb != "start" && verb != "box" && !program.started)
        Fail("the program has not been started");

    if (verb == "folder") {
        runner.ArgCount(2);
        if (program.started) Fail("folder must come before start");
        CreateDirectoryA((workFile + runner.Text(1)).c_str(), nullptr);
    } else if (verb == "start") {
        runner.ArgCount(1);
        if (program.started) Fail("start comes once");
        StartInstance(program.first);
        program.started = true;
        WaitForInputIdle(program.first.hProcess, WindowWaitMs);
        for (int waited = 0; !MainWindow(); waited += PollMs) {
            if (waited > WindowWaitMs) Fail("the main window did not appear");
            Sleep(PollMs);
        }
        Send(MainWindow(), WM_NULL, 0, 0);
    } else if (verb == "second_start") {
        runner.ArgCount(2);
        int code = runner.Number(1);
        auto boxes = BoxesAfter(steps, index);
        RunAction([] {
            HANDLE process = StartInstance(program.second);
            if (WaitForSingleObject(process, ActionWaitMs) != WAIT_OBJECT_0) Fail("the second instance did not end");
        }, boxes);
        DWORD exitCode = 0;
        GetExitCodeProcess(program.second.hProcess, &exitCode);
        if (int(exitCode) != code)
            Fail("the second instance ended with " + std::to_string(exitCode) + ", expected " + std::to_string(code));
    } else if (verb == "menu") {
        runner.ArgCount(2);
        HWND main = RequireMainWindow();
        int commandId = runner.Id(1);
        UINT state = MenuItemState(commandId);
        if (state == UINT(-1)) Fail("no menu item " + runner.Word(1));
        if (state & MF_GRAYED) Fail("the menu item " + runner.Word(1) + " is grayed");
        auto boxes = BoxesAfter(steps, index);
        RunAction([main, commandId] { Send(main, WM_COMMAND, MAKEWPARAM(commandId, 0), 0); }, boxes);
    } else if (verb == "close") {
        runner.ArgCount(1);
        HWND main = RequireMainWindow();
        auto boxes = BoxesAfter(steps, index);
        RunAction([main] { Send(main, WM_SYSCOMMAND, SC_CLOSE, 0); }, boxes);
    } else if (verb == "click") {
        runner.ArgCount(3);
        HWND button = runner.Control(1);
        runner.RequireUsable(button);
        auto boxes = BoxesAfter(steps, index);
        RunAction([button] { Send(button, BM_CLICK, 0, 0); }, boxes);
    } else if (verb == "choose") {
        runner.ArgCount(4);
        HWND combo = runner.Control(1);
        runner.RequireUsable(combo);
        auto items = ListItems(combo);
        int found = -1;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == runner.Text(3)) found = int(i);
        if (found < 0) {
            std::string offered;
            for (const auto& item : items) offered += " " + ShownText(item);
            Fail("the list has no item " + ShownText(runner.Text(3)) + "; it offers" + offered);
        }
        int controlId = runner.Id(2);
        auto boxes = BoxesAfter(steps, index);
        RunAction([combo, found, controlId] {
            Send(combo, CB_SETCURSEL, found, 0);
            Send(GetParent(combo), WM_COMMAND, MAKEWPARAM(controlId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        }, boxes);
    } else if (verb == "type") {
        runner.ArgCount(4);
        HWND edit = runner.Control(1);
        runner.RequireUsable(edit);
        std::string text = runner.Text(3);
        if (text.empty()) text = "\b";
        auto boxes = BoxesAfter(steps, index);
        RunAction([edit, text] {
            Send(edit, EM_SETSEL, 0, -1);
            for (char c : text) Send(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
        }, boxes);
    } else if (verb == "minimize") {
        runner.ArgCount(1);
        HWND main = RequireMainWindow();
        auto boxes = BoxesAfter(steps, index);
        RunAction([main] { Send(main, WM_SYSCOMMAND, SC_MINIMIZE, 0); }, boxes);
    } else if (verb == "press") {
        runner.ArgCount(2);
        static const std::map<std::string, UINT> Keys = { { "Tab", VK_TAB }, { "Down", VK_DOWN }, { "Up", VK_UP } };
        auto key = Keys.find(runner.Word(1));
        if (key == Keys.end()) Fail("unknown key " + runner.Word(1));
        HWND focus = FocusedWindow();
        if (!focus) Fail("no window of the program has the focus");
        // Posted as the keyboard does, so the message loop sees them.
        PostMessageA(focus, WM_KEYDOWN, key->second, 1);
        PostMessageA(focus, WM_KEYUP, key->second, 0xC0000001);
    } else if (verb == "expect_focus") {
        runner.ArgCount(3);
        HWND control = runner.Control(1);
        for (int waited = 0; FocusedWindow() != control; waited += PollMs) {
            if (waited > WindowWaitMs)
                Fail(runner.Word(1) + " " + runner.Word(2) + " does not have the focus; control " +
                     std::to_string(GetDlgCtrlID(FocusedWindow())) + " has");
            Sleep(PollMs);
        }
    } else if (verb == "screenshot") {
        runner.ArgCount(2);
        HWND main = RequireMainWindow();
        if (!program.shotsDir.empty()) {
            // Let the program finish painting before the picture is taken.
            Send(main, WM_NULL, 0, 0);
            Sleep(500);
            Send(main, WM_NULL, 0, 0);
            SaveWindowPicture(main, program.shotsDir + "\\" + runner.Word(1) + ".bmp");
        }
    } else if (verb == "box") {
        Fail("a box line must follow an action");
    } else if (verb == "expect") {
        HWND control = runner.Control(1);
        const std::string& what = runner.Word(3);
        std::string wrong;
        LONG style = GetWindowLongA(control, GWL_STYLE);
        if (what == "text") {
            runner.ArgCount(5);
            std::string text = TextOf(control);
            if (text != runner.Text(4)) wrong = "text " + ShownText(text) + ", expected " + ShownText(runner.Text(4));
        } else if (what == "enabled" || what == "disabled") {
            runner.ArgCount(4);
            wrong = Expected(bool(IsWindowEnabled(control)) == (what == "enabled"), "not " + what);
        } else if (what == "visible" || what == "hidden") {
            runner.ArgCount(4);
            wrong = Expected(bool(style & WS_VISIBLE) == (what == "visible"), "not " + what);
        } else if (what == "checked" || what == "unchecked") {
            runner.ArgCount(4);
            bool checked = Send(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
            wrong = Expected(checked == (what == "checked"), "not " + what);
        } else if (what == "items") {
            std::vector<std::string> expected;
            for (std::size_t i = 4; i < step.tokens.size(); ++i) expected.push_back(runner.Text(i));
            auto items = ListItems(control);
            if (items != expected) {
                wrong = "items";
                for (const auto& item : items) wrong += " " + ShownText(item);
            }
        } else if (what == "at") {
            runner.ArgCount(6);
            RECT place;
            GetWindowRect(control, &place);
            MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
            if (place.left != runner.Number(4) || place.top != runner.Number(5))
                wrong = "at " + std::to_string(place.left) + " " + std::to_string(place.top);
        } else {
            Fail("unknown expectation " + what);
        }
        if (!wrong.empty()) Fail(runner.Word(1) + " " + runner.Word(2) + ": " + wrong);
    } else if (verb == "expect_texts_fit") {
        runner.ArgCount(2);
        std::string cut = CutTexts(runner.Window(1));
        if (!cut.empty()) Fail("texts cut in " + runner.Word(1) + ":" + cut);
    } else if (verb == "expect_results") {
        runner.ArgCount(11);
        static const int Fields[] = { 1081, 1047, 1075, 1073, 1076, 1077, 1078, 1066, 1079, 1067 };
        HWND results = FindPage("results");
        if (!results) Fail("the results page does not exist");
        std::string wrong;
        for (int i = 0; i < 10; ++i) {
            std::string text = TextOf(GetDlgItem(results, Fields[i]));
            if (text != runner.Text(i + 1))
                wrong += " " + std::to_string(Fields[i]) + ": " + ShownText(text) + " (expected " + ShownText(runner.Text(i + 1)) + ")";
        }
        if (!wrong.empty()) Fail("results differ:" + wrong);
    } else if (verb == "expect_window") {
        runner.ArgCount(3);
        HWND window = FindPage(runner.Word(1));
        const std::string& what = runner.Word(2);
        bool holds;
        if (what == "exists") holds = window != nullptr;
        else if (what == "absent") holds = window == nullptr;
        else if (!window) Fail("window " + runner.Word(1) + " does not exist");
        else if (what == "visible") holds = GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE;
        else if (what == "hidden") holds = !(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE);
        else if (what == "minimized") holds = IsIconic(window);
        else if (what == "restored") holds = !IsIconic(window);
        else if (what == "foreground") {
            // Activation after another process's window went away is asynchronous.
            for (int waited = 0; !(holds = GetForegroundWindow() == window) && waited < WindowWaitMs; waited += PollMs)
                Sleep(PollMs);
        }
        else Fail("unknown window state " + what);
        if (!holds) Fail("window " + runner.Word(1) + " is not " + what);
    } else if (verb == "expect_menu") {
        runner.ArgCount(3);
        UINT state = MenuItemState(runner.Id(1));
        if (state == UINT(-1)) Fail("no menu item " + runner.Word(1));
        bool grayed = state & MF_GRAYED;
        const std::string& what = runner.Word(2);
        if (what != "enabled" && what != "grayed") Fail("unknown menu state " + what);
        if (grayed != (what == "grayed")) Fail("menu item " + runner.Word(1) + " is not " + what);
    } else if (verb == "expect_file") {
        runner.ArgCount(3);
        CompareFile(workFile + runner.Text(1), WindowsPath(runner.scenarioDir + "\\" + runner.Word(2)));
    } else if (verb == "expect_no_file") {
        runner.ArgCount(2);
        DWORD attributes = GetFileAttributesA((workFile + runner.Text(1)).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            Fail("the file " + ShownText(runner.Text(1)) + " exists");
    } else if (verb == "expect_exit") {
        runner.ArgCount(2);
        if (WaitForSingleObject(program.first.hProcess, WindowWaitMs) != WAIT_OBJECT_0)
            Fail("the program did not end");
        DWORD exitCode = 0;
        GetExitCodeProcess(program.first.hProcess, &exitCode);
        program.exited = true;
        if (int(exitCode) != runner.Number(1))
            Fail("the program ended with " + std::to_string(exitCode) + ", expected " + runner.Word(1));
    } else {
        Fail("unknown step " + verb);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: toch_e2e TOCH_EXE RESOURCE_H SCENARIO WORK_DIR LOG_FILE [SHOTS_DIR]\n");
        return 2;
    }
    std::FILE* log = std::fopen(WindowsPath(argv[5]).c_str(), "wb");
    if (!log) {
        std::fprintf(stderr, "cannot write %s\n", argv[5]);
        return 2;
    }
    program.exe = WindowsPath(argv[1]);
    program.workDir = WindowsPath(argv[4]);
    if (argc == 7) program.shotsDir = WindowsPath(argv[6]);
    std::string scenario = WindowsPath(argv[3]);
    char driverPath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, driverPath, MAX_PATH);
    program.probeDll = driverPath;
    program.probeDll = program.probeDll.substr(0, program.probeDll.find_last_of('\\') + 1) + "toch_e2e_probe.dll";

    Runner runner;
    std::vector<Step> steps;
    int exitCode = 0;
    std::size_t index = 0;
    int readLine = 0;
    try {
        runner.ids = ReadResourceIds(WindowsPath(argv[2]));
        runner.scenarioDir = scenario.substr(0, scenario.find_last_of('\\'));
        steps = ReadScenarioSteps(scenario, readLine);
        for (; index < steps.size(); ++index) RunStep(runner, steps, index);
        std::fprintf(log, "%s: %zu steps held\n", scenario.c_str(), steps.size());
    } catch (const Failure& failure) {
        int line = index < steps.size() ? steps[index].line : readLine;
        std::fprintf(log, "%s:%d: %s\n", scenario.c_str(), line, failure.what());
        exitCode = 1;
    }
    std::fclose(log);
    if (program.started && !program.exited) TerminateProcess(program.first.hProcess, 0);
    if (program.second.hProcess) TerminateProcess(program.second.hProcess, 0);
    return exitCode;
}
