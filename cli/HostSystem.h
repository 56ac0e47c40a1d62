// What toch-calc needs of the operating system, in one place for each: the
// arguments, the standard streams and the files it opens, all named and
// spoken in UTF-8. HostSystemPosix.cpp and HostSystemWindows.cpp.
#ifndef TOCH_CLI_HOST_SYSTEM_H
#define TOCH_CLI_HOST_SYSTEM_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The program's arguments as UTF-8 texts, the program's name first. On
// Windows they are taken wide, whatever the ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the standard streams carry bytes exactly as written and read (no
// line-end translation) and the console show UTF-8. Before any output.
void PrepareStandardStreams();

const int StandardInputDescriptor = 0;

// Opens the file at a UTF-8 path for reading; -1 with errno set when it
// cannot.
int OpenInputFile(const char* path);
void CloseInputFile(int descriptor);

// Opens the file at a UTF-8 path with std::fopen's mode; nullptr with
// errno set when it cannot.
std::FILE* OpenFile(const char* path, const char* mode);

// Moves the complete file at from over the one at to in one step, to
// replaced whole or not at all; false with errno set when it cannot.
bool MoveFileOver(const char* from, const char* to);

// Removes the file at path: 0, or -1 with errno set.
int RemoveFile(const char* path);

// Is there something at path other than a regular file (a device, a pipe,
// a folder, a symbolic link), which is opened in place rather than replaced?
bool IsOtherThanFile(const char* path);

// Would a read of the descriptor return at once: bytes waiting, the end of
// the input, or an error to report?
bool InputReady(int descriptor);

// Reads up to size bytes: their count, 0 at the end of the input, or -1
// with errno set. An interrupted read is retried.
long ReadInput(int descriptor, char* buffer, std::size_t size);

#endif
