// ShellExecuteA: the desktop opens a document with the user's program for
// it (xdg-open) and prints a text file (lp, fed the text converted from
// the layer's code page to UTF-8, titled with the file's name, as Notepad
// prints it). Programs are started with argument vectors, never through a
// shell.
#include "Internal.h"
#include "PlatformBackend.h"

#include <shellapi.h>

#include "text/Cp1251.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

// In a child about to start a program: input on its standard input
// (nothing when -1), its output and errors nowhere.
static void ConnectStandardFiles(int input)
{
    int null = open("/dev/null", O_RDWR);
    dup2(input >= 0 ? input : null, 0);
    dup2(null, 1);
    dup2(null, 2);
}

// Starts argv detached (its own grandchild, reaped by init), for a viewer
// that may run as long as the user reads. True when it could start.
static bool StartDetached(const char* const argv[])
{
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return false;
    pid_t middle = fork();
    if (middle < 0) {
        close(ready[0]);
        close(ready[1]);
        return false;
    }
    if (middle == 0) {
        close(ready[0]);
        pid_t program = fork();
        if (program < 0) _exit(1);
        if (program == 0) {
            ConnectStandardFiles(-1);
            execvp(argv[0], const_cast<char* const*>(argv));
            char failed = 1;
            ssize_t ignored = write(ready[1], &failed, 1);
            (void)ignored;
            _exit(127);
        }
        _exit(0);
    }
    close(ready[1]);
    int status;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {}
    // The write end closes on a successful exec; one byte means exec failed.
    char failed = 0;
    ssize_t n;
    do n = read(ready[0], &failed, 1); while (n < 0 && errno == EINTR);
    close(ready[0]);
    return n == 0;
}

// Runs argv with input on its standard input and waits for its end. True
// when it ran and exited with status 0. The input lies in a temporary
// file, so the program may stop reading whenever it likes.
static bool RunToTheEnd(const char* const argv[], const std::string& input)
{
    std::FILE* feed = std::tmpfile();
    if (!feed) return false;
    bool written = std::fwrite(input.data(), 1, input.size(), feed) == input.size() && std::fflush(feed) == 0;
    std::rewind(feed);
    pid_t program = written ? fork() : -1;
    if (program == 0) {
        ConnectStandardFiles(fileno(feed));
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    std::fclose(feed);
    if (program < 0) return false;
    int status;
    while (waitpid(program, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The document by its full path (the file itself when the path is a link
// to it); empty when it cannot be read.
static std::string DocumentToShow(const std::string& path)
{
    std::error_code error;
    std::filesystem::path document = std::filesystem::canonical(path, error);
    if (error) return "";
    return access(document.c_str(), R_OK) == 0 ? document.string() : "";
}

bool HandToDesktop(const std::string& verb, const std::string& file)
{
    std::string path = Cp1251ToUtf8(file);
    if (verb == "open") {
        std::string document = DocumentToShow(path);
        const char* argv[] = {"xdg-open", document.c_str(), nullptr};
        return !document.empty() && StartDetached(argv);
    }
    if (verb == "print") {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string title = std::filesystem::path(path).filename().string();
        const char* argv[] = {"lp", "-s", "-t", title.c_str(), nullptr};
        return RunToTheEnd(argv, Cp1251ToUtf8(text));
    }
    return false;
}

bool Backend::ShellExecute(HWND, const std::string& verb, const std::string& file)
{
    return HandToDesktop(verb, file);
}

}

HINSTANCE WINAPI ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int)
{
    if (!file) return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(SE_ERR_FNF));
    bool handed = platform::CurrentBackend().ShellExecute(owner, verb ? verb : "open", file);
    return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(handed ? 42 : SE_ERR_NOASSOC));
}
