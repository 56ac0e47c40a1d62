// The process entry of the page: the program's WinMain over the browser
// backend.
#include "WebBackend.h"

int main()
{
    static web::WebBackend backend;
    static char commandLine[] = "";
    platform::SetBackend(&backend);
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
}
