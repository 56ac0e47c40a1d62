// Program entry: one instance only, the main window, the message loop.
#include <windows.h>

#include "MainWindow.h"
#include "UiState.h"
#include "resource.h"

static const char SecondInstanceText[] = "Нельзя открывать более\nодного приложения одновременно!!!";

// A second start only points the user to the window already open.
static bool HandOverToFirstInstance()
{
    HWND first = FindWindowA(MainWindowClass, WindowTitle);
    if (!first) return false;
    MessageBoxA(first, SecondInstanceText, WindowTitle, MB_ICONERROR | MB_OK);
    if (IsIconic(first)) ShowWindow(first, SW_RESTORE);
    SetForegroundWindow(first);
    return true;
}

static void RegisterMainWindowClass()
{
    WNDCLASSA windowClass      = {};
    windowClass.style          = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc    = MainWindowProc;
    windowClass.hInstance      = appInstance;
    windowClass.hIcon          = LoadIconA(appInstance, MAKEINTRESOURCEA(IDI_LATHE));
    windowClass.hbrBackground  = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName   = MAKEINTRESOURCEA(IDM_MAIN_MENU);
    windowClass.lpszClassName  = MainWindowClass;
    RegisterClassA(&windowClass);
}

// Only the input page gets the dialog keyboard (Tab, arrows, mnemonics).
static int RunMessageLoop()
{
    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (inputPage && IsDialogMessageA(inputPage, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int)
{
    appInstance = instance;
    if (HandOverToFirstInstance()) return 0;
    if (!previousInstance) RegisterMainWindowClass();

    // Not resizable, no maximize box; shown normally whatever the start state.
    HWND window = CreateWindowExA(0, MainWindowClass, WindowTitle, WS_SYSMENU | WS_MINIMIZEBOX,
                                  0, 0, 680, 450, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    return RunMessageLoop();
}
