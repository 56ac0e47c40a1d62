// The process entry of the Linux build: hands over to the program's
// WinMain as Windows would.
#include "PlatformBackend.h"

#include <cstdio>

int main()
{
    static char commandLine[] = "";
    try {
        return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
    } catch (const platform::NoMoreInput& stop) {
        std::fprintf(stderr, "toch: no window system to take input from (%s)\n", stop.what);
        return 1;
    }
}
