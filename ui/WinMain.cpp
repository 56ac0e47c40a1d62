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
// The box fits a 768-pixel screen with its closing lines and its button,
// at 144 DPI too: it lists the first refusals while they take at most
// RefusalLinesShown lines as a box wraps them (Wine wraps a box's text at
// 40 characters or more, Windows wider), then says how many more there are.
const std::size_t RefusalLinesShown = 24;
const std::size_t BoxLineCharacters = 40;

// Held by the first instance for as long as it runs. Of starts at the same
// moment only one takes it, before any window exists; the window alone
// would leave a moment between looking for it and making one.
static const char InstanceMutexName[] = "toch MinProg";
// How long a later start waits for the first one's window to appear.
enum { FirstWindowWaitMs = 10000, FirstWindowPollMs = 50 };

// The box, then the first window brought forward; false when the box could
// not be shown, as when that window went away meanwhile.
static bool PointToFirstInstance(HWND first)
{
    if (!MessageBox1251(first, SecondInstanceText, WindowTitle, MB_ICONERROR | MB_OK)) return false;
    if (!first) return true;
    if (IsIconic(first)) ShowWindow(first, SW_RESTORE);
    SetForegroundWindow(first);
    return true;
}

// A second start only points the user to the window already open, waiting
// a moment for it when the first start has not made it yet. A first start
// that ends before its window appears, or as its box would show, leaves
// this one the first; without a mutex to be had the window alone decides.
static bool HandOverToFirstInstance()
{
    HANDLE mutex = CreateMutexW(nullptr, TRUE, ToWide(InstanceMutexName).c_str());
    if (mutex && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    for (int waited = 0;; waited += FirstWindowPollMs) {
        HWND first = FindWindowW(ToWide(MainWindowClass).c_str(), ToWide(WindowTitle).c_str());
        if (first && PointToFirstInstance(first)) return true;
        if (!mutex) return false;
        if (waited >= FirstWindowWaitMs) {
            PointToFirstInstance(nullptr);
            return true;
        }
        DWORD taken = WaitForSingleObject(mutex, FirstWindowPollMs);
        if (taken == WAIT_OBJECT_0 || taken == WAIT_ABANDONED) return false;
    }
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

// "строка", "строки" or "строк" after a count, as Russian has it.
static const char* LinesWord(std::size_t count)
{
    if (count % 100 >= 11 && count % 100 <= 14) return "строк"_cp1251;
    if (count % 10 == 1) return "строка"_cp1251;
    if (count % 10 >= 2 && count % 10 <= 4) return "строки"_cp1251;
    return "строк"_cp1251;
}

// One box lists what the passport file had wrong, or why it was not read
// at all; the program goes on.
static void ShowRefusedLathes(HWND window, LathesFileOutcome outcome, const std::vector<std::string>& refusals)
{
    if (refusals.empty()) return;
    bool unread = outcome == LathesFileUnread;
    std::string text = std::string(unread ? UnreadLathesTextBefore : RefusedLathesTextBefore) + LathesFileName
                     + (unread ? UnreadLathesTextBetween : RefusedLathesTextBetween);
    std::size_t shown = 0;
    for (std::size_t lines = 0; shown < refusals.size(); ++shown) {
        lines += (refusals[shown].size() + BoxLineCharacters - 1) / BoxLineCharacters;
        if (shown > 0 && lines > RefusalLinesShown) break;
        text += refusals[shown] + "\n";
    }
    if (shown < refusals.size()) {
        std::size_t more = refusals.size() - shown;
        text += "… и ещё "_cp1251 + std::to_string(more) + " " + LinesWord(more) + "\n";
    }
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
