// Measuring text for the program: one device context and one font, the
// dialog font, which the backend measures as it draws it.
#include "Internal.h"
#include "PlatformBackend.h"

#include "text/Cp1251.h"

#include <string>

using namespace platform;

// No drawing goes through it; a context only names what is measured.
static int screenContext;
static HGDIOBJ selectedObject;

HDC WINAPI GetDC(HWND) { return &screenContext; }

int WINAPI ReleaseDC(HWND, HDC dc) { return dc == &screenContext; }

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object)
{
    if (dc != &screenContext) return nullptr;
    HGDIOBJ previous = selectedObject;
    selectedObject = object;
    return previous;
}

BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size)
{
    if (dc != &screenContext || !size || length < 0 || (!text && length)) return FALSE;
    size->cx = CurrentBackend().TextWidth(std::string(text ? text : "", static_cast<std::size_t>(length)));
    size->cy = DialogBaseUnitY;
    return TRUE;
}

// Windows' classic metrics at 96 DPI, as the backends draw them.
int WINAPI GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXVSCROLL: return 16;
    case SM_CXBORDER: return 1;
    case SM_CXEDGE: return 2;
    default: return 0;
    }
}

namespace platform {

int Backend::TextWidth(const std::string& text) { return static_cast<int>(text.size()) * DialogBaseUnitX; }

std::string ProgramText(std::string_view utf8)
{
    std::string program;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t next = i;
        long codePoint = DecodeUtf8(utf8, next);
        if (codePoint < 0) next = i + 1;   // a malformed sequence: one '?' a byte
        int byte = Cp1251ByteOf(codePoint);
        program += byte < 0 ? '?' : static_cast<char>(byte);
        i = next;
    }
    return program;
}

}
