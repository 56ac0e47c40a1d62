// What the layer's tests share: the probe program (a window with a menu and
// the probe dialog of probe.rc, or a window of pages) run headless with a
// user who does one step each time it waits for input, what it saw, and
// texts and files of the tests' own.
#ifndef TOCH_TESTS_PLATFORM_LAYER_FIXTURES_H
#define TOCH_TESTS_PLATFORM_LAYER_FIXTURES_H

#include "Headless.h"
#include "PlatformBackend.h"
#include "probe.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// UTF-8 text from a u8 literal, whose type says its encoding.
std::string U8(const char8_t* text);

// Windows-1251 text from a u8 literal, as the program would write it.
std::string Program(const char8_t* text);

extern HWND probeWindow, probeDialog, probeBar, probePage;
extern std::vector<std::string> events;       // "command ID CODE", "menu ID" and "control ID CODE"
extern std::vector<int> boxAnswers;
extern std::vector<std::string> activations;   // "active|inactive FOCUSED-ID" as the probe window hears WM_ACTIVATE
extern std::string probeBoxText;              // the text of the box WM_APP + 2 opens

// The probe window's procedure: notes its commands and activations, quits
// with 3 when destroyed.
LRESULT CALLBACK ProbeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the probe program with steps as the user: one step each time the
// program waits for input. Returns the program's exit code.
int RunProbe(std::vector<std::function<void()>> steps);

HWND Item(int id);

// The window of pages: the bar, then the page, both WS_EX_CONTROLPARENT
// children of the probe window, whose own dialog keyboard serves them.
int RunPages(std::vector<std::function<void()>> steps);

HWND BarItem(int id);

void Quit();

// A folder of the test's own, gone with it.
struct TemporaryFolder {
    std::string path = (std::filesystem::temp_directory_path() / "toch-layer-XXXXXX").string();
    TemporaryFolder() { EXPECT_NE(mkdtemp(path.data()), nullptr); }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
};

void WriteFile(const std::string& path, const std::string& bytes, mode_t mode = 0644);

std::string ReadFile(const std::string& path);

#endif
