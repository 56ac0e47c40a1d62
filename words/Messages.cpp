/*
 * Finds the words for messages and error numbers. InRussian searches the compiled-in table by the
 * English id, while ErrorText picks an id from its own small table and passes it through
 * Translated. RussianData objects keep a shared count, which Translated on Linux and Windows
 * checks before choosing a language.
 */
#include "Messages.h"
#include "RussianMessages.h"

#include <cerrno>
#include <cstring>

// The C library's words for them on Linux
static const struct {
    int         error;
    const char* english;
} ErrorTexts[] = {
    { ENOENT,  MessageId("No such file or directory") },
    { EACCES,  MessageId("Permission denied") },
    { EISDIR,  MessageId("Is a directory") },
    { ENOTDIR, MessageId("Not a directory") },
    { ENOSPC,  MessageId("No space left on device") },
    { EROFS,   MessageId("Read-only file system") },
    { EIO,     MessageId("Input/output error") },
    { EPIPE,   MessageId("Broken pipe") },
    { EBADF,   MessageId("Bad file descriptor") },
    { EFBIG,   MessageId("File too large") },
    { EINVAL,  MessageId("Invalid argument") },
    { ENOMEM,  MessageId("Cannot allocate memory") },
};

// A count rather than a flag, so the end of an inner scope leaves the outer one in force: 2 falls
// to 1, still above zero.
static int russianDataScopes = 0;

RussianData::RussianData() { ++russianDataScopes; }

RussianData::~RussianData() { --russianDataScopes; }

bool RussianDataWanted() { return russianDataScopes > 0; }

const char* InRussian(const char* english)
{
    // The table is in the order of strcmp, as the generator sorts it.
    int low = 0, high = RussianMessageCount;
    // The id, if present, lies in [low, high).
    while (low < high) {
        int middle = (low + high) / 2;
        int order = std::strcmp(RussianMessages[middle].english, english);
        if (order == 0) return RussianMessages[middle].russian;
        if (order < 0) low = middle + 1;
        else high = middle;
    }
    // An id missing from the table comes back untranslated, as the same pointer.
    return english;
}

const char* ErrorText(int error)
{
    for (const auto& known : ErrorTexts)
        if (known.error == error) return Translated(known.english);
    return std::strerror(error);
}
