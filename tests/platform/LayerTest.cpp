// The Win32 layer's own behaviour that the calculator relies on, checked
// with a probe window and dialog of its own (probe.rc).
#include "GetDlgItemIntCases.h"
#include "Headless.h"
#include "PlatformBackend.h"
#include "WideTextChecks.h"
#include "probe.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <shellapi.h>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

namespace {

// UTF-8 text from a u8 literal, whose type says its encoding.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Windows-1251 text from a u8 literal, as the program would write it.
std::string Program(const char8_t* text) { return headless::ToProgram(U8(text)); }

// Keeps the windows these tests publish away from the user's own.
struct PrivateRegistry {
    // Runs while the globals are initialised, before main starts the first test, so each lookup
    // and each forked child uses the same private folder. The children inherit XDG_RUNTIME_DIR,
    // which is how they and the parent can find each other's windows and mutexes, and
    // RegistryEntries reads the same variable.
    PrivateRegistry()
    {
        // mkdtemp writes the real name over the six X characters in place, so this has to be a
        // writable array and not a pointer to a literal.
        static char folder[] = "/tmp/toch-layer-test-XXXXXX";
        // If the folder can't be made, the variable keeps the value it had.
        if (mkdtemp(folder)) setenv("XDG_RUNTIME_DIR", folder, 1);
    }
} privateRegistry;

// RunProbe sets the window and the dialog, RunPages the window, the bar and the page. Nothing
// resets them, so a handle means something only during the run that made it; in a run of pages
// probeDialog is still what an earlier RunProbe left there.
HWND probeWindow, probeDialog, probeBar, probePage;
// Both procedures add to this in the order the messages arrive. StartWithSteps empties it at the
// start of a run and not at the end, so a test can still read it after RunProbe or RunPages has
// returned.
std::vector<std::string> events;       // "command ID CODE", "menu ID" and "control ID CODE"
// An answer is added when its MessageBox call returns, not when the box opens, so of two nested
// boxes the inner one's answer comes first. A box ended by a quit message adds 0.
std::vector<int> boxAnswers;
// Held in Windows-1251, as it goes to MessageBoxA unchanged. A test sets it before its run, and
// StartWithSteps leaves it alone.
std::string probeBoxText;              // the text of the box WM_APP + 2 opens
// Unlike events and boxAnswers this isn't emptied by StartWithSteps, and showing the window adds
// to it too, so a test clears it in a step just before the part it wants to look at.
std::vector<std::string> activations;   // "active|inactive FOCUSED-ID" as the probe window hears WM_ACTIVATE

// Serves the probe dialog, the bar and the page alike. Commands are only noted, apart from a click
// on IDC_GO, and the WM_APP messages let a step have a box opened from the program's own message
// loop instead of from inside the step.
INT_PTR CALLBACK ProbeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // TRUE asks the dialog manager to focus the first tab stop itself. The Tab tests start
        // from that focus, and it is also why the page, created after the bar, has the focus when
        // RunPages begins its steps.
        return TRUE;
    case WM_COMMAND:
        // The low word is the control's ID and the high word its notification code, so a new
        // choice in control 203 is noted as "command 203 1". The tests compare these strings
        // literally.
        events.push_back("command " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
        // The command is noted before the box opens, and the call below runs a message loop of its
        // own. Other messages, even ones that open another box, can therefore reach this procedure
        // before it returns.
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
        // The text is read when the message is handled, so it must already be set by the time the
        // message is taken from the queue.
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
        // A nonzero lParam is the handle of the control that sent the command. Menu choices have
        // none, nor do the IDOK and IDCANCEL that the dialog keyboard sends for Enter and Escape,
        // so those two show up as "menu 1" and "menu 2".
        if (lParam) events.push_back("control " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
        else events.push_back("menu " + std::to_string(LOWORD(wParam)));
        // DestroyWindow sends WM_DESTROY before it returns, which posts the quit message with 3.
        // That exit code tells a run ended by the menu from one ended by Quit, which gives 0.
        if (LOWORD(wParam) == IDM_PROBE_QUIT) DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(3);
        return 0;
    case WM_ACTIVATE:
        // The focus is read while the message is being handled, so the noted ID shows where the
        // focus was at that moment, before any move that follows the activation.
        activations.push_back((LOWORD(wParam) == WA_INACTIVE ? "inactive " : "active ") + std::to_string(GetDlgCtrlID(GetFocus())));
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// A fresh headless run whose user does one step each time the program
// waits for input.
void StartWithSteps(const std::vector<std::function<void()>>& steps)
{
    events.clear();
    boxAnswers.clear();
    // The function given to headless::Start is used after this one has returned, so the queue is
    // held by a shared pointer, and copies of the function work on the same queue. What a step
    // captures by reference must live until the run ends.
    auto queue = std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end());
    headless::Start([queue] {
        // False says that the user has nothing more to do. A list of steps therefore ends in one
        // that quits the program, by Quit, by PostQuitMessage or by the menu's quit item.
        if (queue->empty()) return false;
        // The step is copied and removed before it runs. If it leads to a nested message loop that
        // waits for input too, that loop gets the next step and not the same one again.
        auto step = queue->front();
        queue->pop_front();
        step();
        return true;
    });
}

// Runs the probe program with steps as the user: one step each time the
// program waits for input. Returns the program's exit code.
int RunProbe(std::vector<std::function<void()>> steps)
{
    // The headless run has to be started before the class is registered and the windows are made,
    // since they belong to the layer's state of this run.
    StartWithSteps(steps);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // The zeroed structure leaves hCursor null, and the cursor test expects exactly that of this
    // window's class.
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ProbeWindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName = MAKEINTRESOURCEA(IDM_PROBE);
    windowClass.lpszClassName = "Probe";
    RegisterClassA(&windowClass);
    // The outer width of 680 leaves a client width of 674, which the dialog unit test checks.
    probeWindow = CreateWindowExA(0, "Probe", "Probe", WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 680, 450, nullptr, nullptr, instance, nullptr);
    ShowWindow(probeWindow, SW_SHOWNORMAL);
    probeDialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_PROBE), probeWindow, ProbeDialogProc, 0);
    MSG message;
    // The steps run from within this wait, or from the wait of a message box opened by a
    // dispatched message. The quit message makes GetMessageA return 0 and leaves the exit code in
    // wParam.
    while (GetMessageA(&message, nullptr, 0, 0)) {
        // The dialog keyboard sees each message first. Tab, arrows, mnemonics, Enter and Escape
        // are dealt with here, and a message it has taken must not be translated and dispatched a
        // second time.
        if (IsDialogMessageA(probeDialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

// Looks only in probeDialog, so it is for steps of RunProbe; steps of RunPages use BarItem, or
// GetDlgItem with probePage.
HWND Item(int id) { return GetDlgItem(probeDialog, id); }

// The window of pages: the bar, then the page, both WS_EX_CONTROLPARENT
// children of the probe window, whose own dialog keyboard serves them.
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
    // The order of these two calls matters to the tests: the bar is the earlier child of the
    // window, while the page, initialised last, ends up with the focus.
    probeBar = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_PROBE_BAR), probeWindow, ProbeDialogProc, 0);
    probePage = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_PROBE_PAGE), probeWindow, ProbeDialogProc, 0);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0)) {
        // The window passed here is the parent and not one of the two dialogs. That is what lets
        // Tab and mnemonics cross from the page to the bar; passing probeBar or probePage would
        // confine the keyboard to that dialog.
        if (IsDialogMessageA(probeWindow, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

HWND BarItem(int id) { return GetDlgItem(probeBar, id); }

// What the page's controls tell it of the focus.
bool PageNotification(const std::string& event) { return event.rfind("command 60", 0) == 0; }

// The focused control's id and the bar's default push buttons.
std::string FocusAndDefaults()
{
    // Gives, for example, "501 default 501" when the focused button is also the default one, and
    // just "601" when no bar button is the default. Each default button is added, so two at once
    // would show up as two and fail the comparison.
    std::string shown = std::to_string(GetDlgCtrlID(GetFocus()));
    for (int id : {IDC_BAR_NEXT, IDC_BAR_BACK, IDC_BAR_HELP, IDC_BAR_DONE})
        if ((GetWindowLongA(BarItem(id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) shown += " default " + std::to_string(id);
    return shown;
}

// Only posts the quit message: the rest of the step still runs, and the program's loop ends when
// it next asks for a message.
void Quit() { PostQuitMessage(0); }

// Makes a whole probe run for each list. The texts go in as Windows-1251 and come back as UTF-8 in
// the order the combo box holds them. Capturing by reference works because RunProbe returns only
// when the run is over.
std::vector<std::string> Sorted(const std::vector<std::string>& added)
{
    std::vector<std::string> shown;
    RunProbe({[&] {
        // The template may not be relied on to leave the list empty, so whatever it holds is
        // dropped before the test's texts go in.
        SendMessageA(Item(IDC_LIST), CB_RESETCONTENT, 0, 0);
        for (const std::string& text : added) SendMessageA(Item(IDC_LIST), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(headless::ToProgram(text).c_str()));
        shown = headless::Items(Item(IDC_LIST));
        Quit();
    }});
    return shown;
}

TEST(ComboBox, SortsAsWindowsSortsCyrillicAndDigits)
{
    struct Case {
        std::vector<std::string> added, shown;
    };
    // Digits are compared one character at a time and not as numbers: "Т15К6" and "Т30К4" come
    // before "Т5К10", and "12.5" before "2.5". The last case mixes kinds of characters and expects
    // the blank first, then the digit, the Latin letters and the Cyrillic one.
    const Case cases[] = {
        {{U8(u8"проходной"), U8(u8"подрезной"), U8(u8"расточной"), U8(u8"отрезной"), U8(u8"прорезной")},
         {U8(u8"отрезной"), U8(u8"подрезной"), U8(u8"прорезной"), U8(u8"проходной"), U8(u8"расточной")}},
        {{U8(u8"Р6М5"), U8(u8"Р18"), U8(u8"ВК3"), U8(u8"ВК4"), U8(u8"ВК6"), U8(u8"ВК8")},
         {U8(u8"ВК3"), U8(u8"ВК4"), U8(u8"ВК6"), U8(u8"ВК8"), U8(u8"Р18"), U8(u8"Р6М5")}},
        {{U8(u8"Т5К10"), U8(u8"Т15К6"), U8(u8"Т30К4"), U8(u8"Р6М5"), U8(u8"Р18")},
         {U8(u8"Р18"), U8(u8"Р6М5"), U8(u8"Т15К6"), U8(u8"Т30К4"), U8(u8"Т5К10")}},
        {{U8(u8"16К20"), U8(u8"16Б16П"), U8(u8"1Г340")}, {U8(u8"16Б16П"), U8(u8"16К20"), U8(u8"1Г340")}},
        {{"0.63", "1.25", "2.5", "3.2", "6.3", "12.5"}, {"0.63", "1.25", "12.5", "2.5", "3.2", "6.3"}},
        {{U8(u8"прокат"), U8(u8"поковка"), U8(u8"нормальная отливка")}, {U8(u8"нормальная отливка"), U8(u8"поковка"), U8(u8"прокат")}},
        {{"b", U8(u8"а"), "A", "1", " x"}, {" x", "1", "A", "b", U8(u8"а")}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sorted(c.added), c.shown);
}

TEST(ComboBox, WithoutSortKeepsTheOrderOfAdding)
{
    RunProbe({[] {
        // The same calls as in Sorted, but to a combo box without the sorting style: "c", "a", "b"
        // must stay as they were added, so sorting has to depend on the style and not on the
        // message.
        for (const char* text : {"c", "a", "b"}) SendMessageA(Item(IDC_UNSORTED), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(headless::Items(Item(IDC_UNSORTED)), (std::vector<std::string>{"c", "a", "b"}));
        Quit();
    }});
}

TEST(ComboBox, DropsToTheHeightOfItsTemplate)
{
    RunProbe({[] {
        RECT field, dropped;
        GetWindowRect(Item(IDC_LIST), &field);
        // The dropped rectangle covers the selection field and the list below it, so it shares the
        // field's left, top and right edges and differs only at the bottom. Both rectangles are in
        // screen coordinates and can be compared directly.
        ASSERT_TRUE(SendMessageA(Item(IDC_LIST), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)));
        EXPECT_EQ(field.bottom - field.top, 21);       // the selection field at the dialog font
        EXPECT_EQ(dropped.left, field.left);
        EXPECT_EQ(dropped.top, field.top);
        EXPECT_EQ(dropped.right, field.right);
        EXPECT_EQ(dropped.bottom - dropped.top, 81);   // 50 units at 13 pixels per 8 units, rounded
        Quit();
    }});
}

TEST(ComboBox, DropsAsWideAsAskedButNoNarrowerThanItself)
{
    RunProbe({[] {
        HWND list = Item(IDC_LIST);
        RECT field;
        GetWindowRect(list, &field);
        // The control's own width is the floor for the dropped width. Asking for 10 gives back
        // this width and asking for 300 gives 300, as the set message answers with the width now
        // in force and not with the one asked for.
        LRESULT own = field.right - field.left;
        EXPECT_EQ(SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0), own);
        EXPECT_EQ(SendMessageA(list, CB_SETDROPPEDWIDTH, 10, 0), own);
        EXPECT_EQ(SendMessageA(list, CB_SETDROPPEDWIDTH, 300, 0), 300);
        EXPECT_EQ(SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0), 300);
        GetWindowRect(list, &field);
        EXPECT_EQ(field.right - field.left, own);      // the closed list keeps its size
        Quit();
    }});
}

TEST(ComboBox, UserChoiceSelectsNotifiesAndIsTheText)
{
    RunProbe({[] {
                  for (const char* text : {"b", "a"}) SendMessageA(Item(IDC_LIST), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
                  // The buffer starts as "x" so that an empty result proves the call wrote to it.
                  // With texts in the list but none chosen, the control's text is empty.
                  char text[8] = "x";
                  EXPECT_EQ(GetDlgItemTextA(probeDialog, IDC_LIST, text, sizeof text), 0u);
                  EXPECT_STREQ(text, "");
                  EXPECT_TRUE(headless::Choose(Item(IDC_LIST), "b"));
                  // The user can choose only what is in the list; a text that isn't there is
                  // refused.
                  EXPECT_FALSE(headless::Choose(Item(IDC_LIST), "c"));
              },
              [] {
                  // "b" was added first but stands at index 1, because this list sorts and "a"
                  // goes before it.
                  EXPECT_EQ(SendMessageA(Item(IDC_LIST), CB_GETCURSEL, 0, 0), 1);
                  EXPECT_EQ(headless::Text(Item(IDC_LIST)), "b");
                  EXPECT_NE(std::find(events.begin(), events.end(), "command 203 1"), events.end());   // CBN_SELCHANGE
                  // Emptying the list must take the selection and the shown text with it, or the
                  // program would read back a choice that no longer exists.
                  SendMessageA(Item(IDC_LIST), CB_RESETCONTENT, 0, 0);
                  EXPECT_EQ(SendMessageA(Item(IDC_LIST), CB_GETCURSEL, 0, 0), CB_ERR);
                  EXPECT_EQ(headless::Text(Item(IDC_LIST)), "");
                  // A disabled list still takes new texts from the program, but the user can't
                  // choose from it.
                  EnableWindow(Item(IDC_LIST), FALSE);
                  SendMessageA(Item(IDC_LIST), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
                  EXPECT_FALSE(headless::Choose(Item(IDC_LIST), "a"));
                  Quit();
              }});
}

TEST(DialogItemText, IsCutToTheBufferAndCounted)
{
    RunProbe({[] {
        SetDlgItemTextA(probeDialog, IDC_NAME, "123.4567");
        struct Case {
            int size;
            UINT copied;
            const char* text;
        };
        // The size counts the terminating zero and the returned number doesn't: with size 8 only
        // seven characters fit, "123.456", and with size 1 just the zero, so nothing is copied and
        // the text is empty.
        const Case cases[] = {{9, 8, "123.4567"}, {8, 7, "123.456"}, {4, 3, "123"}, {1, 0, ""}, {100, 8, "123.4567"}};
        for (const Case& c : cases) {
            char buffer[100];
            // Filled with 'z' so that a missing terminating zero would leave extra characters
            // behind and fail the comparison.
            std::memset(buffer, 'z', sizeof buffer);
            EXPECT_EQ(GetDlgItemTextA(probeDialog, IDC_NAME, buffer, c.size), c.copied) << c.size;
            EXPECT_STREQ(buffer, c.text) << c.size;
        }
        char missing[4] = "abc";
        // No control has the ID 9999. The call returns 0 and still writes an empty text, so a
        // caller never goes on with what was in its buffer before.
        EXPECT_EQ(GetDlgItemTextA(probeDialog, 9999, missing, 4), 0u);
        EXPECT_STREQ(missing, "");
        Quit();
    }});
}

// The same table runs against Wine (GetDlgItemIntProbe.cpp).
TEST(DialogItemInt, ReadsAsWineReads)
{
    RunProbe({[] {
        for (const GetDlgItemIntCase& c : getDlgItemIntCases) {
            SetDlgItemTextA(probeDialog, IDC_NAME, c.text);
            // 2 is neither TRUE nor FALSE, so the check below fails if the call leaves the
            // variable as it was.
            BOOL translated = 2;
            EXPECT_EQ(GetDlgItemInt(probeDialog, IDC_NAME, &translated, c.isSigned), c.value) << c.text << " signed " << c.isSigned;
            EXPECT_EQ(translated, c.translated) << c.text << " signed " << c.isSigned;
        }
        SetDlgItemTextA(probeDialog, IDC_NAME, "12");
        // The pointer for the success flag may be null; the value comes back all the same.
        EXPECT_EQ(GetDlgItemInt(probeDialog, IDC_NAME, nullptr, TRUE), 12u);
        BOOL translated = 2;
        // A missing control counts as a failed translation: the value is 0 and the flag FALSE,
        // which is the only thing that tells it from a real "0".
        EXPECT_EQ(GetDlgItemInt(probeDialog, 9999, &translated, TRUE), 0u);
        EXPECT_EQ(translated, FALSE);
        Quit();
    }});
}

// The same checks run under Wine with an English locale (WideTextProbe.cpp).
TEST(WideText, ConvertsAndKeepsTextsAsWineDoes)
{
    RunProbe({[] {
        // The shared function returns one text for each difference it meets. An empty list is a
        // pass, and each text becomes a failure of its own, so one run shows all differences.
        for (const std::string& mismatch : WideTextMismatches(probeDialog, IDC_NAME, IDC_LIST, probeWindow))
            ADD_FAILURE() << mismatch;
        Quit();
    }});
}

// Behind the W calls the layer keeps its Windows-1251 texts: what a W call
// set reads back through the A calls and the backend, and the other way.
TEST(WideText, MeetsTheLayersWindows1251Texts)
{
    RunProbe({[] {
        SetDlgItemTextW(probeDialog, IDC_NAME, AsWide(u"Ввод данных"));
        EXPECT_EQ(headless::Text(Item(IDC_NAME)), U8(u8"Ввод данных"));
        char narrow[32] = {};
        GetDlgItemTextA(probeDialog, IDC_NAME, narrow, sizeof narrow);
        EXPECT_EQ(std::string(narrow), Program(u8"Ввод данных"));
        SetDlgItemTextA(probeDialog, IDC_NAME, Program(u8"Результаты").c_str());
        WCHAR wide[32] = {};
        GetDlgItemTextW(probeDialog, IDC_NAME, wide, 32);
        EXPECT_TRUE(std::basic_string<WCHAR>(wide) == AsWide(u"Результаты"));
        // Sent as UTF-16 through the W call, the text must arrive in the list as the same
        // Windows-1251 text that an A call would add, and headless::Items shows it as UTF-8.
        SendDlgItemMessageW(probeDialog, IDC_LIST, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(AsWide(u"прокат")));
        EXPECT_EQ(headless::Items(Item(IDC_LIST)), (std::vector<std::string>{U8(u8"прокат")}));
        EXPECT_EQ(GetACP(), 1251u);
        Quit();
    }});
}

TEST(WideText, MessageBoxesShowTheirUtf16Texts)
{
    RunProbe({[] {
                  // Posted and not sent: a sent message would open the box inside this step and
                  // hold the step up until the box closed. Posting lets the step return, and the
                  // box's own loop then runs the next one.
                  PostMessageA(probeDialog, WM_APP + 1, 0, 0);
              },
              [] {
                  // This step runs while the box waits for its answer. The answer reaches
                  // boxAnswers only after the box has returned, so it is checked in the step
                  // after.
                  EXPECT_EQ(headless::BoxOf(headless::OpenBox()).caption, U8(u8"Ошибка"));
                  EXPECT_EQ(headless::BoxOf(headless::OpenBox()).text, U8(u8"Данные сохранены"));
                  EXPECT_TRUE(headless::AnswerBox(IDOK));
              },
              [] {
                  EXPECT_EQ(boxAnswers, (std::vector<int>{IDOK}));
                  Quit();
              }});
}

// With a limit of 3, typing "1a-2345" takes '1', refuses 'a' and '-' with a beep each, takes '2'
// and '3', and then stops '4' and '5' at the limit. The limit is reported by EN_MAXTEXT and not by
// a beep, so there are two beeps in all.
TEST(Edit, NumberStyleRefusesNonDigitsAndLimitStopsTyping)
{
    RunProbe({[] {
                  SendMessageA(Item(IDC_COUNT), EM_LIMITTEXT, 3, 0);
                  EXPECT_TRUE(headless::Type(Item(IDC_COUNT), "1a-2345"));
                  EXPECT_TRUE(headless::Type(Item(IDC_NAME), U8(u8"Дом 1")));
              },
              [] {
                  EXPECT_EQ(headless::Text(Item(IDC_COUNT)), "123");
                  EXPECT_EQ(headless::Text(Item(IDC_NAME)), U8(u8"Дом 1"));
                  EXPECT_EQ(headless::Beeps().size(), 2u);        // 'a' and '-'
                  EXPECT_NE(std::find(events.begin(), events.end(), "command 202 768"), events.end());   // EN_CHANGE
                  EXPECT_NE(std::find(events.begin(), events.end(), "command 202 1281"), events.end());  // EN_MAXTEXT
                  SetDlgItemTextA(probeDialog, IDC_COUNT, "abcdef");        // the program itself is not limited
                  EXPECT_EQ(headless::Text(Item(IDC_COUNT)), "abcdef");
                  // Typing an empty text empties the field, so headless::Type replaces what is
                  // there and doesn't add to it.
                  EXPECT_TRUE(headless::Type(Item(IDC_COUNT), ""));
              },
              [] {
                  EXPECT_EQ(headless::Text(Item(IDC_COUNT)), "");
                  Quit();
              }});
}

// The selection as EM_GETSEL tells it: its first and its end character.
using EditSelection = std::pair<DWORD, DWORD>;
// EM_GETSEL writes both ends through the pointers. The smaller one comes first whichever way the
// selection was made, so the result doesn't tell at which end the caret is; equal numbers are a
// caret with nothing selected.
EditSelection Selected(HWND edit)
{
    DWORD from = 0, to = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    return {from, to};
}

// Reads straight from the backend, past the edit control, and converts to UTF-8. Primary is the
// X11 selection that selecting text fills by itself, and Clipboard the one that copy and cut fill.
std::string Clipboard(platform::Selection which = platform::Selection::Clipboard)
{
    return headless::FromProgram(platform::CurrentBackend().SelectionText(which));
}

// Puts a text there as if another program had copied it, without any window or edit control taking
// part.
void PutOnClipboard(const std::string& text) { platform::CurrentBackend().SetSelectionText(platform::Selection::Clipboard, headless::ToProgram(text)); }

// The mouse at character n (the headless layer counts 6 pixels a character).
LPARAM AtCharacter(int n) { return MAKELPARAM(n * 6, 7); }

// Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V as TranslateMessage makes them.
enum : WPARAM { CtrlA = 0x01, CtrlC = 0x03, CtrlV = 0x16, CtrlX = 0x18 };

// Keys pressed in one step are checked in the next, after the program's loop has handled them. The
// anchor stays where the caret was when Shift was first used, and only the other end moves, so
// Shift+Home from the anchor at 0 leaves an empty selection there.
TEST(Edit, ShiftWithArrowsHomeAndEndSelectsFromTheAnchor)
{
    HWND name = nullptr;
    RunProbe({[&] {
                  name = Item(IDC_NAME);
                  EXPECT_TRUE(headless::Type(name, "12345"));
              },
              [&] {
                  headless::PressKey(VK_HOME);
                  headless::PressKey(VK_RIGHT, true);
                  headless::PressKey(VK_RIGHT, true);
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(0, 2));
                  EXPECT_EQ(Clipboard(platform::Selection::Primary), "12");
                  headless::PressKey(VK_END, true);
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(0, 5));
                  headless::PressKey(VK_LEFT, true);
                  headless::PressKey(VK_HOME, true);
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(0, 0));   // back at the anchor
                  headless::PressKey(VK_END);
                  // From the end, at 5, two steps left with Shift select 3 to 5 with the caret at
                  // 3. Left without Shift then moves on from the caret to 2 and drops the
                  // selection; it doesn't stop at the selection's left edge.
                  headless::PressKey(VK_LEFT, true);
                  headless::PressKey(VK_LEFT, true);
                  headless::PressKey(VK_LEFT);                           // without Shift both move
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(2, 2));
                  PostMessageA(name, WM_CHAR, CtrlA, 0);
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(0, 5));
                  Quit();
              }});
}

// The characters of "10 мм  abc" are numbered from 0: the two letters of "мм" are 3 and 4, the
// blanks after them 5 and 6, and "abc" is 7 to 9. The text has 10 characters, so 10 is the place
// after the last one.
TEST(Edit, TheMouseSelectsByDragShiftClickAndDoubleClick)
{
    HWND name = nullptr;
    RunProbe({[&] {
                  name = Item(IDC_NAME);
                  SetDlgItemTextA(probeDialog, IDC_NAME, Program(u8"10 мм  abc").c_str());
                  PostMessageA(name, WM_LBUTTONDOWN, MK_LBUTTON, AtCharacter(1));
                  PostMessageA(name, WM_MOUSEMOVE, MK_LBUTTON, AtCharacter(3));
                  // A place left of the field counts as character 0, so the drag that began at 1
                  // selects 0 to 1.
                  PostMessageA(name, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-20, 7));   // out to the left
                  PostMessageA(name, WM_LBUTTONUP, 0, MAKELPARAM(-20, 7));
                  // The message claims a held button, but the button went up before it. The edit
                  // must go by its own record of the drag, or the selection would grow to 4.
                  PostMessageA(name, WM_MOUSEMOVE, MK_LBUTTON, AtCharacter(4));      // not held any more
              },
              [&] {
                  EXPECT_EQ(GetFocus(), name);
                  EXPECT_EQ(Selected(name), EditSelection(0, 1));
                  EXPECT_EQ(Clipboard(platform::Selection::Primary), "1");
                  // Shift with a click extends from the anchor of the earlier drag, character 1,
                  // and not from where the selection ended, so the result is 1 to 4.
                  PostMessageA(name, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, AtCharacter(4));
                  PostMessageA(name, WM_LBUTTONUP, 0, AtCharacter(4));
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(1, 4));
                  EXPECT_EQ(Clipboard(platform::Selection::Primary), U8(u8"0 м"));
                  PostMessageA(name, WM_LBUTTONDBLCLK, MK_LBUTTON, AtCharacter(4));
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(3, 5));   // the word "мм"
                  // A double click on blanks takes the whole run of blanks, 5 to 7, and nothing of
                  // the words on either side.
                  PostMessageA(name, WM_LBUTTONDBLCLK, MK_LBUTTON, AtCharacter(6));
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(5, 7));   // the blanks after it
                  PostMessageA(name, WM_LBUTTONDBLCLK, MK_LBUTTON, AtCharacter(10));
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(7, 10));  // at the end, the last word
                  Quit();
              }});
}

// Follows one text through all the editing commands: copying 1 to 4 of "12345" gives "234",
// cutting the first two leaves "345", and pasting "12" at the end gives "34512" with the caret
// after it, at 5.
TEST(Edit, CopyCutPasteAndClearThroughTheClipboard)
{
    HWND name = nullptr;
    RunProbe({[&] {
                  name = Item(IDC_NAME);
                  SetDlgItemTextA(probeDialog, IDC_NAME, "12345");
                  SendMessageA(name, EM_SETSEL, 1, 4);
                  PostMessageA(name, WM_CHAR, CtrlC, 0);
              },
              [&] {
                  EXPECT_EQ(Clipboard(), "234");
                  EXPECT_EQ(headless::Text(name), "12345");
                  SendMessageA(name, EM_SETSEL, 2, 2);
                  SendMessageA(name, WM_COPY, 0, 0);          // nothing selected: the clipboard keeps its text
                  EXPECT_EQ(Clipboard(), "234");
                  SendMessageA(name, EM_SETSEL, 0, 2);
                  PostMessageA(name, WM_CHAR, CtrlX, 0);
              },
              [&] {
                  EXPECT_EQ(headless::Text(name), "345");
                  EXPECT_EQ(Clipboard(), "12");
                  SendMessageA(name, EM_SETSEL, 3, 3);
                  PostMessageA(name, WM_CHAR, CtrlV, 0);
              },
              [&] {
                  EXPECT_EQ(headless::Text(name), "34512");
                  EXPECT_EQ(Selected(name), EditSelection(5, 5));
                  PutOnClipboard(U8(u8"Дом 7\r\nвторая строка"));
                  // From 0 to -1 selects the whole text, so the paste below replaces it and
                  // doesn't add to it.
                  SendMessageA(name, EM_SETSEL, 0, -1);
                  SendMessageA(name, WM_PASTE, 0, 0);         // a single-line edit takes the first line
                  EXPECT_EQ(headless::Text(name), U8(u8"Дом 7"));
                  SendMessageA(name, EM_SETSEL, 0, 4);
                  // Clearing deletes the selection without copying it, so the clipboard must still
                  // hold both lines put there before.
                  SendMessageA(name, WM_CLEAR, 0, 0);
                  EXPECT_EQ(headless::Text(name), "7");
                  EXPECT_EQ(Clipboard(), U8(u8"Дом 7\r\nвторая строка"));
                  Quit();
              }});
}

// As under Windows and Wine: the limit holds for pasted text, the number
// style only for typed characters (the program's own check catches the
// rest).
TEST(Edit, PasteObeysTheLimitButNotTheNumberStyle)
{
    HWND count = nullptr;
    RunProbe({[&] {
                  count = Item(IDC_COUNT);
                  SendMessageA(count, EM_LIMITTEXT, 4, 0);
                  SetDlgItemTextA(probeDialog, IDC_COUNT, "1");
                  // The limit of 4 leaves room for three characters after "1". Of "2a-345" the
                  // field takes "2a-", letters and all, and reports EN_MAXTEXT for the rest
                  // without a beep.
                  PutOnClipboard("2a-345");
                  SetFocus(count);
                  PostMessageA(count, WM_CHAR, CtrlV, 0);
              },
              [&] {
                  EXPECT_EQ(headless::Text(count), "12a-");
                  EXPECT_NE(std::find(events.begin(), events.end(), "command 202 1281"), events.end());  // EN_MAXTEXT
                  EXPECT_TRUE(headless::Beeps().empty());
                  // Selecting characters 1 to 3 of "12a-" marks "2a". The pasted "x" takes their
                  // place and leaves "1x-", one short of the limit, so the 'b' that follows is
                  // refused by the number style and not by the limit.
                  SendMessageA(count, EM_SETSEL, 1, 3);
                  PutOnClipboard("x");
                  PostMessageA(count, WM_CHAR, CtrlV, 0);       // in place of the selection, room enough
                  PostMessageA(count, WM_CHAR, 'b', 0);
              },
              [&] {
                  EXPECT_EQ(headless::Text(count), "1x-");
                  EXPECT_EQ(headless::Beeps().size(), 1u);      // the typed 'b'
                  Quit();
              }});
}

TEST(Edit, TheMiddleButtonPastesThePrimarySelectionWhereItPoints)
{
    HWND name = nullptr;
    RunProbe({[&] {
                  name = Item(IDC_NAME);
                  SetDlgItemTextA(probeDialog, IDC_COUNT, "12345");
                  SendMessageA(Item(IDC_COUNT), EM_SETSEL, 1, 3);      // selecting makes the primary selection
                  SetDlgItemTextA(probeDialog, IDC_NAME, "ab");
                  PutOnClipboard("clipboard");
                  // The message carries the character to paste at, here 1, so "23" lands between
                  // 'a' and 'b'. The field takes the focus with its caret after the pasted text,
                  // at 3, and the clipboard proper isn't touched.
                  PostMessageA(name, platform::PastePrimaryMessage, 1, 0);
              },
              [&] {
                  EXPECT_EQ(headless::Text(name), "a23b");
                  EXPECT_EQ(GetFocus(), name);
                  EXPECT_EQ(Selected(name), EditSelection(3, 3));
                  EXPECT_EQ(Clipboard(), "clipboard");
                  Quit();
              }});
}

// Checking a button in one group must clear only the others of that group. The buttons checked at
// the start by CheckDlgButton, one in each group, show whether a click in the first group reaches
// over into the second.
TEST(RadioButtons, GroupsRunFromOneGroupStyleToTheNext)
{
    RunProbe({[] {
                  CheckDlgButton(probeDialog, IDC_FIRST_A, BST_CHECKED);
                  CheckDlgButton(probeDialog, IDC_SECOND_A, BST_CHECKED);
                  EXPECT_TRUE(headless::Click(Item(IDC_FIRST_C)));
              },
              [] {
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_A), 0u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_C), 1u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_SECOND_A), 1u);
                  EXPECT_NE(std::find(events.begin(), events.end(), "command 213 0"), events.end());
                  // Emptied so that the exact comparison in the next step covers just the two
                  // clicks below. It also proves that neither click sends any further
                  // notification.
                  events.clear();
                  EXPECT_TRUE(headless::Click(Item(IDC_FIRST_C)));   // clicking the checked one notifies again
                  EXPECT_TRUE(headless::Click(Item(IDC_SECOND_B)));
              },
              [] {
                  EXPECT_EQ(events, (std::vector<std::string>{"command 213 0", "command 222 0"}));
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_C), 1u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_SECOND_A), 0u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_SECOND_B), 1u);
                  // A hidden button can't be clicked by the user, whatever its place in the group.
                  ShowWindow(Item(IDC_FIRST_B), SW_HIDE);
                  EXPECT_FALSE(headless::Click(Item(IDC_FIRST_B)));
                  Quit();
              }});
}

TEST(RadioButtons, TheCheckedButtonIsTheTabStopOfItsGroup)
{
    // Reads the style afresh each time, as the layer changes WS_TABSTOP while the program runs:
    // checking a button sets it and unchecking clears it. Tab thus enters a group at its checked
    // button.
    auto tabStop = [](int id) { return (GetWindowLongA(Item(id), GWL_STYLE) & WS_TABSTOP) != 0; };
    RunProbe({[&] {
                  EXPECT_FALSE(tabStop(IDC_FIRST_B));
                  CheckDlgButton(probeDialog, IDC_FIRST_B, BST_CHECKED);
                  EXPECT_TRUE(tabStop(IDC_FIRST_B));
                  EXPECT_TRUE(headless::Click(Item(IDC_FIRST_C)));
              },
              [&] {
                  EXPECT_FALSE(tabStop(IDC_FIRST_B));
                  EXPECT_TRUE(tabStop(IDC_FIRST_C));
                  // With its last checked button unchecked, the group keeps no tab stop on that
                  // button, even though a click had put it there.
                  CheckDlgButton(probeDialog, IDC_FIRST_C, BST_UNCHECKED);
                  EXPECT_FALSE(tabStop(IDC_FIRST_C));
                  Quit();
              }});
}

TEST(DialogKeyboard, TabVisitsTabStopsInTemplateOrder)
{
    std::vector<int> visited;
    auto record = [&] { visited.push_back(GetDlgCtrlID(GetFocus())); };
    std::vector<std::function<void()>> steps{[&] {
        record();                                     // WM_INITDIALOG's TRUE focused the first tab stop
        // Disabled before the first Tab, so that it must be passed over on the way round.
        EnableWindow(Item(IDC_LATER), FALSE);
        headless::PressKey(VK_TAB);
    }};
    // Each of these steps notes where the last Tab led and presses it again. With the first step,
    // the one that presses Shift+Tab and the last one that only notes, there are eight entries, as
    // many as the expected list has.
    for (int i = 0; i < 5; ++i) steps.push_back([&] { record(); headless::PressKey(VK_TAB); });
    steps.push_back([&] { record(); headless::PressKey(VK_TAB, true); });
    steps.push_back([&] { record(); Quit(); });
    RunProbe(steps);
    // Radio buttons given a style of their own are no tab stops (the second
    // group's last one keeps the statement's default); a disabled button is
    // skipped; the order wraps round, and Shift+Tab goes back.
    EXPECT_EQ(visited, (std::vector<int>{IDC_NAME, IDC_COUNT, IDC_LIST, IDC_SECOND_B, IDC_GO, IDC_UNSORTED, IDC_NAME, IDC_UNSORTED}));
}

// Down goes from the first button to the second, then to the third and round to the first again,
// and Up from the first goes to the third. The arrows check the button they reach, and they stay
// inside the group: the second group's first button stays unchecked.
TEST(DialogKeyboard, ArrowsMoveWithinARadioGroupAndCheck)
{
    RunProbe({[] {
                  CheckDlgButton(probeDialog, IDC_FIRST_A, BST_CHECKED);
                  SetFocus(Item(IDC_FIRST_A));
                  headless::PressKey(VK_DOWN);
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_FIRST_B));
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_B), 1u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_A), 0u);
                  headless::PressKey(VK_DOWN);
                  headless::PressKey(VK_DOWN);     // wraps to the group's first button
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_FIRST_A));
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_A), 1u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_SECOND_A), 0u);
                  headless::PressKey(VK_UP);
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_FIRST_C));
                  SetFocus(Item(IDC_NAME));
                  headless::PressKey(VK_DOWN);     // an edit keeps its arrows
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_NAME));
                  Quit();
              }});
}

TEST(DialogKeyboard, MnemonicsFocusTheLabelledControlOrPressTheButton)
{
    RunProbe({[] {
                  // The focus starts on another control, so a mnemonic that did nothing would
                  // show. The pressed letter is lower case and the label's is a capital, so case
                  // must not matter; a label can't take the focus itself, so the control after it
                  // does.
                  SetFocus(Item(IDC_LIST));
                  headless::PressAltKey(U8(u8"и"));    // "&Имя:" labels the edit after it
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_NAME));
                  headless::PressAltKey(U8(u8"П"));    // "&Пуск"
              },
              [] {
                  // The mnemonic clicked the button, whose command opened the question box, so
                  // this step already runs inside the box's loop.
                  ASSERT_NE(headless::OpenBox(), nullptr);
                  EXPECT_TRUE(headless::AnswerBox(IDNO));
              },
              [] {
                  EXPECT_EQ(boxAnswers, (std::vector<int>{IDNO}));
                  Quit();
              }});
}

// What Wine does with a window of two WS_EX_CONTROLPARENT dialogs whose
// own dialog keyboard is the window's: Tab walks both, skipping what is
// disabled; a push button that Tab lands on becomes the one default button.
TEST(DialogKeyboard, TabWalksTheControlsOfEveryPageOfAWindow)
{
    // The walk starts on the page, goes on to the bar and wraps round to the page. A default
    // button shows only while the focus is on the bar: back on 601 none is listed, so leaving a
    // push button must take its default mark away.
    std::vector<std::string> seen;
    auto record = [&] { seen.push_back(FocusAndDefaults()); };
    std::vector<std::function<void()>> steps{[&] {
        record();                          // the page came last and took the focus
        headless::PressKey(VK_TAB);
    }};
    // Nine entries come of this: one from the first step, five from the loop, two from the steps
    // with Shift+Tab, which go back over 601 to 504 and 503, and one from the last step.
    for (int i = 0; i < 5; ++i) steps.push_back([&] { record(); headless::PressKey(VK_TAB); });
    steps.push_back([&] { record(); headless::PressKey(VK_TAB, true); });
    steps.push_back([&] { record(); headless::PressKey(VK_TAB, true); });
    steps.push_back([&] { record(); Quit(); });
    RunPages(steps);
    EXPECT_EQ(seen, (std::vector<std::string>{"601", "602", "604", "501 default 501", "503 default 503", "504 default 504",
                                              "601", "504 default 504", "503 default 503"}));
}

// Enter presses the focused default push button by sending its command to
// the window whose keyboard it is; a button focused otherwise is no
// default one, and Enter then sends IDOK. Escape sends IDCANCEL.
TEST(DialogKeyboard, EnterSendsTheFocusedDefaultButtonsCommandToTheWindow)
{
    RunPages({[] {
                  // The page's last tab stop; Tab from here moves to the bar's first button, and
                  // arriving by Tab is what makes that button the default one.
                  SetFocus(GetDlgItem(probePage, IDC_PAGE_SECOND));
                  headless::PressKey(VK_TAB);
              },
              [] {
                  EXPECT_EQ(FocusAndDefaults(), "501 default 501");
                  headless::PressKey(VK_RETURN);
              },
              [] {
                  // SetFocus gives this button the focus without making it the default. Enter
                  // therefore sends IDOK, 1, and not the button's own ID, 503.
                  SetFocus(BarItem(IDC_BAR_HELP));
                  headless::PressKey(VK_RETURN);
                  headless::PressKey(VK_ESCAPE);
              },
              [] {
                  // Focus moves on the page add notifications of its own controls, which say
                  // nothing about Enter or Escape, so they are taken out before the exact
                  // comparison.
                  std::erase_if(events, PageNotification);
                  EXPECT_EQ(events, (std::vector<std::string>{"control 501 0", "menu 1", "menu 2"}));
                  Quit();
              }});
}

// WM_NEXTDLGCTL moves a dialog's focus and its default button; Alt with a
// letter clicks the button of that mnemonic wherever it is under the
// window, and the button takes the focus; a label's mnemonic moves
// nothing, as the window is no dialog.
TEST(DialogKeyboard, MnemonicsReachEveryPageOfAWindow)
{
    RunPages({[] {
                  // With TRUE as the last argument, wParam is the handle of the control to go to;
                  // with FALSE it is a direction, where 0 means the next tab stop, so the third
                  // call goes from 503 to 504. The message is sent and not posted, so each result
                  // can be checked at once.
                  SendMessageA(probeBar, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(BarItem(IDC_BAR_DONE)), TRUE);
                  EXPECT_EQ(FocusAndDefaults(), "504 default 504");
                  SendMessageA(probeBar, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(BarItem(IDC_BAR_HELP)), TRUE);
                  EXPECT_EQ(FocusAndDefaults(), "503 default 503");
                  SendMessageA(probeBar, WM_NEXTDLGCTL, 0, FALSE);
                  EXPECT_EQ(FocusAndDefaults(), "504 default 504");
                  SetFocus(GetDlgItem(probePage, IDC_PAGE_FIRST));
                  headless::PressAltKey(U8(u8"а"));   // "Д&алее >>"; "<< Н&азад" is disabled
              },
              [] {
                  // The clicked button has the focus, but the default mark stays on 504, where
                  // WM_NEXTDLGCTL had put it: a mnemonic moves the one and not the other.
                  EXPECT_EQ(FocusAndDefaults(), "501 default 504");
                  headless::PressAltKey(U8(u8"И"));   // "&Имя:"
              },
              [] {
                  EXPECT_EQ(FocusAndDefaults(), "501 default 504");
                  std::erase_if(events, PageNotification);
                  // The click is reported to the bar's own procedure, hence "command", while Enter
                  // in the test before reports to the window, hence "control".
                  EXPECT_EQ(events, (std::vector<std::string>{"command 501 0"}));
                  Quit();
              }});
}

// A closed box leaves the focus on its owner's window, which took it back
// when it was enabled again.
TEST(MessageBoxes, LeaveTheFocusOnTheirOwnersWindow)
{
    RunPages({[] {
                  SetFocus(BarItem(IDC_BAR_HELP));
                  PostMessageA(probeBar, WM_APP, 0, 0);   // a box owned by the bar
              },
              [] {
                  EXPECT_NE(GetFocus(), BarItem(IDC_BAR_HELP));
                  EXPECT_TRUE(headless::AnswerBox(IDOK));
              },
              [] {
                  // The focus comes back to the top-level window itself, not to the button in the
                  // bar that had it before the box opened.
                  EXPECT_EQ(GetFocus(), probeWindow);
                  Quit();
              }});
}

// As under Wine: the owner loses activation while its control still has
// the focus (a window can keep it), and is activated again as the box goes.
TEST(MessageBoxes, DeactivateTheirOwnerAndActivateItAgain)
{
    RunPages({[] {
                  SetFocus(BarItem(IDC_BAR_HELP));
                  // Showing the window at the start of the run has already added to the list, so
                  // it is emptied here to leave just what the box causes.
                  activations.clear();
                  PostMessageA(probeBar, WM_APP, 0, 0);
              },
              [] {
                  EXPECT_EQ(GetActiveWindow(), headless::OpenBox());
                  EXPECT_TRUE(headless::AnswerBox(IDOK));
              },
              [] {
                  EXPECT_EQ(GetActiveWindow(), probeWindow);
                  // The window hears that it is inactive while the bar's button still has the
                  // focus, and that it is active while the focus is still on the box's OK button.
                  // Both times the activation changes before the focus does.
                  EXPECT_EQ(activations, (std::vector<std::string>{"inactive " + std::to_string(IDC_BAR_HELP), "active " + std::to_string(IDOK)}));
                  Quit();
              }});
}

TEST(MessageBoxes, NestAsModalLoopsAndAreTranscribed)
{
    int exitCode = RunProbe({[] { EXPECT_TRUE(headless::Click(Item(IDC_GO))); },
                             [] {
                                 HWND outer = headless::OpenBox();
                                 ASSERT_NE(outer, nullptr);
                                 char className[16];
                                 GetClassNameA(outer, className, sizeof className);
                                 EXPECT_STREQ(className, "#32770");
                                 // 0xFFFF is the ID of the box's text control, as no ID of its own
                                 // was given to it.
                                 EXPECT_EQ(headless::Text(GetDlgItem(outer, 0xFFFF)), U8(u8"Внешний\nвопрос"));
                                 // A box owned by the dialog must disable the top-level window
                                 // above it. The controls and menu behind the box then refuse the
                                 // user, as the next two lines check.
                                 EXPECT_FALSE(IsWindowEnabled(probeWindow));
                                 EXPECT_FALSE(headless::Click(Item(IDC_LATER)));      // behind the box
                                 EXPECT_FALSE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_OPEN));
                                 // The outer box's loop hands this message to the dialog, which
                                 // opens a second box from inside the first. The next step
                                 // therefore finds the inner box open, and the outer one comes
                                 // back once that is answered.
                                 PostMessageA(probeDialog, WM_APP, 0, 0);              // opens a box inside it
                             },
                             [] {
                                 EXPECT_EQ(headless::BoxOf(headless::OpenBox()).text, U8(u8"Внутренний"));
                                 EXPECT_FALSE(headless::AnswerBox(IDYES));            // not one of its buttons
                                 EXPECT_TRUE(headless::AnswerBox(IDCANCEL));
                             },
                             [] {
                                 EXPECT_EQ(headless::BoxOf(headless::OpenBox()).caption, U8(u8"Первый"));
                                 EXPECT_TRUE(headless::AnswerBox(IDYES));
                             },
                             [] {
                                 EXPECT_EQ(headless::OpenBox(), nullptr);
                                 EXPECT_TRUE(IsWindowEnabled(probeWindow));
                                 Quit();
                             }});
    EXPECT_EQ(exitCode, 0);
    // The inner box returns first, so its answer stands first here, while headless::Boxes below
    // lists the boxes in the order they opened.
    EXPECT_EQ(boxAnswers, (std::vector<int>{IDCANCEL, IDYES}));
    const std::vector<headless::Box>& boxes = headless::Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, probeDialog);
    EXPECT_EQ(boxes[0].caption, U8(u8"Первый"));
    EXPECT_EQ(boxes[0].icon, "question");
    EXPECT_EQ(boxes[0].buttons, "YesNo");
    EXPECT_EQ(boxes[0].answer, IDYES);
    EXPECT_EQ(boxes[1].caption, "");
    EXPECT_EQ(boxes[1].icon, "warning");
    EXPECT_EQ(boxes[1].buttons, "OKCancel");
    EXPECT_EQ(boxes[1].answer, IDCANCEL);
}

// The quit message is posted while only the box's loop is running. That loop must end with the
// answer 0 and pass the quit on, or the program's own loop would never see it and the exit code 5
// would be lost.
TEST(MessageBoxes, QuitInsideABoxEndsBothLoops)
{
    int exitCode = RunProbe({[] { headless::Click(Item(IDC_GO)); }, [] { PostQuitMessage(5); }});
    EXPECT_EQ(exitCode, 5);
    EXPECT_EQ(boxAnswers, (std::vector<int>{0}));
}

// Edges may coincide, so a box that fills the work area exactly still counts as inside.
bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// A box fits the work area, its button in it: a long line wraps to more
// lines, a text too tall keeps its first and last lines and leaves out the
// middle, marked "…".
TEST(MessageBoxes, FitTheWorkArea)
{
    // The first text is 480 characters without a line break, which only wrapping can fit. The
    // lines of the second are numbered, so the test can tell which of them were kept and which
    // left out.
    std::string words, lines;
    for (int i = 0; i < 80; ++i) words += Program(u8"слово ");
    for (int i = 1; i <= 200; ++i) lines += Program(u8"строка ") + std::to_string(i) + "\n";
    struct Case {
        const char* name;
        std::string text;
        int leastLines;      // of the text's height
        bool whole;          // the text shows whole
    } cases[] = {
        {"a short text", Program(u8"Данные сохранены"), 1, true},
        {"a long line", words, 5, true},
        {"many lines", Program(u8"первая\n") + lines + Program(u8"последняя"), 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the run, since the box takes its text from here when the posted message is
        // handled.
        probeBoxText = c.text;
        RunProbe({[] { PostMessageA(probeDialog, WM_APP + 2, 0, 0); },
                  [&c] {
                      HWND box = headless::OpenBox();
                      ASSERT_NE(box, nullptr);
                      RECT work = platform::CurrentBackend().WorkArea(), place, button, text;
                      GetWindowRect(box, &place);
                      GetWindowRect(GetDlgItem(box, IDOK), &button);
                      GetWindowRect(GetDlgItem(box, 0xFFFF), &text);
                      EXPECT_TRUE(Inside(place, work)) << "the box ends at " << place.right << ", " << place.bottom;
                      EXPECT_TRUE(Inside(button, place));
                      EXPECT_TRUE(Inside(text, place));
                      // A line is 13 pixels high, so the long line must take at least 65 pixels
                      // and the many lines at least 260. This would fail if the text were cut to a
                      // single line.
                      EXPECT_GE(text.bottom - text.top, c.leastLines * 13);
                      std::string shown = headless::ToProgram(headless::BoxOf(box).text);
                      // Text that shows whole must come back exactly as given: wrapping a long
                      // line adds no line breaks to the text the box reports.
                      if (c.whole) EXPECT_EQ(shown, c.text);
                      else {
                          EXPECT_EQ(shown.rfind(Program(u8"первая\nстрока 1\nстрока 2\n"), 0), 0u) << shown;
                          EXPECT_NE(shown.find(Program(u8"\n…\n")), std::string::npos);
                          EXPECT_EQ(shown.find(Program(u8"строка 100\n")), std::string::npos);
                          std::string end = Program(u8"\nстрока 200\nпоследняя");
                          EXPECT_EQ(shown.substr(shown.size() - end.size()), end);
                      }
                      EXPECT_TRUE(headless::AnswerBox(IDOK));
                  },
                  [] { Quit(); }});
    }
}

// Changes the menu's states in the first step and lets the user try it. The grayed item is refused
// until it is enabled, and the item for opening, enabled at first, is refused once it is grayed.
TEST(Menus, StatesBitmapsAndCommands)
{
    int exitCode = RunProbe({[] {
                                 HMENU menu = GetMenu(probeWindow);
                                 ASSERT_NE(menu, nullptr);
                                 EXPECT_EQ(GetMenuItemCount(menu), 2);
                                 EXPECT_EQ(GetMenuState(menu, IDM_PROBE_GRAYED, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
                                 EXPECT_FALSE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_GRAYED));
                                 // EnableMenuItem returns the state the item had before, not the
                                 // new one, and -1 if the menu has no such item.
                                 EXPECT_EQ(EnableMenuItem(menu, IDM_PROBE_GRAYED, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
                                 EXPECT_EQ(EnableMenuItem(menu, IDM_PROBE_OPEN, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
                                 EXPECT_EQ(EnableMenuItem(menu, 9999, MF_BYCOMMAND | MF_GRAYED), -1);
                                 EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION | MF_SEPARATOR) == static_cast<UINT>(-1), false);
                                 HBITMAP bitmap = LoadBitmapW(GetModuleHandleA(nullptr), MAKEINTRESOURCEW(IDB_PROBE));
                                 ASSERT_NE(bitmap, nullptr);
                                 EXPECT_TRUE(SetMenuItemBitmaps(menu, IDM_PROBE_OPEN, MF_BYCOMMAND, bitmap, bitmap));
                                 EXPECT_EQ(platform::GetMenuItemBitmap(GetSubMenu(menu, 0), 2), bitmap);
                                 const unsigned char* bytes;
                                 std::size_t size;
                                 ASSERT_TRUE(platform::GetImageBytes(bitmap, bytes, size));
                                 // The bytes start like a bitmap file, whose signature is "BM".
                                 EXPECT_EQ(bytes[0], 'B');
                                 char text[32];
                                 GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
                                 EXPECT_EQ(headless::FromProgram(text), U8(u8"&Пробный"));
                                 EXPECT_TRUE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_GRAYED));
                                 EXPECT_FALSE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_OPEN));
                             },
                             [] { EXPECT_TRUE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_QUIT)); }});
    // 3 comes from the window's WM_DESTROY, so the quit item did close the window and the run
    // wasn't ended some other way.
    EXPECT_EQ(exitCode, 3);
    // Leaves only the menu's commands, so notifications from the dialog's controls don't disturb
    // the exact comparison.
    std::erase_if(events, [](const std::string& e) { return e.rfind("menu", 0) != 0; });
    EXPECT_EQ(events, (std::vector<std::string>{"menu 301", "menu 303"}));
}

// Windows' arrow and text beam; the class cursors of the system classes as
// Wine gives them; a program's class keeps the cursor it was given, or none.
TEST(Cursors, ClassesHaveTheirCursors)
{
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW), beam = LoadCursorA(nullptr, IDC_IBEAM);
    EXPECT_NE(arrow, nullptr);
    EXPECT_NE(beam, nullptr);
    EXPECT_NE(arrow, beam);
    // Loading a system cursor again gives the same handle, which is what lets the checks below
    // compare class cursors with arrow and beam directly.
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)), nullptr);          // no other cursor
    EXPECT_EQ(LoadCursorA(GetModuleHandleA(nullptr), IDC_ARROW), nullptr);     // the program has none of its own
    const unsigned char* bytes;
    std::size_t size;
    // Of a system cursor there is no image data to hand out, so the call must report failure,
    // unlike for the bitmap of the menu test.
    EXPECT_FALSE(platform::GetImageBytes(arrow, bytes, size));
    RunProbe({[&] {
        EXPECT_EQ(platform::GetClassCursor(probeWindow), nullptr);            // registered without one
        EXPECT_EQ(platform::GetClassCursor(probeDialog), arrow);
        EXPECT_EQ(platform::GetClassCursor(Item(IDC_NAME)), beam);
        for (int id : {IDC_NAME_LABEL, IDC_LIST, IDC_FIRST_A, IDC_GO}) EXPECT_EQ(platform::GetClassCursor(Item(id)), arrow) << id;
        WNDCLASSA withArrow{};
        // The default procedure and not ProbeWindowProc: that one posts a quit message when its
        // window is destroyed, which would end the run with 3.
        withArrow.lpfnWndProc = DefWindowProcA;
        withArrow.hCursor = arrow;
        withArrow.lpszClassName = "WithArrow";
        RegisterClassA(&withArrow);
        HWND window = CreateWindowExA(0, "WithArrow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(platform::GetClassCursor(window), arrow);
        DestroyWindow(window);
        Quit();
    }});
}

// A horizontal unit is a quarter of 6 pixels and a vertical one an eighth of 13, rounded to the
// nearest pixel. So 100 units high are 162.5 pixels and become 163, and 3 units are 4.875 and
// become 5.
TEST(DialogUnits, MapAsWindowsMapsTheDialogFont)
{
    RunProbe({[] {
        RECT client;
        GetClientRect(probeDialog, &client);
        EXPECT_EQ(client.right, 300);     // 200 units at 6 pixels per 4 units
        EXPECT_EQ(client.bottom, 163);    // 100 units at 13 pixels per 8 units, rounded
        RECT place;
        GetWindowRect(Item(IDC_GO), &place);
        POINT corner{place.left, place.top};
        // GetWindowRect answers in screen coordinates. The corner has to be taken back to the
        // dialog's client area before it can be compared with a place from the template or one
        // given to MoveWindow.
        ScreenToClient(probeDialog, &corner);
        EXPECT_EQ(corner.x, 60);
        EXPECT_EQ(corner.y, 130);
        EXPECT_EQ(place.right - place.left, 60);
        EXPECT_EQ(place.bottom - place.top, 23);
        // MoveWindow takes pixels and not dialog units, so the numbers must come back unchanged.
        MoveWindow(Item(IDC_GO), 427, 8, 60, 23, TRUE);
        GetWindowRect(Item(IDC_GO), &place);
        corner = {place.left, place.top};
        ScreenToClient(probeDialog, &corner);
        EXPECT_EQ(corner.x, 427);
        EXPECT_EQ(corner.y, 8);
        RECT main;
        GetClientRect(probeWindow, &main);
        EXPECT_EQ(main.right, 674);

        // MapDialogRect gives the same pixels; a window that is no dialog
        // maps nothing.
        RECT units = {2, 3, 200, 100};
        EXPECT_TRUE(MapDialogRect(probeDialog, &units));
        EXPECT_EQ(units.left, 3);
        EXPECT_EQ(units.top, 5);
        EXPECT_EQ(units.right, 300);
        EXPECT_EQ(units.bottom, 163);
        RECT baseUnits = {0, 0, 4, 8};
        EXPECT_TRUE(MapDialogRect(probeDialog, &baseUnits));
        EXPECT_EQ(baseUnits.right, 6);
        EXPECT_EQ(baseUnits.bottom, 13);
        // The probe window isn't a dialog and so has no dialog font to map by. The call fails and
        // leaves the rectangle alone.
        RECT unmapped = {0, 0, 4, 8};
        EXPECT_FALSE(MapDialogRect(probeWindow, &unmapped));
        EXPECT_EQ(unmapped.right, 4);
        Quit();
    }});
}

TEST(Shell, RequestsReachTheBackend)
{
    RunProbe({[] {
        ShellExecuteA(probeWindow, "open", "toch.mht", nullptr, nullptr, SW_SHOWNORMAL);
        Quit();
    }});
    // The requests noted by the headless backend can still be read after the run has ended. The
    // verb and the file arrive just as the program gave them.
    ASSERT_EQ(headless::ShellRequests().size(), 1u);
    EXPECT_EQ(headless::ShellRequests()[0].verb, "open");
    EXPECT_EQ(headless::ShellRequests()[0].file, "toch.mht");
}

// Calls the real desktop function without a headless run. The first two requests fail on a file
// that doesn't exist, while the third names a folder that does, so there it is the verb that is
// refused.
TEST(Shell, TheDesktopRefusesWhatIsNotThere)
{
    EXPECT_FALSE(platform::HandToDesktop("open", "/nonexistent/help.mht"));
    EXPECT_FALSE(platform::HandToDesktop("print", "/nonexistent/Result.txt"));
    EXPECT_FALSE(platform::HandToDesktop("explore", "."));
}

// A folder of the test's own, gone with it.
struct TemporaryFolder {
    // The constructor body runs after this is set, and mkdtemp then writes the real name over the
    // X characters inside the string, which keeps its length. Before that, path is only a pattern.
    std::string path = (std::filesystem::temp_directory_path() / "toch-layer-XXXXXX").string();
    TemporaryFolder() { EXPECT_NE(mkdtemp(path.data()), nullptr); }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
};

void WriteFile(const std::string& path, const std::string& bytes, mode_t mode = 0644)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before its mode changes or anyone reads it. Binary mode keeps line ends such as "\r\n" as
    // they are.
    std::ofstream(path, std::ios::binary) << bytes;
    // Sets the mode exactly, whatever the process's umask would have taken away, so that 0444 and
    // 0755 are what the tests get.
    chmod(path.c_str(), mode);
}

std::string ReadFile(const std::string& path)
{
    // A file that is missing or can't be opened reads as an empty text and not as an error.
    // FakeDesktop relies on that when a program has left no record.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Files, ModuleFileNameIsTheProgramsPathCutAsWineCutsIt)
{
    char expected[4096] = {};
    // readlink adds no terminating zero. The array starts as zeros and its last byte is kept back,
    // so the text is always ended.
    ASSERT_GT(readlink("/proc/self/exe", expected, sizeof expected - 1), 0);
    DWORD length = static_cast<DWORD>(std::strlen(expected));
    char path[4096];
    EXPECT_EQ(GetModuleFileNameA(nullptr, path, sizeof path), length);
    EXPECT_STREQ(path, expected);
    // Too small a buffer holds the first characters without a terminating
    // zero, and the size comes back.
    char small[9];
    // The ninth character is a guard: the call is told of 8, so the '#' after them must survive,
    // which also shows that no zero is written past the given size.
    std::memset(small, '#', sizeof small);
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, 8), 8u);
    EXPECT_EQ(std::string(small, 9), std::string(expected, 8) + "#");
    // A buffer of just the path's length has no room for the zero and so counts as too small; the
    // size that comes back happens to equal the length.
    EXPECT_EQ(GetModuleFileNameA(nullptr, path, length), length);
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(path), path, sizeof path), 0u);   // no other module
}

TEST(Files, AttributesTellFoldersFromFilesAsWineDoes)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path + "/folder");
    WriteFile(folder.path + "/file.txt", "x");
    WriteFile(folder.path + "/read-only.txt", "x", 0444);
    WriteFile(folder.path + U8(u8"/справка.mht"), "x");
    struct Case {
        std::string name;   // UTF-8
        DWORD attributes;
    };
    // The names are added to the folder's own path, so the empty one asks about the folder itself.
    // The last case goes through a file as if it were a folder and must count as missing.
    const Case cases[] = {
        {"", FILE_ATTRIBUTE_DIRECTORY},
        {"/folder", FILE_ATTRIBUTE_DIRECTORY},
        {"/file.txt", FILE_ATTRIBUTE_ARCHIVE},
        {"/read-only.txt", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
        {U8(u8"/справка.mht"), FILE_ATTRIBUTE_ARCHIVE},
        {"/missing.txt", INVALID_FILE_ATTRIBUTES},
        {"/file.txt/under", INVALID_FILE_ATTRIBUTES},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFileAttributesA(headless::ToProgram(folder.path + c.name).c_str()), c.attributes) << c.name;
    EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);
}

// MoveFileExA replaces an existing file only when asked to, in one step, as
// Wine's does; a folder is never replaced by a file. DeleteFileA removes files.
TEST(Files, MoveReplacesOnlyWhenAskedAsWineDoes)
{
    TemporaryFolder folder;
    auto at = [&](const std::string& name) { return folder.path + "/" + name; };
    // The layer takes names in Windows-1251 and std::filesystem takes them in UTF-8, so a Cyrillic
    // name needs both forms: program for the calls being tested, at for checking what they did on
    // disk.
    auto program = [&](const std::string& name) { return headless::ToProgram(at(name)); };
    WriteFile(at("new.txt"), "new");
    WriteFile(at(U8(u8"Отчёт.txt")), "earlier");
    std::filesystem::create_directory(at("folder"));

    // Without the flag the existing target makes the move fail, and the check after it makes sure
    // that the refused move hasn't harmed the earlier content.
    EXPECT_FALSE(MoveFileExA(program("new.txt").c_str(), program(U8(u8"Отчёт.txt")).c_str(), 0));
    EXPECT_EQ(ReadFile(at(U8(u8"Отчёт.txt"))), "earlier");
    EXPECT_FALSE(MoveFileExA(program("new.txt").c_str(), program("folder").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_TRUE(std::filesystem::is_directory(at("folder")));
    EXPECT_TRUE(MoveFileExA(program("new.txt").c_str(), program(U8(u8"Отчёт.txt")).c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadFile(at(U8(u8"Отчёт.txt"))), "new");
    EXPECT_FALSE(std::filesystem::exists(at("new.txt")));
    EXPECT_FALSE(MoveFileExA(program("missing.txt").c_str(), program("other.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_FALSE(MoveFileExA(nullptr, program("other.txt").c_str(), 0));

    EXPECT_TRUE(DeleteFileA(program(U8(u8"Отчёт.txt")).c_str()));
    EXPECT_FALSE(std::filesystem::exists(at(U8(u8"Отчёт.txt"))));
    // The file went with the first call, so deleting it again must report failure.
    EXPECT_FALSE(DeleteFileA(program(U8(u8"Отчёт.txt")).c_str()));
    EXPECT_FALSE(DeleteFileA(program("folder").c_str()));
    EXPECT_FALSE(DeleteFileA(nullptr));
}

// Programs of the desktop, played by scripts in a folder that is the whole
// PATH while the test runs; each writes down its arguments and input.
struct FakeDesktop {
    TemporaryFolder folder;
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    // With only this folder on the PATH, a program that a test didn't install can't be found, even
    // if the machine has it. The destructor puts the old PATH back before the folder member is
    // removed.
    FakeDesktop() { setenv("PATH", folder.path.c_str(), 1); }
    ~FakeDesktop() { setenv("PATH", path.c_str(), 1); }

    // A program that records its arguments (one a line) and its input,
    // then exits with status.
    void Install(const std::string& name, int status)
    {
        // The script names cat and mv by full path, as the PATH no longer leads to them. It saves
        // its input first and then moves the finished argument list into place, so once the
        // ".arguments" file exists, both records are complete.
        WriteFile(folder.path + "/" + name,
                  "#!/bin/sh\n"
                  "/bin/cat > \"$0.input\"\n"
                  "printf '%s\\n' \"$@\" > \"$0.part\" && /bin/mv \"$0.part\" \"$0.arguments\"\n"
                  "exit " + std::to_string(status) + "\n",
                  0755);
    }

    // What name was given, once it has run (waited for, boundedly).
    std::string Arguments(const std::string& name)
    {
        std::string record = folder.path + "/" + name + ".arguments";
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The started program may still be running when the call under test returns, so its record
        // is looked for every 5 milliseconds, for at most 10 seconds. If it never comes, the
        // result is empty and the caller's comparison fails.
        while (access(record.c_str(), R_OK) != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ReadFile(record);
    }

    // Doesn't wait, so it may be read only when the program is known to have ended.
    std::string Input(const std::string& name) { return ReadFile(folder.path + "/" + name + ".input"); }
};

// Printing hands the report to lp in UTF-8 and waits for lp's verdict: no
// default printer (lp exits with 1) or no lp at all is a failure.
TEST(Shell, PrintingWaitsForLpsStatus)
{
    struct Case {
        const char* name;
        bool lpInstalled;
        int lpStatus;
        bool printed;
    };
    const Case cases[] = {
        {"printed", true, 0, true},
        {"no default printer", true, 1, false},
        {"no lp", false, 0, false},
    };
    for (const Case& c : cases) {
        // A new desktop for each case, so no record or installed program of the case before can be
        // mistaken for this one's.
        FakeDesktop desktop;
        if (c.lpInstalled) desktop.Install("lp", c.lpStatus);
        std::string report = desktop.folder.path + "/Result.txt";
        // Written in Windows-1251 as the program would write it; the check below expects lp to
        // have been given the same text in UTF-8, with its line ends kept.
        WriteFile(report, Program(u8"Глубина резания 3.000 мм\r\n"));
        EXPECT_EQ(platform::HandToDesktop("print", headless::ToProgram(report)), c.printed) << c.name;
        if (!c.lpInstalled) continue;
        // lp has ended by now: what it was given is there to read.
        EXPECT_EQ(desktop.Input("lp"), U8(u8"Глубина резания 3.000 мм\r\n")) << c.name;
        // The title handed to lp is the file's name without its folder, and the report itself
        // comes through the input, so no path is among the arguments.
        EXPECT_EQ(desktop.Arguments("lp"), "-s\n-t\nResult.txt\n") << c.name;
    }
}

// Browsers may not read MHTML: the help document opens as the HTML page
// beside it, by its full path, or not at all.
TEST(Shell, TheHelpDocumentOpensAsTheHtmlPageBesideIt)
{
    struct Case {
        const char* name;
        bool page;               // toch.html lies beside toch.mht
        bool xdgOpen;            // xdg-open is installed
        bool linked;             // the program is given a link to toch.mht in another folder
        bool relative;           // ... or its name relative to the working folder
        bool opened;
    };
    const Case cases[] = {
        {"the page beside the document", true, true, false, false, true},
        {"a relative name", true, true, false, true, true},
        {"a link to the document", true, true, true, false, true},
        {"no page", false, true, false, false, false},
        {"no xdg-open", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        FakeDesktop desktop;
        if (c.xdgOpen) desktop.Install("xdg-open", 0);
        TemporaryFolder help;
        WriteFile(help.path + "/toch.mht", "MIME-Version: 1.0\r\n");
        if (c.page) WriteFile(help.path + "/toch.html", "<html></html>");
        std::string document = help.path + "/toch.mht";
        TemporaryFolder work;
        if (c.linked) {
            // The link's own folder holds no page. The page can be found only beside the document
            // that the link leads to.
            document = work.path + "/toch.mht";
            std::filesystem::create_symlink(help.path + "/toch.mht", document);
        }
        std::filesystem::path start = std::filesystem::current_path();
        if (c.relative) {
            // The working folder belongs to the whole process, so it is put back right after the
            // call, before the help folder is removed. The check in between is an EXPECT, which
            // goes on after a failure, so the way back is always reached.
            std::filesystem::current_path(help.path);
            document = "toch.mht";
        }
        EXPECT_EQ(platform::HandToDesktop("open", document), c.opened) << c.name;
        std::filesystem::current_path(start);
        if (c.opened) {
            // The temporary folder's path may itself lead through a link, so the expected path is
            // resolved too. For the relative name this also shows that the browser was given a
            // full path.
            EXPECT_EQ(desktop.Arguments("xdg-open"), std::filesystem::canonical(help.path).string() + "/toch.html\n") << c.name;
        }
    }
}

// A second process finds the probe window by class and title, reads its
// state and brings it to the front.
TEST(FindWindow, FindsAndRaisesAWindowOfAnotherProcess)
{
    // The child writes one byte when its window is ready. Without that the parent might look for
    // the window before it is there.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool announced = false;
        // Called whenever the child's loop waits for input, so the first call comes after the
        // window has been made and minimised, and only then is the parent told.
        headless::Start([&] {
            if (!announced) {
                announced = true;
                ssize_t ignored = write(ready[1], "r", 1);
                (void)ignored;
            }
            // Succeeds only when the window is both in front and no longer minimised, so both of
            // the parent's calls must have arrived. After 10 seconds the child gives up with exit
            // code 1.
            if (GetForegroundWindow() == probeWindow && IsIconic(probeWindow) == FALSE) PostQuitMessage(0);
            else if (std::chrono::steady_clock::now() > deadline) PostQuitMessage(1);
            else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // An empty message makes the loop go round and wait again, so this function keeps
                // being called and can look once more.
                PostMessageA(nullptr, WM_NULL, 0, 0);
            }
            return true;
        });
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ProbeWindowProc;
        windowClass.lpszClassName = "Probe";
        RegisterClassA(&windowClass);
        probeWindow = CreateWindowExA(0, "Probe", Program(u8"Пробное окно").c_str(), WS_SYSMENU, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(probeWindow, SW_MINIMIZE);
        // Gives up the foreground first, so that the window can be in front later only because the
        // parent raised it.
        SetForegroundWindow(nullptr);
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0)) DispatchMessageA(&message);
        // Ends the child at once, without running the exit handlers copied from the parent or
        // returning into the test program to run the remaining tests a second time.
        _exit(static_cast<int>(message.wParam));
    }
    // The parent closes its copy of the writing end. If the child died early, the read below would
    // then meet the end of the pipe and fail, where otherwise it would wait for ever.
    close(ready[1]);
    char signal;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);

    headless::Start([] { return false; });
    EXPECT_EQ(FindWindowA("Probe", "other title"), nullptr);
    // The class is found in spite of its lower case "p", while the title in the call before had to
    // match.
    HWND found = FindWindowA("probe", Program(u8"Пробное окно").c_str());
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(IsWindow(found));          // not one of ours
    EXPECT_TRUE(IsIconic(found));
    ShowWindow(found, SW_RESTORE);
    SetForegroundWindow(found);

    int status = 0;
    // Longer than the child's own 10 seconds, so a window that isn't raised normally ends as the
    // child's exit code 1; the kill below is for a child that hangs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the other process was not raised";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FindWindowA("Probe", nullptr), nullptr);   // its listing went with it
}


// A backend whose windows are on the X display of the given name; nobody
// drives it.
struct OnDisplay : platform::Backend {
    explicit OnDisplay(std::string name) : name(std::move(name)) {}
    std::string name;
    bool WaitForInput() override { return false; }
    std::string DisplayName() override { return name; }
};

// Another process with a window titled title on the display, until it is
// killed.
pid_t StartWindowOwner(const std::string& display, const std::string& title)
{
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        headless::Start([] { return false; });
        // The layer keeps a pointer to the backend, so it has to outlive this block; the child
        // never leaves the block anyway. It is set after headless::Start, which puts the headless
        // backend in place, and before the window is made, so the window is listed under this
        // display.
        static OnDisplay backend(display);
        platform::SetBackend(&backend);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ProbeWindowProc;
        windowClass.lpszClassName = "Probe";
        RegisterClassA(&windowClass);
        ShowWindow(CreateWindowExA(0, "Probe", title.c_str(), WS_SYSMENU, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr), SW_SHOWNORMAL);
        ssize_t ignored = write(ready[1], "r", 1);
        (void)ignored;
        // pause returns after a handled signal, so it is called in a loop. Only the parent's kill
        // is meant to end this process.
        for (;;) pause();
    }
    close(ready[1]);
    char signal;
    // A failed fork gives -1 and a child that dies early ends the pipe without a byte. Either way
    // the caller gets -1 and not a process to kill.
    bool started = child > 0 && read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    return started ? child : -1;
}

std::size_t RegistryEntries(const std::string& displayFolder)
{
    // With an error code given, a folder that doesn't exist is no exception. It counts as 0
    // entries, just like one that is there but empty.
    std::error_code missing;
    auto entries = std::filesystem::directory_iterator(std::string(std::getenv("XDG_RUNTIME_DIR")) + "/toch-win32/" + displayFolder, missing);
    return missing ? 0 : static_cast<std::size_t>(std::distance(entries, std::filesystem::directory_iterator()));
}

// Windows are found on their own display only, whatever its screen, and
// a process killed without a chance to clean up leaves nothing found.
TEST(FindWindow, FindsTheWindowsOfItsDisplayAndNoneOfAKilledProcess)
{
    std::string title = Program(u8"Окно на дисплее");
    pid_t owner = StartWindowOwner(":7.0", title);
    ASSERT_GT(owner, 0);
    headless::Start([] { return false; });
    EXPECT_EQ(FindWindowA("Probe", title.c_str()), nullptr);     // headless
    // ":7" and "unix:7.1" name the same server as the owner's ":7.0", since the number after the
    // point is only the screen; ":8" is another server.
    OnDisplay same(":7"), sameServer("unix:7.1"), other(":8");
    for (OnDisplay* display : {&same, &sameServer}) {
        platform::SetBackend(display);
        EXPECT_NE(FindWindowA("Probe", title.c_str()), nullptr) << display->name;
    }
    platform::SetBackend(&other);
    EXPECT_EQ(FindWindowA("Probe", title.c_str()), nullptr);
    EXPECT_EQ(RegistryEntries("x11-:7"), 3u);                     // listing, lock, socket

    kill(owner, SIGKILL);
    // Waits until the process is really gone, so that the lookup after it can't still meet it
    // alive.
    waitpid(owner, nullptr, 0);
    platform::SetBackend(&same);
    // This lookup must come before the entries are counted: it finds that the owner is dead, and
    // the listing goes then.
    EXPECT_EQ(FindWindowA("Probe", title.c_str()), nullptr);
    EXPECT_EQ(RegistryEntries("x11-:7"), 0u);                     // the dead process's listing went
    // Puts the headless backend back, as the layer would otherwise keep a pointer to a display
    // object that ends with this test.
    headless::Start([] { return false; });
}

}

namespace {

// Another process owning the named mutex on the display, until it is
// killed.
pid_t StartMutexOwner(const std::string& display, LPCWSTR name)
{
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        headless::Start([] { return false; });
        static OnDisplay backend(display);
        platform::SetBackend(&backend);
        // The mutex counts as owned only if this call created it. The error code is read right
        // after the call, as CreateMutexW also returns a handle when the name exists already, and
        // then reports ERROR_ALREADY_EXISTS.
        bool owned = CreateMutexW(nullptr, TRUE, name) && GetLastError() == ERROR_SUCCESS;
        ssize_t ignored = write(ready[1], owned ? "o" : "-", 1);
        (void)ignored;
        for (;;) pause();
    }
    close(ready[1]);
    char owned = 0;
    bool started = child > 0 && read(ready[0], &owned, 1) == 1 && owned == 'o';
    close(ready[0]);
    return started ? child : -1;
}

}

// A named mutex is one process's at a time on its display, and the next
// one's once the owner dies without a chance to let go; a run that ends
// (the layer's state reset) lets go of its own.
TEST(NamedMutex, BelongsToOneProcessOfItsDisplayUntilItDies)
{
    LPCWSTR name = AsWide(u"toch Пробный");
    pid_t owner = StartMutexOwner(":5.0", name);
    ASSERT_GT(owner, 0);
    headless::Start([] { return false; });
    OnDisplay same(":5"), other(":6");
    platform::SetBackend(&same);
    // Asking for ownership of a mutex that another process has still gives a usable handle, only
    // not the ownership, so the short wait below must time out.
    HANDLE waiting = CreateMutexW(nullptr, TRUE, name);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(WaitForSingleObject(waiting, 30), static_cast<DWORD>(WAIT_TIMEOUT));
    platform::SetBackend(&other);
    // The same name on another display is another mutex, so here it is new and free.
    EXPECT_NE(CreateMutexW(nullptr, TRUE, name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));

    kill(owner, SIGKILL);
    waitpid(owner, nullptr, 0);
    // The backend is still the one for ":6", so the handle must remember the display it was opened
    // on. The death of the owner ends the wait with the plain WAIT_OBJECT_0 and not with
    // WAIT_ABANDONED.
    EXPECT_EQ(WaitForSingleObject(waiting, 5000), static_cast<DWORD>(WAIT_OBJECT_0));
    platform::SetBackend(&same);
    EXPECT_NE(CreateMutexW(nullptr, TRUE, name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));   // this process owns it now
    // Starting again resets the layer and lets go of the mutex this process had taken. The backend
    // has to be set again afterwards, and creating the mutex on ":5" then finds it new.
    headless::Start([] { return false; });
    platform::SetBackend(&same);
    EXPECT_NE(CreateMutexW(nullptr, TRUE, name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(WaitForSingleObject(waiting, 0), static_cast<DWORD>(WAIT_FAILED));   // a handle of the run before
    // Leaves the headless backend in place before the two display objects above go out of scope.
    headless::Start([] { return false; });
}
