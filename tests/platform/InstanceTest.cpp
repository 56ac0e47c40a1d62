// What the layer shares between processes (platform/src/Instance.cpp):
// windows found and raised by class and title, and named mutexes, each
// on its own display only.
#include "LayerFixtures.h"
#include "WideTextChecks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A second process finds the probe window by class and title, reads its
// state and brings it to the front.
TEST(FindWindow, FindsAndRaisesAWindowOfAnotherProcess)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool announced = false;
        headless::Start([&] {
            if (!announced) {
                announced = true;
                ssize_t ignored = write(ready[1], "r", 1);
                (void)ignored;
            }
            if (GetForegroundWindow() == probeWindow && IsIconic(probeWindow) == FALSE) PostQuitMessage(0);
            else if (std::chrono::steady_clock::now() > deadline) PostQuitMessage(1);
            else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                PostMessageA(nullptr, WM_NULL, 0, 0);
            }
            return true;
        });
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ProbeWindowProc;
        windowClass.lpszClassName = "Probe";
        RegisterClassA(&windowClass);
        probeWindow = CreateWindowExA(0, "Probe", Program(u8"Пробное окно").c_str(), WS_SYSMENU, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(probeWindow, SW_MINIMIZE);
        SetForegroundWindow(nullptr);
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0)) DispatchMessageA(&message);
        _exit(static_cast<int>(message.wParam));
    }
    close(ready[1]);
    char signal;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);

    headless::Start([] { return false; });
    EXPECT_EQ(FindWindowA("Probe", "other title"), nullptr);
    HWND found = FindWindowA("probe", Program(u8"Пробное окно").c_str());
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(IsWindow(found));          // not one of ours
    EXPECT_TRUE(IsIconic(found));
    ShowWindow(found, SW_RESTORE);
    SetForegroundWindow(found);

    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the other process was not raised";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FindWindowA("Probe", nullptr), nullptr);   // its listing went with it
}

// A backend whose windows are on the X display of the given name; nobody
// drives it.
struct OnDisplay : platform::Backend {
    explicit OnDisplay(std::string name) : name(std::move(name)) {}
    std::string name;
    bool WaitForInput() override { return false; }
    std::string DisplayName() override { return name; }
};

// Another process with a window titled title on the display, until it is
// killed.
pid_t StartWindowOwner(const std::string& display, const std::string& title)
{
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        headless::Start([] { return false; });
        static OnDisplay backend(display);
        platform::SetBackend(&backend);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ProbeWindowProc;
        windowClass.lpszClassName = "Probe";
        RegisterClassA(&windowClass);
        ShowWindow(CreateWindowExA(0, "Probe", title.c_str(), WS_SYSMENU, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr), SW_SHOWNORMAL);
        ssize_t ignored = write(ready[1], "r", 1);
        (void)ignored;
        for (;;) pause();
    }
    close(ready[1]);
    char signal;
    bool started = child > 0 && read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    return started ? child : -1;
}

std::size_t RegistryEntries(const std::string& displayFolder)
{
    std::error_code missing;
    auto entries = std::filesystem::directory_iterator(std::string(std::getenv("XDG_RUNTIME_DIR")) + "/toch-win32/" + displayFolder, missing);
    return missing ? 0 : static_cast<std::size_t>(std::distance(entries, std::filesystem::directory_iterator()));
}

// Windows are found on their own display only, whatever its screen, and
// a process killed without a chance to clean up leaves nothing found.
TEST(FindWindow, FindsTheWindowsOfItsDisplayAndNoneOfAKilledProcess)
{
    std::string title = Program(u8"Окно на дисплее");
    pid_t owner = StartWindowOwner(":7.0", title);
    ASSERT_GT(owner, 0);
    headless::Start([] { return false; });
    EXPECT_EQ(FindWindowA("Probe", title.c_str()), nullptr);     // headless
    OnDisplay same(":7"), sameServer("unix:7.1"), other(":8");
    for (OnDisplay* display : {&same, &sameServer}) {
        platform::SetBackend(display);
        EXPECT_NE(FindWindowA("Probe", title.c_str()), nullptr) << display->name;
    }
    platform::SetBackend(&other);
    EXPECT_EQ(FindWindowA("Probe", title.c_str()), nullptr);
    EXPECT_EQ(RegistryEntries("x11-:7"), 3u);                     // listing, lock, socket

    kill(owner, SIGKILL);
    waitpid(owner, nullptr, 0);
    platform::SetBackend(&same);
    EXPECT_EQ(FindWindowA("Probe", title.c_str()), nullptr);
    EXPECT_EQ(RegistryEntries("x11-:7"), 0u);                     // the dead process's listing went
    headless::Start([] { return false; });
}

// Another process owning the named mutex on the display, until it is
// killed.
pid_t StartMutexOwner(const std::string& display, LPCWSTR name)
{
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        headless::Start([] { return false; });
        static OnDisplay backend(display);
        platform::SetBackend(&backend);
        bool owned = CreateMutexW(nullptr, TRUE, name) && GetLastError() == ERROR_SUCCESS;
        ssize_t ignored = write(ready[1], owned ? "o" : "-", 1);
        (void)ignored;
        for (;;) pause();
    }
    close(ready[1]);
    char owned = 0;
    bool started = child > 0 && read(ready[0], &owned, 1) == 1 && owned == 'o';
    close(ready[0]);
    return started ? child : -1;
}

// A named mutex is one process's at a time on its display, and the next
// one's once the owner dies without a chance to let go; a run that ends
// (the layer's state reset) lets go of its own.
TEST(NamedMutex, BelongsToOneProcessOfItsDisplayUntilItDies)
{
    LPCWSTR name = AsWide(u"toch Пробный");
    pid_t owner = StartMutexOwner(":5.0", name);
    ASSERT_GT(owner, 0);
    headless::Start([] { return false; });
    OnDisplay same(":5"), other(":6");
    platform::SetBackend(&same);
    HANDLE waiting = CreateMutexW(nullptr, TRUE, name);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(WaitForSingleObject(waiting, 30), static_cast<DWORD>(WAIT_TIMEOUT));
    platform::SetBackend(&other);
    EXPECT_NE(CreateMutexW(nullptr, TRUE, name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));

    kill(owner, SIGKILL);
    waitpid(owner, nullptr, 0);
    EXPECT_EQ(WaitForSingleObject(waiting, 5000), static_cast<DWORD>(WAIT_OBJECT_0));
    platform::SetBackend(&same);
    EXPECT_NE(CreateMutexW(nullptr, TRUE, name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));   // this process owns it now
    headless::Start([] { return false; });
    platform::SetBackend(&same);
    EXPECT_NE(CreateMutexW(nullptr, TRUE, name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(WaitForSingleObject(waiting, 0), static_cast<DWORD>(WAIT_FAILED));   // a handle of the run before
    headless::Start([] { return false; });
}

}
