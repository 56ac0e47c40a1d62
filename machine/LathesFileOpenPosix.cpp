// A named pipe blocks a plain open() until a writer comes: the file is
// opened without waiting, then taken only if it is a regular file.
#include "LathesFile.h"

#include "text/Cp1251.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static const char* KindOf(mode_t mode, const LathesFileWords& words)
{
    if (S_ISDIR(mode)) return words.folder;
    if (S_ISFIFO(mode)) return words.namedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return words.device;
    return words.notAFile;
}

std::FILE* OpenLathesFile(const char* path, bool& missing, std::string& fault)
{
    const LathesFileWords& words = LathesFileWordsInUse();
    int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    missing = descriptor < 0 && errno == ENOENT;
    if (descriptor < 0) {
        fault = LathesFileSaid(words.cannotOpenFault, { words.systemReason(errno) });
        return nullptr;
    }
    struct stat status;
    if (fstat(descriptor, &status) != 0) {
        fault = LathesFileSaid(words.cannotReadFault, { words.systemReason(errno) });
    } else if (!S_ISREG(status.st_mode)) {
        fault = LathesFileSaid(words.notRegularFault, { KindOf(status.st_mode, words) });
    } else if (std::FILE* file = fdopen(descriptor, "rb")) {
        return file;
    } else {
        fault = LathesFileSaid(words.cannotOpenFault, { words.systemReason(errno) });
    }
    close(descriptor);
    return nullptr;
}
