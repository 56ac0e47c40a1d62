// The process entry of the page: the program's WinMain over the browser
// backend; once it ends, the page says so and offers a fresh start.
#include "WebBackend.h"

#include <emscripten.h>

EM_JS(void, TochClosed, (), { TochPage.closed(); });

int main()
{
    static web::WebBackend backend;
    static char commandLine[] = "";
    platform::SetBackend(&backend);
    int exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
    TochClosed();
    return exitCode;
}
