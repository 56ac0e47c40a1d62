// ShellExecuteA: the desktop opens the help document (xdg-open) and
// prints the report (lp, fed the report converted to UTF-8). Programs are
// started with argument vectors, never through a shell.
#include "Internal.h"
#include "PlatformBackend.h"

#include <shellapi.h>

#include "core/Cp1251.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

// Starts argv detached (its own grandchild, reaped by init), feeding it
// input on standard input when input is given. True when it could start.
static bool StartDetached(const char* const argv[], const std::string* input)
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
        int feed[2] = {-1, -1};
        if (input && pipe(feed) != 0) _exit(1);
        pid_t program = fork();
        if (program < 0) _exit(1);
        if (program == 0) {
            int null = open("/dev/null", O_RDWR);
            dup2(input ? feed[0] : null, 0);
            dup2(null, 1);
            dup2(null, 2);
            if (input) {
                close(feed[0]);
                close(feed[1]);
            }
            execvp(argv[0], const_cast<char* const*>(argv));
            char failed = 1;
            ssize_t ignored = write(ready[1], &failed, 1);
            (void)ignored;
            _exit(127);
        }
        close(ready[1]);
        if (input) {
            close(feed[0]);
            std::size_t written = 0;
            while (written < input->size()) {
                ssize_t n = write(feed[1], input->data() + written, input->size() - written);
                if (n <= 0) break;
                written += static_cast<std::size_t>(n);
            }
            close(feed[1]);
            int status;
            waitpid(program, &status, 0);
        }
        _exit(0);
    }
    close(ready[1]);
    int status;
    waitpid(middle, &status, 0);
    // The write end closes on a successful exec; one byte means exec failed.
    char failed = 0;
    ssize_t n;
    do n = read(ready[0], &failed, 1); while (n < 0 && errno == EINTR);
    close(ready[0]);
    return n == 0;
}

bool HandToDesktop(const std::string& verb, const std::string& file)
{
    std::string path = Cp1251ToUtf8(file);
    if (verb == "open") {
        const char* argv[] = {"xdg-open", path.c_str(), nullptr};
        return access(path.c_str(), R_OK) == 0 && StartDetached(argv, nullptr);
    }
    if (verb == "print") {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string text = Cp1251ToUtf8(report);
        const char* argv[] = {"lp", "-s", "-t", "Result.txt", nullptr};
        return StartDetached(argv, &text);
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
