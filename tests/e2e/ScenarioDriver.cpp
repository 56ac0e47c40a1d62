// The Wine session of the scenario interpreter: drives toch.exe from
// outside the program, through window messages only, as a Win32 console
// program for Wine (or Windows).
//
//   toch_e2e TOCH_EXE RESOURCE_H SCENARIO WORK_DIR LOG_FILE [SHOTS_DIR]
//
// Exit code 0 when every step held; otherwise the failing step is written
// to LOG_FILE in UTF-8 (a console under Wine would mangle the Cyrillic).
// With SHOTS_DIR the steps "screenshot NAME" save the main window there as
// NAME.bmp; without it they are skipped.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/scenarios/ScenarioFile.h"
#include "tests/scenarios/ScenarioInterpreter.h"

namespace {

// Every wait is bounded; a hung program fails its scenario.
constexpr DWORD MessageTimeoutMs = 15000;
constexpr int   WindowWaitMs     = 15000;
constexpr int   ActionWaitMs     = 30000;
constexpr int   PollMs           = 10;

[[noreturn]] void Fail(const std::string& what) { throw ScenarioFailure(what); }

std::string WindowsPath(std::string path)
{
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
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
    int size = WideCharToMultiByte(1251, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return "";
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(1251, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.resize(static_cast<std::size_t>(size - 1));
    return converted;
}

// Characters are typed in UTF-16 too, so the program reads them whatever
// Wine's code page.
wchar_t ToWide(char c)
{
    wchar_t wide = 0;
    MultiByteToWideChar(1251, 0, &c, 1, &wide, 1);
    return wide;
}

// Of any length: a box may hold a long text.
std::string TextOf(HWND window)
{
    auto length = static_cast<std::size_t>(SendW(window, WM_GETTEXTLENGTH, 0, 0));
    std::vector<wchar_t> text(length + 1, L'\0');
    SendW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()));
    return FromWide(text.data());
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

// The system icons a box can show, as the box draws them.
const std::map<std::string, LPCSTR> BoxIcons = {
    { "error", IDI_HAND }, { "warning", IDI_EXCLAMATION },
    { "information", IDI_ASTERISK }, { "question", IDI_QUESTION },
};

// The buttons a box shows, named as the scenarios name them.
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

// The dialog font at the screen's resolution, selected into the screen's context.
HFONT SelectDialogFont(HDC screen)
{
    LOGFONTW face = {};
    face.lfHeight = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    lstrcpyW(face.lfFaceName, L"MS Sans Serif");
    HFONT font = CreateFontIndirectW(&face);
    SelectObject(screen, font);
    return font;
}

// The items of a drop-down list wider than its dropped list, in the dialog font.
std::string ListItemsCutIn(HWND combo)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = GetCurrentObject(screen, OBJ_FONT);
    HFONT font = SelectDialogFont(screen);
    int room = int(Send(combo, CB_GETDROPPEDWIDTH, 0, 0));
    std::string cut;
    for (const std::string& item : ListItems(combo)) {
        wchar_t wide[256] = {};
        int length = MultiByteToWideChar(1251, 0, item.c_str(), int(item.size()), wide, 255);
        SIZE size = {};
        GetTextExtentPoint32W(screen, wide, length, &size);
        int needed = ListItemRoom(size.cx, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CXBORDER));
        if (needed > room) cut += " " + ShownText(item) + " (needs " + std::to_string(needed) + ", has " + std::to_string(room) + ")";
    }
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return cut;
}

// The page's texts that its controls cannot show whole, measured in the
// font the templates name ("MS Sans Serif" 8) as this display resolves it.
// Edits and lists hold the user's texts and are not looked at.
std::string TextsCutIn(HWND page)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = GetCurrentObject(screen, OBJ_FONT);
    HFONT font = SelectDialogFont(screen);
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

// A window as a layout fault names it: its class, id and text.
std::string Named(HWND window)
{
    wchar_t className[32] = {}, text[256] = {};
    GetClassNameW(window, className, 32);
    GetWindowTextW(window, text, 256);
    std::string name = FromWide(className) + " " + std::to_string(GetDlgCtrlID(window));
    if (text[0]) name += " " + ShownText(FromWide(text));
    return name;
}

std::string Placed(const RECT& r)
{
    return " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

RECT ClientOnScreen(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

bool IsGroupBox(HWND window)
{
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    return lstrcmpiA(className, "Button") == 0 && (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// What sticks out of its areas, and which two overlap: each of the shown
// windows (with their screen rectangles) must lie inside every area, and no
// two may overlap, but for a group box and what lies wholly inside it.
// Template places and sizes are rounded to pixels one by one, so controls
// that meet in dialog units may share one row or column of pixels; that is
// no overlap. Places are in screen pixels.
std::string LayoutFaultsOf(const std::vector<std::pair<HWND, RECT>>& shown, const std::vector<std::pair<std::string, RECT>>& areas)
{
    std::string faults;
    for (const auto& [window, rect] : shown)
        for (const auto& [areaName, area] : areas)
            if (!Inside(rect, area)) faults += ' ' + Named(window) + Placed(rect) + " sticks out of " + areaName + Placed(area) + ';';
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const auto& [a, aRect] = shown[i];
            const auto& [b, bRect] = shown[j];
            RECT common;
            if (!IntersectRect(&common, &aRect, &bRect) || common.right - common.left <= 1 || common.bottom - common.top <= 1)
                continue;
            if ((IsGroupBox(a) && Inside(bRect, aRect)) || (IsGroupBox(b) && Inside(aRect, bRect))) continue;
            faults += ' ' + Named(a) + Placed(aRect) + " overlaps " + Named(b) + Placed(bRect) + ';';
        }
    return faults;
}

// The layout of a page: its shown controls inside its client area and the
// main window's, none over another. Of the main window: the client areas of
// its shown pages inside its own and apart (their frames may meet).
std::string LayoutFaultsIn(HWND window, HWND main)
{
    std::vector<std::pair<HWND, RECT>> shown;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) continue;
        RECT rect;
        if (window == main) rect = ClientOnScreen(child);
        else GetWindowRect(child, &rect);
        shown.emplace_back(child, rect);
    }
    std::vector<std::pair<std::string, RECT>> areas = { { "the main window's client area", ClientOnScreen(main) } };
    if (window != main) areas.emplace_back("the page's client area", ClientOnScreen(window));
    return LayoutFaultsOf(shown, areas);
}

// What of a box sticks out of the screen's work area: the box itself, or
// a control in it (a button lost off the screen).
std::string BoxOutsideWorkArea(HWND box)
{
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    std::vector<std::pair<HWND, RECT>> shown;
    RECT rect;
    GetWindowRect(box, &rect);
    shown.emplace_back(box, rect);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) continue;
        GetWindowRect(child, &rect);
        shown.emplace_back(child, rect);
    }
    std::string faults;
    for (const auto& [window, place] : shown)
        if (!Inside(place, work)) faults += ' ' + Named(window) + Placed(place) + " sticks out of the work area" + Placed(work) + ';';
    return faults;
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


// A window's own state.
ScenarioWindowState StateOf(HWND window)
{
    return { (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0, IsWindowEnabled(window) != 0, IsIconic(window) != 0 };
}

// What a user can act on: shown, with its parents, and enabled.
bool Usable(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }

const std::map<ScenarioButton, int> ButtonIds = {
    { ScenarioButton::Ok, IDOK }, { ScenarioButton::Cancel, IDCANCEL }, { ScenarioButton::Yes, IDYES }, { ScenarioButton::No, IDNO },
};
const std::map<ScenarioKey, UINT> KeyCodes = {
    { ScenarioKey::Tab, VK_TAB }, { ScenarioKey::ShiftTab, VK_TAB }, { ScenarioKey::Up, VK_UP },
    { ScenarioKey::Down, VK_DOWN }, { ScenarioKey::Enter, VK_RETURN }, { ScenarioKey::F1, VK_F1 },
};

class WineSession : public ScenarioSession {
public:
    WineSession(std::string exe, std::string workDir, std::string probeDll, std::string shotsDir)
        : exe_(std::move(exe)), workDir_(std::move(workDir)), probeDll_(std::move(probeDll)), shotsDir_(std::move(shotsDir))
    {
    }

    // Nothing of the program outlives its scenario.
    ~WineSession() override
    {
        if (first_.hProcess && !exited_) TerminateProcess(first_.hProcess, 0);
        if (second_.hProcess) TerminateProcess(second_.hProcess, 0);
    }

    void MakeFolder(const std::string& name) override
    {
        if (!CreateDirectoryA((workDir_ + "\\" + name).c_str(), nullptr)) Fail("cannot make the folder " + ShownText(name));
    }

    void PutFile(const std::string& name, const std::string& bytes) override
    {
        std::ofstream file(workDir_ + "\\" + name, std::ios::binary);
        if (!(file << bytes)) Fail("cannot write the file " + ShownText(name));
    }

    void Run(const ScenarioUser& user) override
    {
        user_ = &user;
        StartInstance(first_);
        WaitForInputIdle(first_.hProcess, WindowWaitMs);
        for (int waited = 0; !MainWindow(); waited += PollMs) {
            if (waited > WindowWaitMs) Fail("the main window did not appear");
            Sleep(PollMs);
        }
        // A box the program opens as it starts keeps the main window
        // disabled until it is answered.
        RunAction([this] {
            Send(MainWindow(), WM_NULL, 0, 0);
            for (int waited = 0; !IsWindowEnabled(MainWindow()); waited += PollMs) {
                if (waited > ActionWaitMs) Fail("the program did not finish starting");
                Sleep(PollMs);
            }
        });
        // Each action runs to its end, its boxes answered, within programWaits.
        while (user.programWaits()) {
        }
    }

    std::optional<int> ExitCode() override
    {
        if (WaitForSingleObject(first_.hProcess, WindowWaitMs) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(first_.hProcess, &code);
        exited_ = true;
        return int(code);
    }

    int SecondStart() override
    {
        HANDLE process = StartInstance(second_);
        RunAction([process] {
            if (WaitForSingleObject(process, ActionWaitMs) != WAIT_OBJECT_0) Fail("the second instance did not end");
        });
        DWORD code = 0;
        GetExitCodeProcess(process, &code);
        return int(code);
    }

    // The shell is not asked which file it took: the trace lies in the
    // temporary folder toch.exe shares with this driver.
    std::optional<std::string> OpenedFileBytes(const std::string& name) override
    {
        char folder[MAX_PATH + 1];
        DWORD length = GetTempPathA(sizeof folder, folder);
        if (length == 0 || length > MAX_PATH) Fail("no temporary folder");
        std::string path = std::string(folder, length) + name;
        DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
        std::ifstream file(path, std::ios::binary);
        if (!file) Fail("cannot read the file " + ShownText(name));
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::optional<std::string> FileBytes(const std::string& name) override
    {
        std::string path = workDir_ + "\\" + name;
        DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
        std::ifstream file(path, std::ios::binary);
        if (!file) Fail("cannot read the file " + ShownText(name));
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    bool ChooseMenu(int commandId) override
    {
        HWND main = MainWindow();
        if (!main) return false;
        RunAction([main, commandId] { Send(main, WM_COMMAND, MAKEWPARAM(commandId, 0), 0); });
        return true;
    }

    bool Close() override { return SystemCommand(SC_CLOSE); }
    bool Minimize() override { return SystemCommand(SC_MINIMIZE); }

    bool Click(const ScenarioControl& button) override
    {
        HWND control = Control(button);
        if (!Usable(control)) return false;
        RunAction([control] { Send(control, BM_CLICK, 0, 0); });
        return true;
    }

    bool Choose(const ScenarioControl& list, const std::string& item) override
    {
        HWND combo = Control(list);
        if (!Usable(combo)) return false;
        std::vector<std::string> items = ListItems(combo);
        auto found = std::find(items.begin(), items.end(), item);
        if (found == items.end()) return false;
        WPARAM index = WPARAM(found - items.begin());
        int controlId = list.id;
        RunAction([combo, index, controlId] {
            Send(combo, CB_SETCURSEL, index, 0);
            Send(GetParent(combo), WM_COMMAND, MAKEWPARAM(controlId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        });
        return true;
    }

    bool Type(const ScenarioControl& edit, const std::string& text) override
    {
        HWND control = Control(edit);
        if (!Usable(control)) return false;
        std::string typed = text.empty() ? "\b" : text;
        RunAction([control, typed] {
            Send(control, EM_SETSEL, 0, -1);
            for (char c : typed) SendW(control, WM_CHAR, ToWide(c), 1);
        });
        return true;
    }

    bool Press(ScenarioKey key) override
    {
        HWND target = KeyTarget();
        if (!target) return false;
        UINT code = KeyCodes.at(key);
        if (key == ScenarioKey::ShiftTab) {
            // The dialog keyboard reads the Shift key's state, which only
            // input sets: Shift+Tab is typed, into the program in front.
            SetForegroundWindow(MainWindow());
            INPUT keys[4] = {};
            const WORD sequence[4][2] = { { VK_SHIFT, 0 }, { VK_TAB, 0 }, { VK_TAB, KEYEVENTF_KEYUP }, { VK_SHIFT, KEYEVENTF_KEYUP } };
            for (int i = 0; i < 4; ++i) {
                keys[i].type = INPUT_KEYBOARD;
                keys[i].ki.wVk = sequence[i][0];
                keys[i].ki.dwFlags = sequence[i][1];
            }
            WaitForPostedInput([&keys] { SendInput(4, keys, sizeof(INPUT)); });
            return true;
        }
        // Posted as the keyboard does, so the message loop sees them.
        WaitForPostedInput([target, code] {
            PostMessageA(target, WM_KEYDOWN, code, 1);
            PostMessageA(target, WM_KEYUP, code, 0xC0000001);
        });
        return true;
    }

    bool PressAlt(char letter) override
    {
        HWND target = KeyTarget();
        if (!target) return false;
        WaitForPostedInput([target, letter] {
            PostMessageW(target, WM_SYSCHAR, ToWide(letter), 1 << 29);
        });
        return true;
    }

    std::optional<ScenarioWindowState> WindowState(const std::string& window) override
    {
        HWND found = FindPage(window);
        if (!found) return std::nullopt;
        return StateOf(found);
    }

    std::optional<ScenarioWindowState> ControlState(const ScenarioControl& control) override
    {
        HWND found = Control(control);
        if (!found) return std::nullopt;
        return StateOf(found);
    }

    bool InForeground(const std::string& window) override
    {
        // Activation after another process's window went away is asynchronous.
        HWND found = FindPage(window);
        for (int waited = 0; GetForegroundWindow() != found; waited += PollMs) {
            if (waited > WindowWaitMs) return false;
            Sleep(PollMs);
        }
        return true;
    }

    bool Checked(const ScenarioControl& button) override { return Send(Control(button), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    std::string Text(const ScenarioControl& control) override { return TextOf(Control(control)); }
    std::vector<std::string> Items(const ScenarioControl& list) override { return ListItems(Control(list)); }

    ScenarioPoint Corner(const ScenarioControl& control) override
    {
        HWND found = Control(control);
        RECT place;
        GetWindowRect(found, &place);
        MapWindowPoints(nullptr, GetParent(found), reinterpret_cast<POINT*>(&place), 2);
        return { place.left, place.top };
    }

    bool HasFocus(const ScenarioControl& control) override
    {
        // A posted key is handled a moment later.
        HWND found = Control(control);
        for (int waited = 0; FocusedWindow() != found; waited += PollMs) {
            if (waited > WindowWaitMs) return false;
            Sleep(PollMs);
        }
        return true;
    }

    int FocusedId() override { return GetDlgCtrlID(FocusedWindow()); }

    ScenarioMenuItem MenuItem(int commandId) override
    {
        UINT state = MenuItemState(commandId);
        if (state == UINT(-1)) return ScenarioMenuItem::Absent;
        return (state & MF_GRAYED) ? ScenarioMenuItem::Grayed : ScenarioMenuItem::Enabled;
    }

    std::string CutTexts(const std::string& window) override { return TextsCutIn(FindPage(window)); }
    std::string CutListItems(const ScenarioControl& list) override { return ListItemsCutIn(Control(list)); }
    std::string LayoutFaults(const std::string& window) override { return LayoutFaultsIn(FindPage(window), MainWindow()); }

    ScenarioPoint WindowSize(const std::string& window) override
    {
        RECT rect;
        GetWindowRect(FindPage(window), &rect);
        return { rect.right - rect.left, rect.bottom - rect.top };
    }

    void Screenshot(const std::string& name) override
    {
        if (shotsDir_.empty()) return;
        HWND main = MainWindow();
        // Let the program finish painting before the picture is taken.
        Send(main, WM_NULL, 0, 0);
        Sleep(500);
        Send(main, WM_NULL, 0, 0);
        SaveWindowPicture(main, shotsDir_ + "\\" + name + ".bmp");
    }

private:
    HANDLE StartInstance(PROCESS_INFORMATION& info)
    {
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        std::string commandLine = "\"" + exe_ + "\"";
        // On a loaded machine Wine's own process creation now and then fails
        // with ERROR_INTERNAL_ERROR before the program runs at all (seen once
        // in a CI run); that is Wine's fault, not the program's, so such a
        // start is tried again, a few times at most.
        for (int attempt = 1;; ++attempt) {
            if (CreateProcessA(exe_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, workDir_.c_str(),
                               &startup, &info))
                return info.hProcess;
            DWORD error = GetLastError();
            if (error != ERROR_INTERNAL_ERROR || attempt == 3)
                Fail("cannot start " + exe_ + " (error " + std::to_string(error) + ")");
            Sleep(500);
        }
    }

    bool OwnProcess(HWND window) const
    {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        return processId && (processId == first_.dwProcessId || processId == second_.dwProcessId);
    }

    HWND MainWindow() const
    {
        for (HWND window = FindWindowExA(nullptr, nullptr, "MinProg", nullptr); window;
             window = FindWindowExA(nullptr, window, "MinProg", nullptr)) {
            DWORD processId = 0;
            GetWindowThreadProcessId(window, &processId);
            if (processId == first_.dwProcessId) return window;
        }
        return nullptr;
    }

    // A page is the child dialog of the main window that holds its marker control.
    HWND FindPage(const std::string& name) const
    {
        static const std::map<std::string, int> MarkerControls = {
            { "bar", 1088 }, { "input", 1015 }, { "results", 1047 },
        };
        HWND main = MainWindow();
        if (name == "main" || !main) return main;
        int marker = MarkerControls.at(name);
        for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (GetDlgItem(child, marker)) return child;
        return nullptr;
    }

    HWND Control(const ScenarioControl& control) const
    {
        HWND page = FindPage(control.window);
        return page ? GetDlgItem(page, control.id) : nullptr;
    }

    // The window with the keyboard focus on the program's thread.
    HWND KeyTarget() const
    {
        HWND focus = FocusedWindow();
        return focus ? focus : MainWindow();
    }

    bool ProgramBoxOpen() const
    {
        for (HWND window = FindWindowExA(nullptr, nullptr, "#32770", nullptr); window;
             window = FindWindowExA(nullptr, window, "#32770", nullptr))
            if (IsWindowVisible(window) && OwnProcess(window)) return true;
        return false;
    }

    // Input handed to the program's message loop is handled after the
    // messages sent to it: the action ends when the program has answered
    // two messages in a row with none of its boxes open, the boxes it
    // opened meanwhile answered as they came.
    void WaitForPostedInput(const std::function<void()>& hand)
    {
        RunAction([this, &hand] {
            hand();
            int quietRounds = 0;
            for (int waited = 0; quietRounds < 2; waited += PollMs) {
                if (waited > ActionWaitMs) Fail("the program did not finish handling the key");
                Sleep(PollMs);
                Send(MainWindow(), WM_NULL, 0, 0);
                quietRounds = ProgramBoxOpen() ? 0 : quietRounds + 1;
            }
        });
    }

    HWND FocusedWindow() const
    {
        HWND main = MainWindow();
        if (!main) return nullptr;
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info)) return nullptr;
        return info.hwndFocus;
    }

    // A menu can be read only inside its process: the probe's hook reads it there.
    UINT MenuItemState(int commandId)
    {
        HWND main = MainWindow();
        if (!main) return UINT(-1);
        if (!menuHook_) {
            HMODULE probe = LoadLibraryA(probeDll_.c_str());
            auto hookProc = probe ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(probe, "MenuProbeHook"))) : nullptr;
            if (!hookProc) Fail("cannot load " + probeDll_);
            menuHook_ = SetWindowsHookExA(WH_CALLWNDPROC, hookProc, probe, GetWindowThreadProcessId(main, nullptr));
            if (!menuHook_) Fail("cannot hook the program's thread");
        }
        static const UINT ReadMenuState = RegisterWindowMessageA("toch_e2e.read_menu_state");
        RemovePropA(main, "toch_e2e.menu_state");
        Send(main, ReadMenuState, commandId, 0);
        auto state = reinterpret_cast<UINT_PTR>(GetPropA(main, "toch_e2e.menu_state"));
        if (!state) Fail("the menu probe did not answer");
        return UINT(state - 1);
    }

    bool SystemCommand(WPARAM command)
    {
        HWND main = MainWindow();
        if (!main) return false;
        RunAction([main, command] { Send(main, WM_SYSCOMMAND, command, 0); });
        return true;
    }

    // A box of either instance that has not been answered yet.
    HWND NextBox()
    {
        for (HWND window = FindWindowExA(nullptr, nullptr, "#32770", nullptr); window;
             window = FindWindowExA(nullptr, window, "#32770", nullptr))
            if (IsWindowVisible(window) && OwnProcess(window) && !answeredBoxes_.count(window)) return window;
        return nullptr;
    }

    ScenarioBox Shown(HWND box)
    {
        ScenarioBox shown;
        // A box owned by a page is owned by the page's top-level window.
        if (GetWindow(box, GW_OWNER) == MainWindow()) shown.owners = { "main", "bar", "input", "results" };
        shown.buttons = BoxButtons(box);
        for (int waited = 0; waited < 2000 && (shown.icon = BoxIcon(box)).empty(); waited += 50) Sleep(50);
        if (shown.icon.empty()) shown.icon = "unknown";
        shown.caption = CaptionOf(box);
        HWND textControl = GetDlgItem(box, 0xFFFF);
        shown.text = textControl ? TextOf(textControl) : "";
        shown.outside = BoxOutsideWorkArea(box);
        return shown;
    }

    void Answer(HWND box, ScenarioButton answer)
    {
        HWND button = GetDlgItem(box, ButtonIds.at(answer));
        if (!button) Fail("the box has no such button");
        answeredBoxes_.insert(box);
        PostMessageA(button, BM_CLICK, 0, 0);
        for (int waited = 0; IsWindow(box) && IsWindowVisible(box); waited += PollMs) {
            if (waited > WindowWaitMs) Fail("the box did not close");
            Sleep(PollMs);
        }
    }

    // Runs action on a thread of its own (it blocks while the program shows
    // a box) and meanwhile hands each box it opens to the user and answers it.
    void RunAction(const std::function<void()>& action)
    {
        std::atomic<bool> done = false;
        std::string actionFailure;
        std::thread worker([&] {
            try {
                action();
            } catch (const ScenarioFailure& failure) {
                actionFailure = failure.what();
            }
            done = true;
        });
        std::string failure;
        try {
            for (int waited = 0; !done; waited += PollMs) {
                if (waited > ActionWaitMs) Fail("the program did not finish the action");
                HWND box = NextBox();
                if (box) Answer(box, user_->boxShown(Shown(box)));
                else Sleep(PollMs);
            }
        } catch (const ScenarioFailure& caught) {
            failure = caught.what();
        }
        if (!failure.empty()) {
            // The worker may still wait on the program: end the program so it returns.
            TerminateProcess(first_.hProcess, 1);
            if (second_.hProcess) TerminateProcess(second_.hProcess, 1);
        }
        worker.join();
        if (!failure.empty()) Fail(failure);
        if (!actionFailure.empty()) Fail(actionFailure);
    }

    std::string exe_, workDir_, probeDll_, shotsDir_;
    PROCESS_INFORMATION first_ = {}, second_ = {};
    bool exited_ = false;
    const ScenarioUser* user_ = nullptr;
    std::set<HWND> answeredBoxes_;
    HHOOK menuHook_ = nullptr;
};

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
    std::string scenario = WindowsPath(argv[3]);
    char driverPath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, driverPath, MAX_PATH);
    std::string probeDll = driverPath;
    probeDll = probeDll.substr(0, probeDll.find_last_of('\\') + 1) + "toch_e2e_probe.dll";

    std::string failure;
    {
        WineSession session(WindowsPath(argv[1]), WindowsPath(argv[4]), probeDll, argc == 7 ? WindowsPath(argv[6]) : "");
        failure = RunScenario(scenario, WindowsPath(argv[2]), session);
    }
    if (failure.empty()) std::fprintf(log, "%s: every step held\n", scenario.c_str());
    else std::fprintf(log, "%s\n", failure.c_str());
    std::fclose(log);
    return failure.empty() ? 0 : 1;
}
