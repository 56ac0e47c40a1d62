// Program entry: one instance only, the planner's own lathes, the main
// window, the message loop.
#include <windows.h>

#include <string>
#include <vector>

#include "DialogPixels.h"
#include "MainWindow.h"
#include "MessageTexts.h"
#include "ShellCommands.h"
#include "UiState.h"
#include "WideText.h"
#include "machine/LathesFile.h"
#include "text/Cp1251.h"
#include "resource.h"

// The passport file of the planner's own lathes, in the working folder
static const char LathesFileName[] = "lathes.txt";
static const char* const RefusedLathesCaption   = "Станки из файла"_cp1251;
// A box taller than the screen would hide its button.
const std::size_t MostRefusalsShown = 20;

// A second start only points the user to the window already open.
static bool HandOverToFirstInstance()
{
    HWND first = FindWindowW(ToWide(MainWindowClass).c_str(), ToWide(WindowTitle).c_str());
    if (!first) return false;
    MessageBox1251(first, SecondInstanceText, WindowTitle, MB_ICONERROR | MB_OK);
    if (IsIconic(first)) ShowWindow(first, SW_RESTORE);
    SetForegroundWindow(first);
    return true;
}

static void RegisterMainWindowClass()
{
    WideText className         = ToWide(MainWindowClass);
    WNDCLASSW windowClass      = {};
    windowClass.style          = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc    = MainWindowProc;
    windowClass.hInstance      = appInstance;
    windowClass.hIcon          = LoadIconW(appInstance, MAKEINTRESOURCEW(IDI_LATHE));
    windowClass.hCursor        = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground  = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName   = MAKEINTRESOURCEW(IDM_MAIN_MENU);
    windowClass.lpszClassName  = className.c_str();
    RegisterClassW(&windowClass);
}

// One box lists what the passport file had wrong, or why it was not read
// at all; the program goes on.
static void ShowRefusedLathes(HWND window, LathesFileOutcome outcome, const std::vector<std::string>& refusals)
{
    if (refusals.empty()) return;
    bool unread = outcome == LathesFileUnread;
    std::string text = std::string(unread ? UnreadLathesTextBefore : RefusedLathesTextBefore) + LathesFileName
                     + (unread ? UnreadLathesTextBetween : RefusedLathesTextBetween);
    for (std::size_t i = 0; i < refusals.size() && i < MostRefusalsShown; ++i) text += refusals[i] + "\n";
    if (refusals.size() > MostRefusalsShown)
        text += "… и ещё "_cp1251 + std::to_string(refusals.size() - MostRefusalsShown) + "\n";
    text += unread ? UnreadLathesTextAfter : RefusedLathesTextAfter;
    MessageBox1251(window, text.c_str(), RefusedLathesCaption, MB_ICONWARNING | MB_OK);
}

// The window's size at the standard dialog font; the pages fill it.
enum { MainWindowWidth = 680, MainWindowHeight = 450 };

static INT_PTR CALLBACK SampleDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Before it is shown the window takes the size the pages need on this
// display, measured on a dialog of their font made for the purpose.
static void FitWindowToPages(HWND window)
{
    HWND sample = CreateDialogParamW(appInstance, MAKEINTRESOURCEW(IDD_WIZARD_BAR), window, SampleDialogProc, 0);
    if (!sample) return;
    POINT size = DialogPixels(sample, MainWindowWidth, MainWindowHeight);
    DestroyWindow(sample);
    MoveWindow(window, 0, 0, size.x, size.y, FALSE);
}

static bool IsHelpKey(const MSG& message)
{
    return message.message == WM_KEYDOWN && message.wParam == VK_F1;
}

// F1 opens the help. The main window's dialog keyboard serves the pages and
// the bar as one: Tab goes from the page to the bar and back, Enter presses
// the focused button, Alt with a letter the button of that access key.
static int RunMessageLoop(HWND window)
{
    MSG message = {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsHelpKey(message)) {
            OpenHelp(window);
            continue;
        }
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int)
{
    appInstance = instance;
    if (HandOverToFirstInstance()) return 0;
    if (!previousInstance) RegisterMainWindowClass();
    std::vector<std::string> refusedLathes;
    LathesFileOutcome lathesOutcome = LoadLathesFile(LathesFileName, LathesFileName, refusedLathes);

    // Not resizable, no maximize box; shown normally whatever the start state.
    HWND window = CreateWindowExW(0, ToWide(MainWindowClass).c_str(), ToWide(WindowTitle).c_str(),
                                  WS_SYSMENU | WS_MINIMIZEBOX,
                                  0, 0, MainWindowWidth, MainWindowHeight, nullptr, nullptr, instance, nullptr);
    FitWindowToPages(window);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    ShowRefusedLathes(window, lathesOutcome, refusedLathes);
    return RunMessageLoop(window);
}
