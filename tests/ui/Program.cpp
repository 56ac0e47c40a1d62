#include "Program.h"

#include "Headless.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <sys/wait.h>
#include <unistd.h>

// Present only in sanitizer builds.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

void WriteAll(int descriptor, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t n = write(descriptor, text.data() + written, text.size() - written);
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

enum { LeakExit = 23 };

// The single-instance rule looks for windows in a private folder, so the
// user's own running calculator cannot meet the tests. The program started
// again as a second instance runs headless too, on no display: it looks
// for the windows of the tests' headless program.
struct PrivateRegistry {
    std::string folder = "/tmp/toch-ui-test-XXXXXX";
    PrivateRegistry()
    {
        if (mkdtemp(folder.data())) setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        else folder.clear();
        unsetenv("DISPLAY");
    }
    // Only the test process itself ends this way; its children _exit.
    ~PrivateRegistry()
    {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
} privateRegistry;

}

std::string InChild(const std::function<std::string()>& run)
{
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return "cannot fork";
    if (child == 0) {
        close(report[0]);
        WriteAll(report[1], run());
        close(report[1]);
        std::fflush(nullptr);
        bool leaked = __lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0;
        _exit(leaked ? LeakExit : 0);
    }
    close(report[1]);
    std::string result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(report[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return result + "\nthe child died of signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) == LeakExit) return result + "\nthe child leaked memory (see its report above)";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return result + "\nthe child ended with " + std::to_string(WEXITSTATUS(status));
    return result;
}

int RunProgram(std::function<bool()> driver)
{
    headless::Start(std::move(driver));
    static char commandLine[] = "";
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
}

std::string TextOf(HWND window)
{
    int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}
