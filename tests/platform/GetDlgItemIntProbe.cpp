// The cases of GetDlgItemIntCases.h read by the real GetDlgItemInt, under
// Wine: built by the Windows build, run by the native tests
// (e2e.wine.GetDlgItemInt). Prints every case that reads otherwise and
// exits with 1 if any does.
#include "GetDlgItemIntCases.h"

#include <cstdio>
#include <iterator>

enum { FieldId = 100 };

struct Reading {
    const GetDlgItemIntCase* wanted;
    UINT value;
    BOOL translated;
};

// One case on a thread of its own, in an edit of its own (see the header
// on Wine's errno).
static DWORD WINAPI Read(LPVOID parameter)
{
    auto* reading = static_cast<Reading*>(parameter);
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    CreateWindowExA(0, "EDIT", reading->wanted->text, WS_CHILD | ES_AUTOHSCROLL, 0, 0, 100, 20, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(FieldId)), nullptr, nullptr);
    reading->translated = 2;
    reading->value = GetDlgItemInt(parent, FieldId, &reading->translated, reading->wanted->isSigned);
    DestroyWindow(parent);
    return 0;
}

int main()
{
    int wrong = 0;
    for (const GetDlgItemIntCase& wanted : getDlgItemIntCases) {
        Reading reading{&wanted, 0, 0};
        HANDLE thread = CreateThread(nullptr, 0, Read, &reading, 0, nullptr);
        if (!thread || WaitForSingleObject(thread, 10000) != WAIT_OBJECT_0) {
            std::printf("\"%s\": the reading thread did not finish\n", wanted.text);
            return 1;
        }
        CloseHandle(thread);
        if (reading.value == wanted.value && reading.translated == wanted.translated) continue;
        std::printf("\"%s\" %s: read %u, translated %d; the table says %u, %d\n", wanted.text,
                    wanted.isSigned ? "signed" : "unsigned", reading.value, reading.translated, wanted.value, wanted.translated);
        ++wrong;
    }
    std::printf("%d of %d cases read as the table says\n", static_cast<int>(std::size(getDlgItemIntCases)) - wrong,
                static_cast<int>(std::size(getDlgItemIntCases)));
    return wrong ? 1 : 0;
}
