// What the program asks of the file system: its own path and a file's
// attributes. Paths are Windows-1251 on the program's side, UTF-8 here.
#include <windows.h>

#include "PlatformBackend.h"
#include "text/Cp1251.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The executable of the process (only module 0, the program itself).
// Cut to size without its terminating zero when it does not fit, as Wine
// gives it: the result is then size.
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size)
{
    if (module || !fileName || size == 0) return 0;
    char utf8[4096];
    ssize_t length = readlink("/proc/self/exe", utf8, sizeof utf8);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof utf8) return 0;
    std::string path;
    if (!Utf8ToCp1251(std::string_view(utf8, static_cast<std::size_t>(length)), path)) return 0;
    if (path.size() >= size) {
        std::memcpy(fileName, path.data(), size);
        return size;
    }
    std::memcpy(fileName, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

// A folder, or a file; read-only when nobody may write it.
DWORD WINAPI GetFileAttributesA(LPCSTR fileName)
{
    struct stat status;
    if (!fileName || stat(Cp1251ToUtf8(fileName).c_str(), &status) != 0) return INVALID_FILE_ATTRIBUTES;
    DWORD attributes = S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (!(status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes;
}

// rename() replaces in one step, as MOVEFILE_REPLACE_EXISTING asks; without
// it an existing file is kept and the move fails.
BOOL WINAPI MoveFileExA(LPCSTR existingFileName, LPCSTR newFileName, DWORD flags)
{
    if (!existingFileName || !newFileName) return FALSE;
    std::string from = Cp1251ToUtf8(existingFileName), to = Cp1251ToUtf8(newFileName);
    struct stat status;
    if (!(flags & MOVEFILE_REPLACE_EXISTING) && lstat(to.c_str(), &status) == 0) return FALSE;
    if (rename(from.c_str(), to.c_str()) != 0) return FALSE;
    platform::CurrentBackend().FileMovedIntoPlace(newFileName);
    return TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR fileName)
{
    return fileName && unlink(Cp1251ToUtf8(fileName).c_str()) == 0;
}
