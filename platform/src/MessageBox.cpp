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

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    std::string body = text ? text : "";
    std::vector<BoxButton> buttons = ButtonsOf(type);

    // Size from the text at the dialog font's average character width.
    int lines = 1, longest = 0, current = 0;
    for (char c : body) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    bool icon = (type & MB_ICONMASK) != 0;
    int textLeft = icon ? 60 : 18;
    int buttonsWidth = static_cast<int>(buttons.size()) * 81 - 6;
    int clientWidth = std::max(textLeft + longest * DialogBaseUnitX + 18, buttonsWidth + 24);
    int textHeight = std::max(lines * DialogBaseUnitY, icon ? 32 : 0);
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
    CreateWindowExA(0, "STATIC", body.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP, textLeft, 18,
                    longest * DialogBaseUnitX + 6, textHeight, box,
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
