// The names of <windows.h> the seed scripts use: the whole header, read
// anew for every input, took most of the fuzzer's time.
#ifndef TOCH_FUZZ_WINDOWS_H
#define TOCH_FUZZ_WINDOWS_H
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_CENTER          0x00000300L
#define BS_FLAT            0x00008000L
#define BS_GROUPBOX        0x00000007L
#define BS_PUSHBUTTON      0x00000000L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_SORT         0x0100L
#define DS_MODALFRAME 0x80L
#define DS_SETFONT    0x40L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NUMBER      0x2000L
#define LANG_RUSSIAN    0x19
#define SS_CENTER         0x00000001L
#define SS_CENTERIMAGE    0x00000200L
#define SS_LEFT           0x00000000L
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_RIGHT          0x00000002L
#define SUBLANG_DEFAULT 0x01
#define VS_VERSION_INFO 1
#define WS_BORDER       0x00800000L
#define WS_CHILD        0x40000000L
#define WS_EX_CLIENTEDGE    0x00000200L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_STATICEDGE    0x00020000L
#define WS_GROUP        0x00020000L
#define WS_TABSTOP      0x00010000L
#define WS_VISIBLE      0x10000000L
#define WS_VSCROLL      0x00200000L
#endif
