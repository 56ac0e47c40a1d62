// The process entry of the desktop build: the window on the X display when
// one can be opened, the headless layer otherwise.
#include "Desktop.h"
#include "PlatformBackend.h"

#include <cstdio>

int main()
{
    static char commandLine[] = "";
    desktop::Install();
    try {
        return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
    } catch (const platform::NoMoreInput& stop) {
        std::fprintf(stderr, "toch: no display to show the window on (DISPLAY unset or not openable); "
                             "the command-line calculator is toch-calc\n");
        return 1;
    }
}
