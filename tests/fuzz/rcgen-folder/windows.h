// A few names of <windows.h>, for the seed that includes it. The whole
// header, read and evaluated anew for every input that includes it, held the
// fuzzer to about 1 500 inputs a second; the other seeds give numbers.
#ifndef TOCH_FUZZ_WINDOWS_H
#define TOCH_FUZZ_WINDOWS_H
#define WS_CHILD        0x40000000L
#define WS_VISIBLE      0x10000000L
#define DS_SETFONT    0x40L
#define DS_MODALFRAME 0x80L
#define WS_EX_CLIENTEDGE    0x00000200L
#define BS_PUSHBUTTON      0x00000000L
#define WS_TABSTOP      0x00010000L
#endif
