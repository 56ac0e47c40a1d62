/*
 * Runs a scripted user against a probe program on the headless backend and keeps a record that
 * tests read afterwards. RunProbe and RunPages first install the steps, then create their windows
 * and pump messages; a step runs when the program waits for input, and may use the window handles
 * kept in the globals here. The window and dialog procedures append what they hear to the shared
 * vectors. A run ends when a quit message arrives, and its code becomes the result.
 */
#include "LayerFixtures.h"
#include "WideTextChecks.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <memory>

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::string Program(const char8_t* text) { return headless::ToProgram(U8(text)); }

namespace {

// Keeps the windows these tests publish away from the user's own.
struct PrivateRegistry {
    // Runs during static initialisation, so the variable is set before the tests use the registry,
    // and processes they fork inherit it. mkdtemp overwrites the X's in place, hence a writable
    // array. If it fails, the environment is left as it was.
    PrivateRegistry()
    {
        static char folder[] = "/tmp/toch-layer-test-XXXXXX";
        if (mkdtemp(folder)) setenv("XDG_RUNTIME_DIR", folder, 1);
    }
} privateRegistry;

}

HWND probeWindow, probeDialog, probeBar, probePage;
std::vector<std::string> events;       // "command ID CODE", "menu ID" and "control ID CODE"
std::vector<int> boxAnswers;
std::string probeBoxText;              // the text of the box WM_APP + 2 opens
std::vector<std::string> activations;   // "active|inactive FOCUSED-ID" as the probe window hears WM_ACTIVATE

// The probe dialog's procedure: notes its commands; Go, WM_APP, WM_APP + 1
// and WM_APP + 2 open boxes, whose answers it notes.
static INT_PTR CALLBACK ProbeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        events.push_back("command " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
        // The check for BN_CLICKED keeps other notifications of the same button from opening a
        // box. MessageBoxA returns only once answered, so if a step sends WM_APP meanwhile, the
        // inner box's answer is noted before this one's.
        if (LOWORD(wParam) == IDC_GO && HIWORD(wParam) == BN_CLICKED)
            boxAnswers.push_back(MessageBoxA(dialog, Program(u8"Внешний\nвопрос").c_str(), Program(u8"Первый").c_str(), MB_ICONQUESTION | MB_YESNO));
        return 0;
    case WM_APP:
        boxAnswers.push_back(MessageBoxA(dialog, Program(u8"Внутренний").c_str(), "", MB_ICONWARNING | MB_OKCANCEL));
        return 0;
    case WM_APP + 1:
        boxAnswers.push_back(MessageBoxW(dialog, AsWide(u"Данные сохранены"), AsWide(u"Ошибка"), MB_ICONERROR | MB_OK));
        return 0;
    case WM_APP + 2:
        boxAnswers.push_back(MessageBoxA(dialog, probeBoxText.c_str(), "", MB_ICONWARNING | MB_OK));
        return 0;
    default:
        return 0;
    }
}

LRESULT CALLBACK ProbeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // For WM_COMMAND, lParam holds the control's window and is zero for a menu choice.
        if (lParam) events.push_back("control " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
        else events.push_back("menu " + std::to_string(LOWORD(wParam)));
        // Destroying the window leads through WM_DESTROY to the quit code 3, which the run
        // returns; Quit gives 0 instead, so a test can tell the two endings apart.
        if (LOWORD(wParam) == IDM_PROBE_QUIT) DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(3);
        return 0;
    case WM_ACTIVATE:
        // Focus is read before DefWindowProcA handles the message, so the ID noted is that of the
        // control focused on arrival.
        activations.push_back((LOWORD(wParam) == WA_INACTIVE ? "inactive " : "active ") + std::to_string(GetDlgCtrlID(GetFocus())));
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// A fresh headless run whose user does one step each time the program
// waits for input.
static void StartWithSteps(const std::vector<std::function<void()>>& steps)
{
    // Only these two records are cleared; activations and probeBoxText carry over from one run to
    // the next.
    events.clear();
    boxAnswers.clear();
    // std::function may copy the callback, so the queue is shared and every copy consumes the same
    // steps.
    auto queue = std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end());
    headless::Start([queue] {
        if (queue->empty()) return false;
        auto step = queue->front();
        // The step leaves the queue before it runs. One that opens a box waits for input inside
        // itself and enters this callback again, which must then find the next step, not the same
        // one.
        queue->pop_front();
        step();
        return true;
    });
}

int RunProbe(std::vector<std::function<void()>> steps)
{
    StartWithSteps(steps);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ProbeWindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName = MAKEINTRESOURCEA(IDM_PROBE);
    windowClass.lpszClassName = "Probe";
    RegisterClassA(&windowClass);
    probeWindow = CreateWindowExA(0, "Probe", "Probe", WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 680, 450, nullptr, nullptr, instance, nullptr);
    ShowWindow(probeWindow, SW_SHOWNORMAL);
    probeDialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_PROBE), probeWindow, ProbeDialogProc, 0);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0)) {
        // A true result means the message was already processed for the dialog, so dispatching it
        // again would deliver it twice.
        if (IsDialogMessageA(probeDialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

HWND Item(int id) { return GetDlgItem(probeDialog, id); }

int RunPages(std::vector<std::function<void()>> steps)
{
    StartWithSteps(steps);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ProbeWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "Probe";
    RegisterClassA(&windowClass);
    probeWindow = CreateWindowExA(0, "Probe", "Probe", WS_SYSMENU, 0, 0, 400, 300, nullptr, nullptr, instance, nullptr);
    ShowWindow(probeWindow, SW_SHOWNORMAL);
    probeBar = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_PROBE_BAR), probeWindow, ProbeDialogProc, 0);
    probePage = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_PROBE_PAGE), probeWindow, ProbeDialogProc, 0);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0)) {
        // Unlike RunProbe, this passes the outer window that holds both dialogs, not one of the
        // dialogs.
        if (IsDialogMessageA(probeWindow, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

HWND BarItem(int id) { return GetDlgItem(probeBar, id); }

void Quit() { PostQuitMessage(0); }

void WriteFile(const std::string& path, const std::string& bytes, mode_t mode)
{
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // chmod. Setting the mode afterwards lets a 0444 file be filled first and keeps the umask out
    // of the result.
    std::ofstream(path, std::ios::binary) << bytes;
    chmod(path.c_str(), mode);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    return std::string(std::istreambuf_iterator<char>(in), {});
}
