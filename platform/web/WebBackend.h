// The browser backend of the layer (see WebBackend.cpp).
#ifndef TOCH_PLATFORM_WEB_BACKEND_H
#define TOCH_PLATFORM_WEB_BACKEND_H

#include "PlatformBackend.h"

#include <functional>
#include <string>
#include <vector>

namespace web {

class WebBackend : public platform::Backend {
public:
    void WindowChanged(HWND window, platform::Change change) override;
    void MenuChanged(HMENU menu) override;
    bool WaitForInput() override;
    void Beep(UINT type) override;
    void CharacterRefused(HWND edit) override;
    int TextWidth(const std::string& text) override;
    int EditCharacterAt(HWND edit, int x) override;
    bool ShellExecute(HWND owner, const std::string& verb, const std::string& file) override;
    void FileMovedIntoPlace(const std::string& file) override;

    // A test's user instead of the page's: called whenever the program
    // waits and the page has queued nothing; false ends the input.
    void SetDriver(std::function<bool()> driver) { driver_ = std::move(driver); }

private:
    std::function<bool()> driver_;
    std::vector<HWND> mainWindows_;        // top-level windows, which may have a menu bar
    std::vector<std::string> savedFiles_;  // saved whole since the last wait, to be downloaded
};

// The page's next queued event made into messages; false when none.
bool TakeQueuedEvent();

}

#endif
