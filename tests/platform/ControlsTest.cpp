// The layer's controls (platform/src/Controls.cpp): combo boxes, edits with
// the clipboard and the mouse, radio buttons, in the probe dialog.
#include "LayerFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <strings.h>

namespace {

// Adds the texts to the combo box in the given order and gives back the order in which it holds
// them. Each call runs a probe dialog of its own, and the result outlives it because the step
// writes to a local captured by reference.
std::vector<std::string> Sorted(const std::vector<std::string>& added)
{
    std::vector<std::string> shown;
    RunProbe({[&] {
        SendMessageA(Item(IDC_LIST), CB_RESETCONTENT, 0, 0);
        // The converted string is a temporary that lives to the end of this statement, which is
        // long enough because SendMessageA returns only after the combo box has handled the
        // message.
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
    // Texts are compared character by character, not as numbers: "12.5" comes before "2.5" and
    // "Р18" before "Р6М5". The last case fixes the order of kinds: blank, digit, Latin letter,
    // Cyrillic letter. In "16К20" against "1Г340" the digit 6 comes before the letter Г.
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
        // The order c, a, b is neither ascending nor descending, so a sort either way would show.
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
        ASSERT_TRUE(SendMessageA(Item(IDC_LIST), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)));
        EXPECT_EQ(field.bottom - field.top, 21);       // the selection field at the dialog font
        // The dropped rectangle includes the closed field: it has the same left, top and right
        // edges, and its height covers the field and the list together.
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
        LRESULT own = field.right - field.left;
        EXPECT_EQ(SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0), own);
        // The message answers with the width in effect, not the one asked for: 10 is below the
        // field's own width, so the answer is that width, while 300 is taken as it is.
        EXPECT_EQ(SendMessageA(list, CB_SETDROPPEDWIDTH, 10, 0), own);
        EXPECT_EQ(SendMessageA(list, CB_SETDROPPEDWIDTH, 300, 0), 300);
        EXPECT_EQ(SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0), 300);
        GetWindowRect(list, &field);
        EXPECT_EQ(field.right - field.left, own);      // the closed list keeps its size
        Quit();
    }});
}

// The dropped list is a window of its own, as GetComboBoxInfo names it:
// shown under the combo box at its dropped width, as many rows as the
// template holds, the selection highlighted and in view, never taking the
// activation; it scrolls with the wheel and its scroll bar, moves with the
// arrows, picks what is pressed and closes on a press outside it.
TEST(ComboBox, TheDroppedListIsAWindowUnderItThatTakesThePresses)
{
    RunProbe({[] {
        HWND combo = Item(IDC_LIST);
        for (const char* text : {"a", "b", "c", "d", "e", "f", "g", "h"})
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        COMBOBOXINFO info{};
        // Windows requires cbSize to be filled in before the call; it tells which version of the
        // structure the caller has.
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        HWND list = info.hwndList;
        ASSERT_TRUE(IsWindow(list));
        char className[16] = {};
        GetClassNameA(list, className, sizeof className);
        // Window class names are compared without regard to case, as Windows does.
        EXPECT_EQ(strcasecmp(className, "ComboLBox"), 0) << className;
        // The list window exists before the first drop and is only hidden, so its handle can be
        // fetched once and used throughout.
        EXPECT_FALSE(IsWindowVisible(list));

        SendMessageA(combo, CB_SETDROPPEDWIDTH, 300, 0);
        SendMessageA(combo, CB_SETCURSEL, 6, 0);
        // Kept to show that dropping the list leaves the foreground window as it was.
        HWND active = GetForegroundWindow();
        SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
        EXPECT_TRUE(IsWindowVisible(list));
        EXPECT_EQ(GetForegroundWindow(), active);
        RECT field, place, client;
        GetWindowRect(combo, &field);
        GetWindowRect(list, &place);
        GetClientRect(list, &client);
        // 81 pixels of template: the 21 of the field and 4 rows of 13
        EXPECT_EQ(place.left, field.left);
        EXPECT_EQ(place.top, field.bottom);
        EXPECT_EQ(place.right - place.left, 300);
        // Of the 81 pixels 60 remain below the field. Four rows and the border take 54; a fifth
        // row would need 67, so the list stops at four.
        EXPECT_EQ(place.bottom - place.top, 4 * 13 + 2);
        EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 6);
        // Four rows are in view, so item 6 as the lowest of them puts item 3 at the top.
        EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 3);

        // A positive delta turns the wheel away from the user: the list scrolls up one row, from 3
        // to 2, and the highlight stays on item 6, now below the rows in view.
        SendMessageA(list, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
        EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 2);
        // The arrow moves the highlight from 6 to 7 and brings it back into view, so the rows
        // shown become 4 to 7.
        SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 7);
        EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 4);
        SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 2, 2));   // the scroll bar's up arrow
        EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 3);
        // The list's highlight is already on 7, but the combo box keeps its selection until a row
        // is pressed.
        EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 6);   // nothing picked yet

        // Emptied here so that the comparison below sees only what the press itself sends.
        events.clear();
        // Height 19 divided by 13 pixels a row gives row 1 of those shown; with item 3 at the top
        // that is item 4.
        SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 13 + 6));             // the second row shown
        EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 4);
        EXPECT_FALSE(IsWindowVisible(list));
        EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
        // The codes are CBN_SELCHANGE (1), CBN_SELENDOK (9) and CBN_CLOSEUP (8), and their order
        // counts: the program hears of the new selection before it hears that the list has closed.
        EXPECT_EQ(events, (std::vector<std::string>{"command 203 1", "command 203 9", "command 203 8"}));

        SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
        // The press goes to the list with coordinates relative to it, so a point to its left has a
        // negative x. MAKELPARAM keeps the low 16 bits, which the list must read back as signed.
        SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 6));                // beside the list
        EXPECT_FALSE(IsWindowVisible(list));
        // A press outside closes the list without picking, so the selection made before stays.
        EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 4);
        Quit();
    }});
}

TEST(ComboBox, UserChoiceSelectsNotifiesAndIsTheText)
{
    RunProbe({[] {
                  for (const char* text : {"b", "a"}) SendMessageA(Item(IDC_LIST), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
                  // The buffer starts as "x" to show that a combo box with nothing selected writes
                  // an empty text and does not leave the buffer alone.
                  char text[8] = "x";
                  EXPECT_EQ(GetDlgItemTextA(probeDialog, IDC_LIST, text, sizeof text), 0u);
                  EXPECT_STREQ(text, "");
                  EXPECT_TRUE(headless::Choose(Item(IDC_LIST), "b"));
                  // A text that is not in the list is refused, and the choice of "b" before it
                  // stands, as the next step sees.
                  EXPECT_FALSE(headless::Choose(Item(IDC_LIST), "c"));
              },
              [] {
                  // The box sorts its items, so "b", added first, is at index 1.
                  EXPECT_EQ(SendMessageA(Item(IDC_LIST), CB_GETCURSEL, 0, 0), 1);
                  EXPECT_EQ(headless::Text(Item(IDC_LIST)), "b");
                  EXPECT_NE(std::find(events.begin(), events.end(), "command 203 1"), events.end());   // CBN_SELCHANGE
                  // Emptying the list drops the selection with it: the index becomes CB_ERR and
                  // the text empty, not a leftover "b".
                  SendMessageA(Item(IDC_LIST), CB_RESETCONTENT, 0, 0);
                  EXPECT_EQ(SendMessageA(Item(IDC_LIST), CB_GETCURSEL, 0, 0), CB_ERR);
                  EXPECT_EQ(headless::Text(Item(IDC_LIST)), "");
                  EnableWindow(Item(IDC_LIST), FALSE);
                  // The item is there to be chosen, so the refusal that follows is due to the
                  // disabled box alone.
                  SendMessageA(Item(IDC_LIST), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
                  EXPECT_FALSE(headless::Choose(Item(IDC_LIST), "a"));
                  Quit();
              }});
}

TEST(Edit, NumberStyleRefusesNonDigitsAndLimitStopsTyping)
{
    RunProbe({[] {
                  SendMessageA(Item(IDC_COUNT), EM_LIMITTEXT, 3, 0);
                  // Of these keys '1', '2' and '3' are taken, 'a' and '-' are refused with a beep,
                  // and '4' and '5' meet the limit of 3, which sends EN_MAXTEXT without a beep.
                  EXPECT_TRUE(headless::Type(Item(IDC_COUNT), "1a-2345"));
                  // The other edit has no number style and takes letters and a blank; its keys
                  // must add nothing to the beeps counted below.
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
                  // Typing an empty text empties the field, so Type replaces what the edit held
                  // and does not add to it.
                  EXPECT_TRUE(headless::Type(Item(IDC_COUNT), ""));
              },
              [] {
                  EXPECT_EQ(headless::Text(Item(IDC_COUNT)), "");
                  Quit();
              }});
}

// The selection as EM_GETSEL tells it: its first and its end character.
using EditSelection = std::pair<DWORD, DWORD>;
// The message is given two pointers because its return value has only 16 bits for each position.
// Equal numbers mean a caret with nothing selected; which end is the anchor cannot be told from
// them.
EditSelection Selected(HWND edit)
{
    DWORD from = 0, to = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    return {from, to};
}

// Reads the backend directly, not through an edit, so a test sees what really was stored. The
// primary selection is a store apart from the clipboard, filled by selecting alone.
std::string Clipboard(platform::Selection which = platform::Selection::Clipboard)
{
    return headless::FromProgram(platform::CurrentBackend().SelectionText(which));
}

// Stores the text as if it had been copied elsewhere, in the program's encoding, leaving every
// edit and its selection alone.
void PutOnClipboard(const std::string& text) { platform::CurrentBackend().SetSelectionText(platform::Selection::Clipboard, headless::ToProgram(text)); }

// The mouse at character n (the headless layer counts 6 pixels a character).
LPARAM AtCharacter(int n) { return MAKELPARAM(n * 6, 7); }

// Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V as TranslateMessage makes them.
enum : WPARAM { CtrlA = 0x01, CtrlC = 0x03, CtrlV = 0x16, CtrlX = 0x18 };

TEST(Edit, ShiftWithArrowsHomeAndEndSelectsFromTheAnchor)
{
    // The handle is fetched in the first step, when the dialog exists, and shared with the later
    // steps by reference. Keys and posted messages are handled between the steps, so each step
    // checks what the one before it sent.
    HWND name = nullptr;
    RunProbe({[&] {
                  name = Item(IDC_NAME);
                  EXPECT_TRUE(headless::Type(name, "12345"));
              },
              [&] {
                  // Home without Shift puts both anchor and caret at 0; the two arrows with Shift
                  // then move only the caret, to 2.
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
                  // The caret goes from 5 to 4 and then to 0. The anchor has been at 0 all along,
                  // so nothing is left selected.
                  headless::PressKey(VK_LEFT, true);
                  headless::PressKey(VK_HOME, true);
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(0, 0));   // back at the anchor
                  // The caret runs 5, 4, 3 with the anchor at 5, and the last arrow takes it from
                  // 3 to 2. A plain arrow thus moves on from the caret and does not just drop the
                  // selection at its edge.
                  headless::PressKey(VK_END);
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

TEST(Edit, TheMouseSelectsByDragShiftClickAndDoubleClick)
{
    HWND name = nullptr;
    RunProbe({[&] {
                  name = Item(IDC_NAME);
                  SetDlgItemTextA(probeDialog, IDC_NAME, Program(u8"10 мм  abc").c_str());
                  // The press sets the anchor at 1. The drag goes right to 3 and then back past
                  // the left edge, where the position stops at 0, so characters 0 to 1 are
                  // selected.
                  PostMessageA(name, WM_LBUTTONDOWN, MK_LBUTTON, AtCharacter(1));
                  PostMessageA(name, WM_MOUSEMOVE, MK_LBUTTON, AtCharacter(3));
                  PostMessageA(name, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-20, 7));   // out to the left
                  PostMessageA(name, WM_LBUTTONUP, 0, MAKELPARAM(-20, 7));
                  // The move still carries MK_LBUTTON, but the button's release came before it, so
                  // the selection must not follow.
                  PostMessageA(name, WM_MOUSEMOVE, MK_LBUTTON, AtCharacter(4));      // not held any more
              },
              [&] {
                  EXPECT_EQ(GetFocus(), name);
                  EXPECT_EQ(Selected(name), EditSelection(0, 1));
                  EXPECT_EQ(Clipboard(platform::Selection::Primary), "1");
                  // Shift keeps the anchor of the drag at 1, although the caret was at 0, and
                  // moves the caret to 4.
                  PostMessageA(name, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, AtCharacter(4));
                  PostMessageA(name, WM_LBUTTONUP, 0, AtCharacter(4));
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(1, 4));
                  EXPECT_EQ(Clipboard(platform::Selection::Primary), U8(u8"0 м"));
                  // Positions in this text: "10" is 0 to 2, "мм" 3 to 5, the two blanks 5 to 7 and
                  // "abc" 7 to 10. Each double click selects the whole run it falls in, without
                  // the blanks that follow a word.
                  PostMessageA(name, WM_LBUTTONDBLCLK, MK_LBUTTON, AtCharacter(4));
              },
              [&] {
                  EXPECT_EQ(Selected(name), EditSelection(3, 5));   // the word "мм"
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

TEST(Edit, CopyCutPasteAndClearThroughTheClipboard)
{
    HWND name = nullptr;
    RunProbe({[&] {
                  name = Item(IDC_NAME);
                  SetDlgItemTextA(probeDialog, IDC_NAME, "12345");
                  // Positions lie between characters and the end is not included, so 1 to 4 is
                  // "234".
                  SendMessageA(name, EM_SETSEL, 1, 4);
                  PostMessageA(name, WM_CHAR, CtrlC, 0);
              },
              [&] {
                  EXPECT_EQ(Clipboard(), "234");
                  EXPECT_EQ(headless::Text(name), "12345");
                  SendMessageA(name, EM_SETSEL, 2, 2);
                  SendMessageA(name, WM_COPY, 0, 0);          // nothing selected: the clipboard keeps its text
                  EXPECT_EQ(Clipboard(), "234");
                  // Cutting 0 to 2 takes "12" to the clipboard and leaves "345".
                  SendMessageA(name, EM_SETSEL, 0, 2);
                  PostMessageA(name, WM_CHAR, CtrlX, 0);
              },
              [&] {
                  EXPECT_EQ(headless::Text(name), "345");
                  EXPECT_EQ(Clipboard(), "12");
                  // The caret goes to the end, so pasting adds "12" after "345" and leaves the
                  // caret behind the new text, at 5.
                  SendMessageA(name, EM_SETSEL, 3, 3);
                  PostMessageA(name, WM_CHAR, CtrlV, 0);
              },
              [&] {
                  EXPECT_EQ(headless::Text(name), "34512");
                  EXPECT_EQ(Selected(name), EditSelection(5, 5));
                  PutOnClipboard(U8(u8"Дом 7\r\nвторая строка"));
                  // 0 and -1 select the whole text, so the paste replaces "34512" and adds nothing
                  // to it.
                  SendMessageA(name, EM_SETSEL, 0, -1);
                  SendMessageA(name, WM_PASTE, 0, 0);         // a single-line edit takes the first line
                  EXPECT_EQ(headless::Text(name), U8(u8"Дом 7"));
                  // Removes "Дом " with its blank. Unlike a cut, WM_CLEAR must not touch the
                  // clipboard, which also still holds both lines although only the first was
                  // pasted.
                  SendMessageA(name, EM_SETSEL, 0, 4);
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
                  // With "1" in the field a limit of 4 leaves room for three characters, so of
                  // "2a-345" only "2a-" goes in. The cut-off is reported by EN_MAXTEXT, not by a
                  // beep.
                  SendMessageA(count, EM_LIMITTEXT, 4, 0);
                  SetDlgItemTextA(probeDialog, IDC_COUNT, "1");
                  PutOnClipboard("2a-345");
                  SetFocus(count);
                  PostMessageA(count, WM_CHAR, CtrlV, 0);
              },
              [&] {
                  EXPECT_EQ(headless::Text(count), "12a-");
                  EXPECT_NE(std::find(events.begin(), events.end(), "command 202 1281"), events.end());  // EN_MAXTEXT
                  EXPECT_TRUE(headless::Beeps().empty());
                  // Selects "2a". The room is counted with the selection gone: 4 less 2 leaves 2
                  // characters, so "x" fits and gives "1x-".
                  SendMessageA(count, EM_SETSEL, 1, 3);
                  PutOnClipboard("x");
                  PostMessageA(count, WM_CHAR, CtrlV, 0);       // in place of the selection, room enough
                  // At three characters the field is below its limit, so it is the number style
                  // that refuses this key and beeps.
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
                  // The primary selection becomes "23", while the clipboard gets a text of its own
                  // below, so the result shows which of the two was pasted.
                  SendMessageA(Item(IDC_COUNT), EM_SETSEL, 1, 3);      // selecting makes the primary selection
                  SetDlgItemTextA(probeDialog, IDC_NAME, "ab");
                  PutOnClipboard("clipboard");
                  // The first parameter is the character position to paste at: 1 puts "23" between
                  // "a" and "b". The caret ends after it, at 3, and the edit takes the focus.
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

TEST(RadioButtons, GroupsRunFromOneGroupStyleToTheNext)
{
    RunProbe({[] {
                  // One button is checked in each group, so the click below must clear the first
                  // group's and leave the second's.
                  CheckDlgButton(probeDialog, IDC_FIRST_A, BST_CHECKED);
                  CheckDlgButton(probeDialog, IDC_SECOND_A, BST_CHECKED);
                  EXPECT_TRUE(headless::Click(Item(IDC_FIRST_C)));
              },
              [] {
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_A), 0u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_C), 1u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_SECOND_A), 1u);
                  // 213 is the id of the clicked button and 0 is BN_CLICKED.
                  EXPECT_NE(std::find(events.begin(), events.end(), "command 213 0"), events.end());
                  events.clear();
                  EXPECT_TRUE(headless::Click(Item(IDC_FIRST_C)));   // clicking the checked one notifies again
                  EXPECT_TRUE(headless::Click(Item(IDC_SECOND_B)));
              },
              [] {
                  // Exact comparison: the button already checked notifies once more, and the one
                  // that loses its check in the second group sends nothing.
                  EXPECT_EQ(events, (std::vector<std::string>{"command 213 0", "command 222 0"}));
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_C), 1u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_SECOND_A), 0u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_SECOND_B), 1u);
                  // A hidden button cannot be clicked, as a user could not reach it.
                  ShowWindow(Item(IDC_FIRST_B), SW_HIDE);
                  EXPECT_FALSE(headless::Click(Item(IDC_FIRST_B)));
                  Quit();
              }});
}

TEST(RadioButtons, TheCheckedButtonIsTheTabStopOfItsGroup)
{
    // Reads the style anew at each call, because checking and clearing a button changes its
    // WS_TABSTOP bit while the dialog runs.
    auto tabStop = [](int id) { return (GetWindowLongA(Item(id), GWL_STYLE) & WS_TABSTOP) != 0; };
    RunProbe({[&] {
                  EXPECT_FALSE(tabStop(IDC_FIRST_B));
                  CheckDlgButton(probeDialog, IDC_FIRST_B, BST_CHECKED);
                  EXPECT_TRUE(tabStop(IDC_FIRST_B));
                  // A click moves the tab stop together with the check, so Tab enters the group at
                  // its checked button.
                  EXPECT_TRUE(headless::Click(Item(IDC_FIRST_C)));
              },
              [&] {
                  EXPECT_FALSE(tabStop(IDC_FIRST_B));
                  EXPECT_TRUE(tabStop(IDC_FIRST_C));
                  // Clearing the check by program takes the tab stop away as well; it does not
                  // stay with the button last checked.
                  CheckDlgButton(probeDialog, IDC_FIRST_C, BST_UNCHECKED);
                  EXPECT_FALSE(tabStop(IDC_FIRST_C));
                  Quit();
              }});
}

}
