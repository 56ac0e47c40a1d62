// The W entry points: UTF-16 at the program's side, the layer's own
// Windows-1251 path behind. Windows-1251 has one byte per UTF-16 unit, so
// lengths, limits and buffer sizes are the same on both sides.
#include <windows.h>

#include <shellapi.h>

#include "text/Cp1251.h"

#include <cstdlib>
#include <string>

// Converts UTF-16 arguments to Windows-1251, calls the matching A function and widens text results
// again. Narrow and NarrowName serve the way in, ReadWide and Widen the way out, and SendMessageW
// picks the conversion by message, since the type of lParam depends on it. Converted texts are
// locals of the W call, so the pointers handed to the A call last only until it returns. A null
// text is mostly kept null rather than made empty, because the A side can tell the two apart.
static const UINT LayerCodePage = 1251;

static bool IsLayerCodePage(UINT codePage)
{
    // CP_ACP asks for the active code page, which GetACP reports as this same one. Other code
    // pages make both conversion calls return 0.
    return codePage == CP_ACP || codePage == LayerCodePage;
}

UINT WINAPI GetACP(void)
{
    return LayerCodePage;
}

// length -1: up to and with the terminating zero. A wideSize of 0 asks how
// many units the text takes; a buffer too small gets nothing (0).
int WINAPI MultiByteToWideChar(UINT codePage, DWORD, LPCSTR text, int length, LPWSTR wideText, int wideSize)
{
    if (!IsLayerCodePage(codePage) || !text || wideSize < 0) return 0;
    // With length -1 "abc" counts 4, its zero included; with length 3 it counts 3, and the output
    // then gets no terminating zero.
    std::size_t count = length < 0 ? std::char_traits<char>::length(text) + 1 : static_cast<std::size_t>(length);
    if (wideSize == 0) return static_cast<int>(count);
    if (!wideText || count > static_cast<std::size_t>(wideSize)) return 0;
    // The cast matters where char is signed: a byte from 0x80 up would otherwise reach the
    // conversion as a negative number.
    for (std::size_t i = 0; i < count; ++i) wideText[i] = Cp1251ToUtf16(static_cast<unsigned char>(text[i]));
    return static_cast<int>(count);
}

// A character Windows-1251 lacks becomes the default character ('?'), each
// half of a surrogate pair too, as Wine converts. Wine maps some accented
// Latin letters to their bare ones first ("best fit"); the layer does not,
// as the program's inputs hold no such letter.
int WINAPI WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR wideText, int wideLength, LPSTR text, int size,
                               LPCSTR defaultChar, BOOL* usedDefaultChar)
{
    if (!IsLayerCodePage(codePage) || !wideText || size < 0) return 0;
    std::size_t count = wideLength < 0 ? std::char_traits<char16_t>::length(wideText) + 1
                                       : static_cast<std::size_t>(wideLength);
    // The whole text is converted before the size is looked at, so a buffer too small is left
    // untouched and a size query runs the same path as a real conversion.
    std::string converted;
    bool defaulted = false;
    for (std::size_t i = 0; i < count; ++i) {
        char16_t unit = wideText[i];
        int byte = Utf16ToCp1251(unit);
        if (byte < 0) {
            converted += defaultChar && *defaultChar ? *defaultChar : '?';
            defaulted = true;
        } else {
            converted += static_cast<char>(byte);
        }
    }
    // Set ahead of the size checks, so a caller that only asks for the length also learns whether
    // characters would be replaced.
    if (usedDefaultChar) *usedDefaultChar = defaulted;
    if (size == 0) return static_cast<int>(converted.size());
    if (!text || converted.size() > static_cast<std::size_t>(size)) return 0;
    // copy adds no zero of its own; the output ends with one only when the counted input included
    // it.
    converted.copy(text, converted.size());
    return static_cast<int>(converted.size());
}

namespace {

// Reads up to the terminating zero, so text must be non-null and terminated; callers check for
// null first. Each unit gives exactly one byte, '?' where Windows-1251 has none, which keeps
// lengths equal on both sides.
std::string Narrow(LPCWSTR text)
{
    std::string narrow;
    for (; *text; ++text) {
        int byte = Utf16ToCp1251(*text);
        narrow += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return narrow;
}

// A name the resource way: a number passes as it is, a text is converted.
class NarrowName {
public:
    // A null name counts as a number and comes back from get() as null. The members are
    // initialised in the order they are declared, and text_ and name_ both read number_, so
    // number_ has to stay first.
    explicit NarrowName(LPCWSTR name)
        : number_(!name || IS_INTRESOURCE(name)), text_(number_ ? std::string() : Narrow(name)),
          name_(number_ ? reinterpret_cast<LPCSTR>(name) : nullptr) {}
    // For a text the pointer leads into text_, so the object must outlive the call that uses it.
    LPCSTR get() const { return number_ ? name_ : text_.c_str(); }

private:
    bool number_;
    std::string text_;
    LPCSTR name_;
};

// Copies count Windows-1251 bytes into wide and ends it with a zero.
void Widen(const char* text, std::size_t count, LPWSTR wide)
{
    // wide needs room for count + 1 units, the last for the zero.
    for (std::size_t i = 0; i < count; ++i) wide[i] = Cp1251ToUtf16(static_cast<unsigned char>(text[i]));
    wide[count] = 0;
}

// A text read into a Windows-1251 buffer of the caller's size, handed over
// as UTF-16: reads with the A call, whose result is the length copied.
template <typename ReadNarrow>
int ReadWide(LPWSTR wide, int size, ReadNarrow readNarrow)
{
    if (!wide || size <= 0) return 0;
    std::string narrow(static_cast<std::size_t>(size), '\0');
    int length = static_cast<int>(readNarrow(narrow.data(), size));
    // A failed read (negative) or a length that leaves no room for the zero becomes an empty text.
    // With size 10 the longest accepted length is 9, so Widen writes its zero at wide[9] at the
    // furthest.
    if (length < 0 || length >= size) length = 0;
    Widen(narrow.data(), static_cast<std::size_t>(length), wide);
    return length;
}

// The messages whose lParam is a text going in. One missing here would pass its UTF-16 pointer to
// the A side as if it were bytes.
bool TakesText(UINT message)
{
    switch (message) {
    case WM_SETTEXT:
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING:
        return true;
    }
    return false;
}

}

ATOM WINAPI RegisterClassW(const WNDCLASSW* c)
{
    if (!c || !c->lpszClassName) return 0;
    NarrowName menuName(c->lpszMenuName), className(c->lpszClassName);
    WNDCLASSA narrow = { c->style, c->lpfnWndProc, c->cbClsExtra, c->cbWndExtra, c->hInstance, c->hIcon,
                         c->hCursor, c->hbrBackground, menuName.get(), className.get() };
    return RegisterClassA(&narrow);
}

HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param)
{
    NarrowName narrowClass(className);
    std::string name = windowName ? Narrow(windowName) : std::string();
    return CreateWindowExA(exStyle, narrowClass.get(), windowName ? name.c_str() : nullptr, style,
                           x, y, width, height, parent, menu, instance, param);
}

LRESULT WINAPI DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT WINAPI SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null lParam is not converted, as Narrow would read through it; the message falls through
    // to the plain call at the end.
    if (TakesText(message) && lParam) {
        std::string text = Narrow(reinterpret_cast<LPCWSTR>(lParam));
        return SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
    }
    if (message == WM_GETTEXT) {
        return ReadWide(reinterpret_cast<LPWSTR>(lParam), static_cast<int>(wParam), [&](char* text, int size) {
            return SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(text));
        });
    }
    // Codes up to 0x7F are the same in both encodings and pass unchanged. Above that the unit is
    // mapped: U+0416 (Ж) becomes 0xC6.
    if ((message == WM_CHAR || message == WM_SYSCHAR) && wParam > 0x7F && wParam <= 0xFFFF) {
        int byte = Utf16ToCp1251(static_cast<char16_t>(wParam));
        return SendMessageA(window, message, byte < 0 ? '?' : static_cast<WPARAM>(byte), lParam);
    }
    if (message == CB_GETLBTEXT) {
        // CB_GETLBTEXT carries no buffer size, so the length is asked first to size the narrow
        // buffer. The caller's buffer must hold that length plus a zero, in UTF-16 units.
        LRESULT length = SendMessageA(window, CB_GETLBTEXTLEN, wParam, 0);
        if (length == CB_ERR || !lParam) return CB_ERR;
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        length = SendMessageA(window, CB_GETLBTEXT, wParam, reinterpret_cast<LPARAM>(text.data()));
        if (length == CB_ERR) return CB_ERR;
        Widen(text.data(), static_cast<std::size_t>(length), reinterpret_cast<LPWSTR>(lParam));
        return length;
    }
    return SendMessageA(window, message, wParam, lParam);
}

BOOL WINAPI SetWindowTextW(HWND window, LPCWSTR text)
{
    if (!IsWindow(window)) return FALSE;
    // Goes through SendMessageW so that the text is converted there, once.
    return static_cast<BOOL>(SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}

int WINAPI GetWindowTextW(HWND window, LPWSTR text, int size)
{
    return ReadWide(text, size, [&](char* narrow, int narrowSize) { return GetWindowTextA(window, narrow, narrowSize); });
}

int WINAPI GetWindowTextLengthW(HWND window)
{
    return GetWindowTextLengthA(window);
}

HWND WINAPI FindWindowW(LPCWSTR className, LPCWSTR windowName)
{
    NarrowName narrowClass(className);
    std::string name = windowName ? Narrow(windowName) : std::string();
    return FindWindowA(narrowClass.get(), windowName ? name.c_str() : nullptr);
}

BOOL WINAPI GetMessageW(LPMSG message, HWND window, UINT first, UINT last)
{
    // The MSG is filled by the A call and not converted, so a character code in wParam stays as
    // that call delivers it.
    return GetMessageA(message, window, first, last);
}

LRESULT WINAPI DispatchMessageW(const MSG* message)
{
    return DispatchMessageA(message);
}

HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC dialogProc, LPARAM initParam)
{
    NarrowName name(templateName);
    return CreateDialogParamA(instance, name.get(), parent, dialogProc, initParam);
}

BOOL WINAPI IsDialogMessageW(HWND dialog, LPMSG message)
{
    return IsDialogMessageA(dialog, message);
}

BOOL WINAPI SetDlgItemTextW(HWND dialog, int id, LPCWSTR text)
{
    std::string narrow = text ? Narrow(text) : std::string();
    return SetDlgItemTextA(dialog, id, text ? narrow.c_str() : nullptr);
}

UINT WINAPI GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int size)
{
    return static_cast<UINT>(ReadWide(text, size, [&](char* narrow, int narrowSize) {
        return static_cast<int>(GetDlgItemTextA(dialog, id, narrow, narrowSize));
    }));
}

LRESULT WINAPI SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND control = GetDlgItem(dialog, id);
    // SendMessageW rather than the A call, so that texts in lParam are converted for controls too.
    return control ? SendMessageW(control, message, wParam, lParam) : 0;
}

int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    std::string narrowText = text ? Narrow(text) : std::string();
    std::string narrowCaption = caption ? Narrow(caption) : std::string();
    // Null must stay null here: MessageBoxA puts its own default title in place of a null caption,
    // but shows an empty one as it is.
    return MessageBoxA(owner, text ? narrowText.c_str() : nullptr, caption ? narrowCaption.c_str() : nullptr, type);
}

HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name)
{
    NarrowName narrow(name);
    // The standard cursors are numbers, which NarrowName passes through unchanged; LoadCursorA
    // recognises them by comparing that very value.
    return LoadCursorA(instance, narrow.get());
}

// Cut to size as the A call cuts it: the result is then size.
DWORD WINAPI GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size)
{
    if (!fileName || size == 0) return 0;
    std::string narrow(size, '\0');
    DWORD length = GetModuleFileNameA(module, narrow.data(), size);
    if (length == 0) return 0;
    // Widen is not used, as it would write its zero one unit past the end when the name fills all
    // of size.
    for (DWORD i = 0; i < length; ++i) fileName[i] = Cp1251ToUtf16(static_cast<unsigned char>(narrow[i]));
    if (length < size) fileName[length] = 0;
    return length;
}

DWORD WINAPI GetFileAttributesW(LPCWSTR fileName)
{
    return fileName ? GetFileAttributesA(Narrow(fileName).c_str()) : INVALID_FILE_ATTRIBUTES;
}

// TMPDIR, or /tmp, with its closing separator. A size too small gets the
// size needed, with its terminating zero.
DWORD WINAPI GetTempPathW(DWORD size, LPWSTR path)
{
    const char* folder = std::getenv("TMPDIR");
    std::string temporary = folder && *folder ? folder : "/tmp";
    if (temporary.back() != '/') temporary += '/';
    std::string narrow;
    if (!Utf8ToCp1251(temporary, narrow)) return 0;
    // For "/tmp/" a size of 5 returns 6, the room needed, while a size of 6 stores the path and
    // returns 5, its length without the zero. A result above size therefore means nothing was
    // written.
    if (!path || narrow.size() + 1 > size) return static_cast<DWORD>(narrow.size() + 1);
    Widen(narrow.data(), narrow.size(), path);
    return static_cast<DWORD>(narrow.size());
}

HINSTANCE WINAPI ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                               LPCWSTR directory, int showCommand)
{
    std::string narrowVerb = verb ? Narrow(verb) : std::string();
    std::string narrowFile = file ? Narrow(file) : std::string();
    std::string narrowParameters = parameters ? Narrow(parameters) : std::string();
    std::string narrowDirectory = directory ? Narrow(directory) : std::string();
    // ShellExecuteA takes a null verb as "open" and answers a null file with SE_ERR_FNF, so
    // neither may turn into an empty text on the way.
    return ShellExecuteA(owner, verb ? narrowVerb.c_str() : nullptr, file ? narrowFile.c_str() : nullptr,
                         parameters ? narrowParameters.c_str() : nullptr,
                         directory ? narrowDirectory.c_str() : nullptr, showCommand);
}

BOOL WINAPI GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size)
{
    if (!text || length < 0) return GetTextExtentPoint32A(dc, nullptr, text ? length : 0, size);
    // The caller's text need not end with a zero, but Narrow reads up to one; the copy of length
    // units supplies it.
    std::u16string part(text, static_cast<std::size_t>(length));
    std::string narrow = Narrow(part.c_str());
    return GetTextExtentPoint32A(dc, narrow.data(), static_cast<int>(narrow.size()), size);
}
