// A named pipe blocks a plain open() until a writer comes: the file is
// opened without waiting, then taken only if it is a regular file.
#include "LathesFile.h"

#include "text/Cp1251.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return "папка"_cp1251;
    if (S_ISFIFO(mode)) return "именованный канал"_cp1251;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "устройство"_cp1251;
    return "не файл"_cp1251;
}

std::FILE* OpenLathesFile(const char* path, bool& missing, std::string& fault)
{
    int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    missing = descriptor < 0 && errno == ENOENT;
    if (descriptor < 0) {
        fault = std::string("файл не удалось открыть ("_cp1251) + std::strerror(errno) + ")";
        return nullptr;
    }
    struct stat status;
    if (fstat(descriptor, &status) != 0) {
        fault = std::string("файл не удалось прочитать ("_cp1251) + std::strerror(errno) + ")";
    } else if (!S_ISREG(status.st_mode)) {
        fault = std::string("это не обычный файл ("_cp1251) + KindOf(status.st_mode) + "), он не прочитан"_cp1251;
    } else if (std::FILE* file = fdopen(descriptor, "rb")) {
        return file;
    } else {
        fault = std::string("файл не удалось открыть ("_cp1251) + std::strerror(errno) + ")";
    }
    close(descriptor);
    return nullptr;
}
