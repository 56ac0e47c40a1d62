// Windows hands a narrow main its arguments in the ANSI code page and its
// console speaks the OEM one; toch-calc takes both wide and speaks UTF-8.
#include "HostSystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

static std::string Utf8OfWide(const wchar_t* text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return std::string();
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(size - 1));
    return utf8;
}

// False for a text that is not UTF-8 (no file has such a name).
static bool WideOfUtf8(const char* text, std::wstring& wide)
{
    int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (size <= 0) return false;
    wide.assign(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.data(), size);
    wide.resize(static_cast<std::size_t>(size - 1));
    return true;
}

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8OfWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

// The console keeps its code page after the program; it gets back its own.
static UINT consoleOutputCodePage = 0;

static void RestoreConsoleOutputCodePage()
{
    SetConsoleOutputCP(consoleOutputCodePage);
}

void PrepareStandardStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    consoleOutputCodePage = GetConsoleOutputCP();
    if (consoleOutputCodePage != 0 && consoleOutputCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreConsoleOutputCodePage);
}

int OpenInputFile(const char* path)
{
    std::wstring wide;
    if (!WideOfUtf8(path, wide)) {
        errno = ENOENT;
        return -1;
    }
    return _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

void CloseInputFile(int descriptor)
{
    _close(descriptor);
}

std::FILE* OpenFile(const char* path, const char* mode)
{
    std::wstring widePath, wideMode;
    if (!WideOfUtf8(path, widePath) || !WideOfUtf8(mode, wideMode)) {
        errno = ENOENT;
        return nullptr;
    }
    return _wfopen(widePath.c_str(), wideMode.c_str());
}

// Wide paths, so any name works whatever the ANSI code page.
bool MoveFileOver(const char* from, const char* to)
{
    std::wstring wideFrom, wideTo;
    if (!WideOfUtf8(from, wideFrom) || !WideOfUtf8(to, wideTo)) {
        errno = ENOENT;
        return false;
    }
    if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DWORD error = GetLastError();
    errno = error == ERROR_ACCESS_DENIED                                   ? EACCES
          : error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND ? ENOENT
                                                                           : EIO;
    return false;
}

int RemoveFile(const char* path)
{
    std::wstring wide;
    if (!WideOfUtf8(path, wide)) {
        errno = ENOENT;
        return -1;
    }
    return _wremove(wide.c_str());
}

// A folder, or a device name (NUL, CON).
bool IsOtherThanFile(const char* path)
{
    std::wstring wide;
    if (!WideOfUtf8(path, wide)) return false;
    HANDLE file = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION information;
    bool folder = GetFileInformationByHandle(file, &information)
               && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    DWORD type = GetFileType(file);
    CloseHandle(file);
    return folder || type != FILE_TYPE_DISK;
}

bool InputReady(int descriptor)
{
    HANDLE input = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    switch (GetFileType(input)) {
    case FILE_TYPE_DISK:
        return true;
    case FILE_TYPE_PIPE: {
        DWORD waiting = 0;
        // A pipe whose writer is gone reads as its end at once.
        if (!PeekNamedPipe(input, nullptr, 0, nullptr, &waiting, nullptr)) return true;
        return waiting > 0;
    }
    default:
        return false;  // the console, or what cannot be told: it may wait
    }
}

long ReadInput(int descriptor, char* buffer, std::size_t size)
{
    unsigned int piece = size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
    return _read(descriptor, buffer, piece);
}
