// The part of the Win32 API that the calculator's user interface uses,
// for Linux. Names, types and numeric values follow Microsoft's published
// API reference; the behaviour behind them lives in platform/src.
#ifndef TOCH_PLATFORM_WINDOWS_H
#define TOCH_PLATFORM_WINDOWS_H

#include <cstdint>

// Calling conventions have no meaning on Linux x86-64.
#define WINAPI
#define CALLBACK

// The widths Windows gives them (LLP64): LONG and DWORD stay 32 bits
// where Linux's long is 64; the _PTR types and the message parameters are
// pointer-sized.
typedef std::int32_t BOOL;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef std::uint32_t UINT;
typedef std::int32_t LONG;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::uintptr_t DWORD_PTR;
// WPARAM is unsigned and LPARAM signed: a negative int put into an LPARAM keeps its value, while
// in a WPARAM it turns into a huge number.
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef void* LPVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
// A UTF-16 unit, as on Windows; Linux's wchar_t is 32 bits wide.
typedef char16_t WCHAR;
// Literals for these types are written u"...", since an L"..." literal has 32-bit units on Linux
// and does not convert to them.
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef WORD ATOM;

#define TRUE 1
#define FALSE 0

// Handles: distinct pointer types, as with STRICT.
#define TOCH_DECLARE_HANDLE(name) struct name##__ { int unused; }; typedef struct name##__* name
// Each use makes a struct of its own, so passing an HMENU where an HWND is expected fails to
// compile. The structs serve as type tags for the pointers.
TOCH_DECLARE_HANDLE(HWND);
TOCH_DECLARE_HANDLE(HINSTANCE);
TOCH_DECLARE_HANDLE(HMENU);
TOCH_DECLARE_HANDLE(HICON);
TOCH_DECLARE_HANDLE(HBITMAP);
TOCH_DECLARE_HANDLE(HBRUSH);
#undef TOCH_DECLARE_HANDLE
// A cursor and an icon share one type, so the compiler cannot tell them apart and overloads on the
// two would clash.
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
typedef void* HGDIOBJ;
typedef void* HANDLE;

typedef LRESULT (CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR (CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagPOINT { LONG x; LONG y; } POINT, *LPPOINT;
// right and bottom lie just outside the rectangle, so the width is right - left: {0, 0, 1024, 768}
// is 1024 wide and its last column is 1023.
typedef struct tagRECT { LONG left; LONG top; LONG right; LONG bottom; } RECT, *LPRECT;
typedef struct tagSIZE { LONG cx; LONG cy; } SIZE, *LPSIZE;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA;

typedef struct tagWNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
} WNDCLASSW;

// The sizes and the position stand in the reverse of CreateWindowExA's argument order (cy, cx, y,
// x), so filling this by position from those arguments would swap them. Assign by name.
typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA;

// These stop the build if a typedef slips to another width, for example LONG to Linux's 64-bit
// long, which would also change the layout of POINT, RECT and MSG.
static_assert(sizeof(WORD) == 2 && sizeof(DWORD) == 4 && sizeof(UINT) == 4 && sizeof(LONG) == 4 && sizeof(BOOL) == 4);
static_assert(sizeof(WPARAM) == sizeof(void*) && sizeof(LPARAM) == sizeof(void*) && sizeof(LRESULT) == sizeof(void*));
static_assert(sizeof(UINT_PTR) == sizeof(void*) && sizeof(LONG_PTR) == sizeof(void*));
static_assert(sizeof(POINT) == 8 && sizeof(RECT) == 16);
static_assert(sizeof(MSG::message) == 4 && sizeof(MSG::time) == 4 && sizeof(MSG::pt) == 8);

// Word and resource macros
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
// The result is unsigned. A wheel turn of -120 sits in the high word as 0xFF88 and reads as 65416
// until it is cast to a signed 16-bit type; the same goes for negative coordinates.
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
// a becomes the low word and b the high one: MAKELONG(0x34, 0x12) is 0x00120034. b is widened to
// DWORD before the shift because a WORD would promote to int, and a set top bit would be shifted
// into its sign.
#define MAKELONG(a, b) ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
// The step through DWORD widens with zeros. Without it MAKEWPARAM(0, 0x8000) would be
// sign-extended from LONG to 0xFFFFFFFF80000000 instead of 0x80000000.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
// A value below 65536 is an id and not a pointer to a name, so test this before reading the
// string. A null pointer passes the test as well, as id 0.
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)
// The id travels in the pointer's own bits and must not be dereferenced. The WORD cast keeps 16
// bits, so 65537 would come out as 1.
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCEW(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))

// Window messages
#define WM_NULL            0x0000
#define WM_CREATE          0x0001
#define WM_DESTROY         0x0002
#define WM_MOVE            0x0003
#define WM_SIZE            0x0005
#define WM_ACTIVATE        0x0006
#define WM_SETFOCUS        0x0007
#define WM_KILLFOCUS       0x0008
#define WM_ENABLE          0x000A
#define WM_SETTEXT         0x000C
#define WM_GETTEXT         0x000D
// The length leaves out the terminating zero, while the buffer size given with WM_GETTEXT counts
// it: a text of length 5 needs a size of 6.
#define WM_GETTEXTLENGTH   0x000E
#define WM_CLOSE           0x0010
#define WM_QUIT            0x0012
#define WM_SHOWWINDOW      0x0018
#define WM_NEXTDLGCTL      0x0028
#define WM_SETFONT         0x0030
#define WM_GETFONT         0x0031
#define WM_NCCREATE        0x0081
#define WM_NCDESTROY       0x0082
#define WM_GETDLGCODE      0x0087
// WM_KEYDOWN carries a virtual key and WM_CHAR a character code, and the two number ranges
// overlap: 0x2E is VK_DELETE in the first and a full stop in the second.
#define WM_KEYDOWN         0x0100
#define WM_KEYUP           0x0101
#define WM_CHAR            0x0102
#define WM_SYSKEYDOWN      0x0104
#define WM_SYSCHAR         0x0106
#define WM_INITDIALOG      0x0110
// The low word of wParam is the id, the high word the notification code, and lParam the control's
// handle. EN_CHANGE from control 5 arrives as wParam 0x03000005.
#define WM_COMMAND         0x0111
#define WM_SYSCOMMAND      0x0112
#define WM_MOUSEMOVE       0x0200
#define WM_LBUTTONDOWN     0x0201
#define WM_LBUTTONUP       0x0202
#define WM_LBUTTONDBLCLK   0x0203
// Unlike the button and move messages, whose lParam holds client coordinates, the wheel message
// holds screen coordinates, so ScreenToClient comes before a hit test.
#define WM_MOUSEWHEEL      0x020A
#define WM_CUT             0x0300
#define WM_COPY            0x0301
#define WM_PASTE           0x0302
#define WM_CLEAR           0x0303
// Numbers from here up to WM_APP belong to the window class that defines them: DM_GETDEFID below
// equals WM_USER and means that to dialogs alone. Messages private to the program start at WM_APP.
#define WM_USER            0x0400
#define WM_APP             0x8000

#define MK_LBUTTON 0x0001
#define MK_SHIFT   0x0004
#define WHEEL_DELTA 120

// Windows uses the low four bits of WM_SYSCOMMAND's wParam itself, so a handler masks with 0xFFF0
// before it compares with these.
#define SC_MINIMIZE 0xF020
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120

// Window styles
#define WS_POPUP        0x80000000L
// This bit tells a true child from an owned window. TopLevelOf climbs while it is set, since
// GetParent also returns the owner of a popup and would lead past a dialog to the main window.
#define WS_CHILD        0x40000000L
#define WS_VISIBLE      0x10000000L
#define WS_DISABLED     0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
// This is WS_BORDER and WS_DLGFRAME together (0x00800000 | 0x00400000), so a nonzero result of
// style & WS_CAPTION does not prove a caption; compare the result with the whole value.
#define WS_CAPTION      0x00C00000L
#define WS_BORDER       0x00800000L
#define WS_DLGFRAME     0x00400000L
#define WS_VSCROLL      0x00200000L
#define WS_SYSMENU      0x00080000L
// WS_GROUP has the same bit as WS_MINIMIZEBOX, 0x00020000. Whether it starts a group or gives a
// minimize box depends on the window being a control or a framed top-level window.
#define WS_GROUP        0x00020000L
#define WS_TABSTOP      0x00010000L
#define WS_MINIMIZEBOX  0x00020000L

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_TOPMOST       0x00000008L
#define WS_EX_CLIENTEDGE    0x00000200L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_STATICEDGE    0x00020000L

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002

// The most negative int, cast so that it compares equal to the int position and size arguments of
// CreateWindowExA.
#define CW_USEDEFAULT ((int)0x80000000)

// Resource languages, and the id of the version block
#define LANG_RUSSIAN    0x19
#define SUBLANG_DEFAULT 0x01
#define VS_VERSION_INFO 1

// Dialog styles and codes
#define DS_SETFONT    0x40L
#define DS_MODALFRAME 0x80L

// These are bits that a control combines in its answer to WM_GETDLGCODE; the dialog's keyboard
// handling asks for them to decide which keys to leave to the control.
#define DLGC_WANTARROWS      0x0001
#define DLGC_WANTTAB         0x0002
#define DLGC_WANTALLKEYS     0x0004
#define DLGC_HASSETSEL       0x0008
#define DLGC_DEFPUSHBUTTON   0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON     0x0040
#define DLGC_WANTCHARS       0x0080
#define DLGC_STATIC          0x0100
#define DLGC_BUTTON          0x2000

// The answer packs two words: DC_HASDEFID in the high one and the button's id in the low one, so
// default button 1 gives 0x534B0001. Check the high word before using the id.
#define DM_GETDEFID (WM_USER + 0)
#define DC_HASDEFID 0x534B

// Static control styles
#define SS_LEFT           0x00000000L
#define SS_CENTER         0x00000001L
#define SS_RIGHT          0x00000002L
#define SS_ICON           0x00000003L
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_NOPREFIX       0x00000080L
#define SS_CENTERIMAGE    0x00000200L
// The low five bits hold a type number and not separate flags: SS_ICON (3) contains the bits of
// SS_CENTER and SS_RIGHT. Mask with this, then compare for equality.
#define SS_TYPEMASK       0x0000001FL

// Button styles, messages, notifications
#define BS_PUSHBUTTON      0x00000000L
#define BS_DEFPUSHBUTTON   0x00000001L
#define BS_CHECKBOX        0x00000002L
#define BS_AUTOCHECKBOX    0x00000003L
#define BS_RADIOBUTTON     0x00000004L
#define BS_GROUPBOX        0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L
// Button types are numbers too: BS_AUTOCHECKBOX (3) has the bit of BS_CHECKBOX (2), so the type is
// masked out and compared whole.
#define BS_TYPEMASK        0x0000000FL
#define BS_CENTER          0x00000300L
#define BS_NOTIFY          0x00004000L
#define BS_FLAT            0x00008000L

#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTYLE 0x00F4
#define BM_CLICK    0x00F5

#define BST_UNCHECKED 0x0000
#define BST_CHECKED   0x0001

// Being zero, it leaves a button's WM_COMMAND with the bare id in wParam, just as a menu choice
// does; the control handle in lParam tells the two apart.
#define BN_CLICKED 0

// Edit styles, messages, notifications
#define ES_LEFT        0x0000L
#define ES_AUTOHSCROLL 0x0080L
#define ES_READONLY    0x0800L
#define ES_NUMBER      0x2000L

#define EM_GETSEL    0x00B0
// A start of 0 with an end of -1 selects the whole text.
#define EM_SETSEL    0x00B1
#define EM_LIMITTEXT 0x00C5
#define EM_GETLIMITTEXT 0x00D5

#define EN_SETFOCUS  0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE    0x0300
#define EN_UPDATE    0x0400
#define EN_MAXTEXT   0x0501

// Combo box styles, messages, notifications
#define CBS_SIMPLE       0x0001L
// The value includes the bit of CBS_SIMPLE, so style & CBS_SIMPLE is nonzero for a drop-down list
// as well.
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_SORT         0x0100L

#define CB_ADDSTRING        0x0143
#define CB_DELETESTRING     0x0144
#define CB_GETCOUNT         0x0146
#define CB_GETCURSEL        0x0147
#define CB_GETLBTEXT        0x0148
#define CB_GETLBTEXTLEN     0x0149
// Inserts at the given index even in a CBS_SORT box, where CB_ADDSTRING picks the place by order;
// mixing the two can leave the list unsorted.
#define CB_INSERTSTRING     0x014A
#define CB_RESETCONTENT     0x014B
#define CB_FINDSTRING       0x014C
#define CB_SELECTSTRING     0x014D
// Setting the selection by message sends the parent no CBN_SELCHANGE, so code that depends on the
// new choice has to be run by the caller.
#define CB_SETCURSEL        0x014E
#define CB_SHOWDROPDOWN     0x014F
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_GETDROPPEDSTATE  0x0157
#define CB_FINDSTRINGEXACT  0x0158
#define CB_GETDROPPEDWIDTH  0x015F
#define CB_SETDROPPEDWIDTH  0x0160

#define CB_OKAY      0
// Negative, so keep results of CB_ messages in a signed type; an unsigned variable makes a >= 0
// test true for the error too.
#define CB_ERR       (-1)

#define CBN_SELCHANGE  1
#define CBN_SETFOCUS   3
#define CBN_KILLFOCUS  4
#define CBN_DROPDOWN   7
#define CBN_CLOSEUP    8
#define CBN_SELENDOK   9

// List boxes (the dropped list of a combo box is one)
#define LB_SETCURSEL    0x0186
#define LB_GETCURSEL    0x0188
#define LB_GETCOUNT     0x018B
#define LB_GETTOPINDEX  0x018E
#define LB_SETTOPINDEX  0x0197
#define LB_ERR          (-1)

typedef struct tagCOMBOBOXINFO {
    // The caller sets this to sizeof(COMBOBOXINFO) before GetComboBoxInfo, which by the Win32 rule
    // refuses a structure of another size.
    DWORD cbSize;
    RECT rcItem;
    RECT rcButton;
    DWORD stateButton;
    HWND hwndCombo;
    HWND hwndItem;
    HWND hwndList;
} COMBOBOXINFO, *PCOMBOBOXINFO, *LPCOMBOBOXINFO;

// Show commands
#define SW_HIDE            0
#define SW_SHOWNORMAL      1
#define SW_SHOWMINIMIZED   2
#define SW_SHOW            5
#define SW_MINIMIZE        6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA          8
#define SW_RESTORE         9
#define SW_SHOWDEFAULT     10

// GetWindow relations
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_HWNDNEXT 2

// Menus
#define MF_BYCOMMAND  0x00000000L
// Zero, like MF_BYCOMMAND, so neither can be tested with &. An item is enabled when MF_GRAYED and
// MF_DISABLED are both clear.
#define MF_ENABLED    0x00000000L
#define MF_GRAYED     0x00000001L
#define MF_DISABLED   0x00000002L
#define MF_CHECKED    0x00000008L
#define MF_POPUP      0x00000010L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR  0x00000800L

// Message boxes
#define MB_OK               0x00000000L
#define MB_OKCANCEL         0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL      0x00000003L
#define MB_YESNO            0x00000004L
#define MB_RETRYCANCEL      0x00000005L
// The button sets are numbers: MB_YESNOCANCEL (3) equals MB_OKCANCEL | MB_ABORTRETRYIGNORE, so
// mask before comparing. The icons under MB_ICONMASK need the same care, as 0x30 is 0x10 | 0x20.
#define MB_TYPEMASK         0x0000000FL
#define MB_ICONHAND         0x00000010L
#define MB_ICONQUESTION     0x00000020L
#define MB_ICONEXCLAMATION  0x00000030L
#define MB_ICONASTERISK     0x00000040L
#define MB_ICONMASK         0x000000F0L
#define MB_ICONERROR        MB_ICONHAND
#define MB_ICONWARNING      MB_ICONEXCLAMATION
#define MB_ICONINFORMATION  MB_ICONASTERISK
#define MB_DEFMASK          0x00000F00L

#define IDOK     1
#define IDCANCEL 2
#define IDABORT  3
#define IDRETRY  4
#define IDIGNORE 5
#define IDYES    6
#define IDNO     7

// Virtual keys
#define VK_BACK   0x08
#define VK_TAB    0x09
#define VK_RETURN 0x0D
#define VK_SHIFT  0x10
#define VK_ESCAPE 0x1B
#define VK_END    0x23
#define VK_HOME   0x24
#define VK_LEFT   0x25
#define VK_UP     0x26
#define VK_RIGHT  0x27
#define VK_DOWN   0x28
#define VK_DELETE 0x2E
#define VK_F1     0x70

// Stock objects and Windows' own cursors
#define WHITE_BRUSH 0
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)

// Code pages. The layer's own is Windows-1251, the program's character set.
#define CP_ACP 0

UINT WINAPI GetACP(void);
// A length of -1 means text ends at its zero, which is then converted and counted. A wideSize of 0
// writes nothing and returns the size needed: 7 for a six-letter Windows-1251 word.
int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR wideText, int wideSize);
int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wideText, int wideLength, LPSTR text, int size,
                               LPCSTR defaultChar, BOOL* usedDefaultChar);

// The W entry points take and give UTF-16. Within the layer every message
// carries Windows-1251 texts, whichever entry point registered the
// procedure: the texts are converted at these calls only.
ATOM WINAPI RegisterClassW(const WNDCLASSW* windowClass);
HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param);
LRESULT WINAPI DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI SetWindowTextW(HWND window, LPCWSTR text);
int WINAPI GetWindowTextW(HWND window, LPWSTR text, int size);
int WINAPI GetWindowTextLengthW(HWND window);
HWND WINAPI FindWindowW(LPCWSTR className, LPCWSTR windowName);
LRESULT WINAPI SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI GetMessageW(LPMSG message, HWND window, UINT first, UINT last);
LRESULT WINAPI DispatchMessageW(const MSG* message);
HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent,
                               DLGPROC dialogProc, LPARAM initParam);
BOOL WINAPI IsDialogMessageW(HWND dialog, LPMSG message);
BOOL WINAPI SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT WINAPI GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int size);
LRESULT WINAPI SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name);
DWORD WINAPI GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
DWORD WINAPI GetFileAttributesW(LPCWSTR fileName);
DWORD WINAPI GetTempPathW(DWORD size, LPWSTR path);

// Window classes and windows
ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass);
HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param);
BOOL WINAPI DestroyWindow(HWND window);
BOOL WINAPI IsWindow(HWND window);
BOOL WINAPI IsWindowVisible(HWND window);
BOOL WINAPI IsWindowEnabled(HWND window);
BOOL WINAPI IsIconic(HWND window);
BOOL WINAPI IsChild(HWND parent, HWND window);
BOOL WINAPI ShowWindow(HWND window, int command);
BOOL WINAPI UpdateWindow(HWND window);
BOOL WINAPI EnableWindow(HWND window, BOOL enable);
BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL WINAPI GetClientRect(HWND window, LPRECT rect);
BOOL WINAPI GetWindowRect(HWND window, LPRECT rect);
BOOL WINAPI ScreenToClient(HWND window, LPPOINT point);
BOOL WINAPI ClientToScreen(HWND window, LPPOINT point);
BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text);
int WINAPI GetWindowTextA(HWND window, LPSTR text, int size);
int WINAPI GetWindowTextLengthA(HWND window);
int WINAPI GetClassNameA(HWND window, LPSTR name, int size);
// For a popup this gives the owner and not a parent, so check WS_CHILD where the difference
// matters.
HWND WINAPI GetParent(HWND window);
HWND WINAPI GetWindow(HWND window, UINT relation);
LONG WINAPI GetWindowLongA(HWND window, int index);
HWND WINAPI GetFocus(void);
HWND WINAPI GetActiveWindow(void);
HWND WINAPI SetFocus(HWND window);
BOOL WINAPI SetForegroundWindow(HWND window);
HWND WINAPI GetForegroundWindow(void);
HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName);
LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// WM_ACTIVATE: the low word of wParam
#define WA_INACTIVE    0
#define WA_ACTIVE      1
#define WA_CLICKACTIVE 2

#define GWL_STYLE   (-16)
#define GWL_EXSTYLE (-20)
#define GWL_ID      (-12)

// Messages and the queue
LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// This returns before the message is handled, unlike SendMessageA, so a pointer to a local buffer
// in wParam or lParam would be stale by the time it is read.
BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Returns 0 for WM_QUIT, which ends the loop. It can also be left by the exception
// platform::NoMoreInput when the backend reports that no input will come.
BOOL WINAPI GetMessageA(LPMSG message, HWND window, UINT first, UINT last);
BOOL WINAPI TranslateMessage(const MSG* message);
LRESULT WINAPI DispatchMessageA(const MSG* message);
void WINAPI PostQuitMessage(int exitCode);

// Dialogs
HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent,
                               DLGPROC dialogProc, LPARAM initParam);
// When this returns nonzero the message has been dealt with, and the loop must not translate or
// dispatch it again.
BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG message);
LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
HWND WINAPI GetDlgItem(HWND dialog, int id);
BOOL WINAPI GetComboBoxInfo(HWND comboBox, PCOMBOBOXINFO info);
int WINAPI GetDlgCtrlID(HWND control);
BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size);
// A result of 0 may be the number 0 or a text that is no number; translated tells which, so pass
// it wherever 0 is a valid entry.
UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check);
UINT WINAPI IsDlgButtonChecked(HWND dialog, int id);
HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Converts dialog units in place: horizontal ones are quarters of the base width and vertical ones
// eighths of the base height. With a base width of 6 pixels, 40 units become 60.
BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect);

// Menus
HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name);
HMENU WINAPI GetMenu(HWND window);
HMENU WINAPI GetSubMenu(HMENU menu, int position);
int WINAPI GetMenuItemCount(HMENU menu);
UINT WINAPI GetMenuItemID(HMENU menu, int position);
UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags);
int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR text, int size, UINT flags);
BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT enable);
BOOL WINAPI SetMenuItemBitmaps(HMENU menu, UINT item, UINT flags, HBITMAP unchecked, HBITMAP checked);
BOOL WINAPI DestroyMenu(HMENU menu);

// Message boxes and sounds
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
BOOL WINAPI MessageBeep(UINT type);

// Files
#define MAX_PATH 260
// This has the bits of every attribute set, so compare with it first; otherwise a missing file
// passes the FILE_ATTRIBUTE_DIRECTORY test.
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY  0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE   0x00000020

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);
DWORD WINAPI GetFileAttributesA(LPCSTR fileName);
#define MOVEFILE_REPLACE_EXISTING 0x00000001
BOOL WINAPI MoveFileExA(LPCSTR existingFileName, LPCSTR newFileName, DWORD flags);
BOOL WINAPI DeleteFileA(LPCSTR fileName);

// Named mutexes, waiting and the last error. A mutex's name is known to
// every process shown on the same display, as a session's are on Windows.
#define ERROR_SUCCESS           0L
#define ERROR_ACCESS_DENIED     5L
#define ERROR_INVALID_HANDLE    6L
#define ERROR_INVALID_PARAMETER 87L
// CreateMutexW still returns a usable handle in this case, so the sign of an earlier instance is
// GetLastError, read before another call can change it.
#define ERROR_ALREADY_EXISTS    183L
#define WAIT_OBJECT_0        0x00000000L
// The wait did succeed: the caller now owns the mutex, but its former owner ended without
// releasing it.
#define WAIT_ABANDONED       0x00000080L
#define WAIT_TIMEOUT         0x00000102L
#define WAIT_FAILED          ((DWORD)0xFFFFFFFF)

typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

HANDLE WINAPI CreateMutexW(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCWSTR name);
DWORD WINAPI WaitForSingleObject(HANDLE object, DWORD milliseconds);
DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD error);

// Resources and GDI objects
HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);
HICON WINAPI LoadIconW(HINSTANCE instance, LPCWSTR name);
HBITMAP WINAPI LoadBitmapW(HINSTANCE instance, LPCWSTR name);
HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name);
HGDIOBJ WINAPI GetStockObject(int object);

// Measuring text: one font, the dialog font, whatever is selected; the
// backend measures it as it draws.
typedef void* HDC;
HDC WINAPI GetDC(HWND window);
// Pairs with GetDC, with the same window. Put the object that SelectObject returned back into the
// dc first.
int WINAPI ReleaseDC(HWND window, HDC dc);
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object);
// length counts bytes, so the text needs no terminating zero and part of a string can be measured.
BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL WINAPI GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size);

#define SM_CXVSCROLL 2
#define SM_CXBORDER  5
#define SM_CXEDGE    45
int WINAPI GetSystemMetrics(int index);

// Numbers
int WINAPI MulDiv(int number, int numerator, int denominator);

// The program's entry, called by the layer's main().
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

#endif
