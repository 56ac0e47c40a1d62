// Windows opens no folder as a file and has no named pipe in a folder;
// a device name (CON, NUL...) opens as one, and is no passport file.
#include "LathesFile.h"

#include "text/Cp1251.h"

#include <cerrno>
#include <cstring>
#include <io.h>
#include <windows.h>

std::FILE* OpenLathesFile(const char* path, bool& missing, std::string& fault)
{
    const LathesFileWords& words = LathesFileWordsInUse();
    missing = false;
    std::wstring wide;
    int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    if (size <= 0) {
        missing = true;  // no file has a name that is not UTF-8
        return nullptr;
    }
    wide.assign(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide.data(), size);
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        fault = LathesFileSaid(words.notRegularFault, { words.folder });
        return nullptr;
    }
    std::FILE* file = _wfopen(wide.c_str(), L"rb");
    if (!file) {
        missing = errno == ENOENT;
        fault = LathesFileSaid(words.cannotOpenFault, { words.systemReason(errno) });
        return nullptr;
    }
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
        std::fclose(file);
        fault = LathesFileSaid(words.notRegularFault, { words.device });
        return nullptr;
    }
    return file;
}
