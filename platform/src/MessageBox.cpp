// Message boxes: a "#32770" window with the text in static 0xFFFF and its
// buttons, run as a modal loop on the program's thread, so boxes can nest.
#include "Internal.h"
#include "PlatformBackend.h"
#include "text/Cp1251.h"

#include <algorithm>
#include <vector>

using namespace platform;

enum { BoxTextId = 0xFFFF, BoxIconId = 20 };

struct BoxButton {
    int id;
    const char* text;
};

static std::vector<BoxButton> ButtonsOf(UINT type)
{
    static const BoxButton ok{IDOK, "ОК"_cp1251}, cancel{IDCANCEL, "Отмена"_cp1251}, yes{IDYES, "&Да"_cp1251}, no{IDNO, "&Нет"_cp1251},
        retry{IDRETRY, "&Повтор"_cp1251}, abort{IDABORT, "&Прервать"_cp1251}, ignore{IDIGNORE, "П&ропустить"_cp1251};
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    default: return {ok};
    }
}

static INT_PTR CALLBACK BoxDialogProc(HWND box, UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_COMMAND) return FALSE;
    Window* w = FindWindowObject(box);
    if (!w) return FALSE;
    int id = LOWORD(wParam);
    std::vector<BoxButton> buttons = ButtonsOf(w->boxType);
    bool offered = std::any_of(buttons.begin(), buttons.end(), [&](const BoxButton& b) { return b.id == id; });
    if (!offered && id == IDCANCEL && buttons.size() == 1) {
        id = buttons.front().id;          // Escape closes a one-button box
        offered = true;
    }
    if (offered) w->boxResult = id;
    return TRUE;
}

bool platform::GetMessageBoxInfo(HWND window, MessageBoxInfo& info)
{
    Window* w = FindWindowObject(window);
    if (!w || !w->isMessageBox) return false;
    info.owner = w->boxOwner;
    info.caption = w->text;
    HWND text = GetDlgItem(window, BoxTextId);
    info.text = text ? FindWindowObject(text)->text : "";
    info.type = w->boxType;
    return true;
}

// The lines of a text, as the box shows them.
static std::vector<std::string> Paragraphs(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

// A line wider than width at the average character width is wrapped at
// word breaks to width at one pixel a character more, so as never to
// reckon fewer lines than a drawing backend needs; a word longer than a
// line takes lines of its own.
int Backend::WrappedLines(const std::string& line, int width)
{
    if (static_cast<int>(line.size()) * DialogBaseUnitX <= width) return 1;
    int columns = std::max(1, width / (DialogBaseUnitX + 1));
    int lines = 1, used = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        int word = static_cast<int>((end == std::string::npos ? line.size() : end) - at);
        if (used > 0 && used + 1 + word > columns) {
            ++lines;
            used = 0;
        }
        used += (used > 0 ? 1 : 0) + word;
        while (used > columns) {
            ++lines;
            used -= columns;
        }
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

// Non-client sizes of a box: its fixed frame and its caption.
enum { BoxFrameWidth = 2 * 3, BoxFrameHeight = 2 * 3 + 19 };
// The text takes at most this share of the work area's width, as Windows
// wraps a box's long lines.
enum { BoxWidthPercent = 75 };

// The text of a box as it shows: sized at the dialog font's average
// character width within the screen's work area. Long lines wrap, and a
// text taller than the work area leaves out lines from its middle, so that
// its first lines, its last ones and the buttons show.
struct BoxText {
    std::string text;
    int width;    // of the static, in pixels
    int lines;    // its height, in lines
};

static BoxText FitToWorkArea(const std::string& text, int textLeft)
{
    RECT work = CurrentBackend().WorkArea();
    int workWidth = static_cast<int>(work.right - work.left), workHeight = static_cast<int>(work.bottom - work.top);
    int widest = std::max(20 * DialogBaseUnitX, workWidth * BoxWidthPercent / 100 - BoxFrameWidth - textLeft - 18);
    int mostLines = std::max(1, (workHeight - BoxFrameHeight - 18 - 18 - 23 - 12) / DialogBaseUnitY);
    std::vector<std::string> paragraphs = Paragraphs(text);
    std::size_t longest = 0;
    for (const std::string& p : paragraphs) longest = std::max(longest, p.size());
    BoxText shown{"", std::min(static_cast<int>(longest) * DialogBaseUnitX + 6, widest), 0};
    std::vector<int> heights;   // in lines, of each paragraph
    for (const std::string& p : paragraphs) shown.lines += heights.emplace_back(CurrentBackend().WrappedLines(p, shown.width));
    std::size_t gap = 0;   // where lines were left out, if any
    while (shown.lines + (gap ? 1 : 0) > mostLines && paragraphs.size() > 2) {
        gap = paragraphs.size() / 2;
        shown.lines -= heights[gap];
        paragraphs.erase(paragraphs.begin() + static_cast<std::ptrdiff_t>(gap));
        heights.erase(heights.begin() + static_cast<std::ptrdiff_t>(gap));
    }
    if (gap) {
        paragraphs.insert(paragraphs.begin() + static_cast<std::ptrdiff_t>(gap), "…"_cp1251);
        ++shown.lines;
    }
    for (std::size_t i = 0; i < paragraphs.size(); ++i) shown.text += (i ? "\n" : "") + paragraphs[i];
    shown.lines = std::min(shown.lines, mostLines);
    return shown;
}

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    std::vector<BoxButton> buttons = ButtonsOf(type);
    bool icon = (type & MB_ICONMASK) != 0;
    int textLeft = icon ? 60 : 18;
    int buttonsWidth = static_cast<int>(buttons.size()) * 81 - 6;
    BoxText shown = FitToWorkArea(text ? text : "", textLeft);
    int clientWidth = std::max(textLeft + shown.width + 12, buttonsWidth + 24);
    int textHeight = std::max(shown.lines * DialogBaseUnitY, icon ? 32 : 0);
    int clientHeight = 18 + textHeight + 18 + 23 + 12;

    HWND ownerRoot = RootOf(owner);
    HWND box = CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, "#32770", caption ? caption : "Ошибка"_cp1251,
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, clientWidth, clientHeight,
                               ownerRoot, nullptr, nullptr, nullptr);
    Window* w = FindWindowObject(box);
    if (!w) return 0;
    w->rect.right += w->clientInset.left + w->clientInset.right;
    w->rect.bottom += w->clientInset.top + w->clientInset.bottom;
    CurrentBackend().WindowChanged(box, Change::Place);
    w->isMessageBox = true;
    w->boxType = type;
    w->boxOwner = owner;
    w->dialogProcedure = BoxDialogProc;

    if (icon)
        CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_ICON, 18, 18, 32, 32, box,
                        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(BoxIconId)), nullptr, nullptr);
    CreateWindowExA(0, "STATIC", shown.text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP, textLeft, 18,
                    shown.width, textHeight, box,
                    reinterpret_cast<HMENU>(static_cast<std::intptr_t>(BoxTextId)), nullptr, nullptr);
    int defaultIndex = static_cast<int>((type & MB_DEFMASK) >> 8);
    if (defaultIndex >= static_cast<int>(buttons.size())) defaultIndex = 0;
    int x = (clientWidth - buttonsWidth) / 2;
    HWND defaultButton = nullptr;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i, x += 81) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (i == 0 ? WS_GROUP : 0);
        HWND button = CreateWindowExA(0, "BUTTON", buttons[static_cast<std::size_t>(i)].text, style, x, clientHeight - 35, 75, 23, box,
                                      reinterpret_cast<HMENU>(static_cast<std::intptr_t>(buttons[static_cast<std::size_t>(i)].id)),
                                      nullptr, nullptr);
        if (i == defaultIndex) defaultButton = button;
    }

    bool ownerWasEnabled = ownerRoot && IsWindowEnabled(ownerRoot);
    if (ownerWasEnabled) EnableWindow(ownerRoot, FALSE);
    ShowWindow(box, SW_SHOWNORMAL);
    SetForegroundWindow(box);
    SetFocus(defaultButton);

    int result = 0;
    MSG message;
    while (FindWindowObject(box) && (result = FindWindowObject(box)->boxResult) == 0) {
        if (!GetMessageA(&message, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!IsDialogMessageA(box, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    // The owner, enabled again, is activated as the box goes and hears
    // WM_ACTIVATE: a dialog gives the focus back to its control, a plain
    // window takes it itself. A box inside another box activates that one.
    if (ownerWasEnabled && IsWindow(ownerRoot)) EnableWindow(ownerRoot, TRUE);
    DestroyWindow(box);
    if (IsWindow(ownerRoot) && IsWindowEnabled(ownerRoot)) SetForegroundWindow(ownerRoot);
    return result;
}

BOOL WINAPI MessageBeep(UINT type)
{
    CurrentBackend().Beep(type);
    return TRUE;
}
