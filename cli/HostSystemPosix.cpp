/*
 * Thin POSIX wrappers that pass paths and arguments through as the bytes they came in.
 */
#include "HostSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

void PrepareStandardStreams() {}

int OpenInputFile(const char* path)
{
    return open(path, O_RDONLY | O_CLOEXEC);
}

void CloseInputFile(int descriptor)
{
    close(descriptor);
}

std::FILE* OpenFile(const char* path, const char* mode)
{
    return std::fopen(path, mode);
}

bool MoveFileOver(const char* from, const char* to)
{
    // Both paths must be on one file system, or rename fails with EXDEV.
    return std::rename(from, to) == 0;
}

int RemoveFile(const char* path)
{
    return std::remove(path);
}

bool IsOtherThanFile(const char* path)
{
    struct stat status;
    // lstat does not follow links, so a link to a regular file gives true; a missing path gives
    // false.
    return lstat(path, &status) == 0 && !S_ISREG(status.st_mode);
}

bool InputReady(int descriptor)
{
    pollfd input = { descriptor, POLLIN, 0 };
    // The zero timeout keeps poll from waiting; it reports hang-ups and errors even with only
    // POLLIN asked for.
    return poll(&input, 1, 0) > 0;
}

long ReadInput(int descriptor, char* buffer, std::size_t size)
{
    for (;;) {
        ssize_t got = read(descriptor, buffer, size);
        if (got >= 0 || errno != EINTR) return static_cast<long>(got);
    }
}
