// The layer's shell (platform/src/Shell.cpp): requests to the backend and
// to the desktop's programs, printing through lp, the help document.
#include "LayerFixtures.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

TEST(Shell, RequestsReachTheBackend)
{
    RunProbe({[] {
        ShellExecuteA(probeWindow, "open", "toch.mht", nullptr, nullptr, SW_SHOWNORMAL);
        Quit();
    }});
    ASSERT_EQ(headless::ShellRequests().size(), 1u);
    EXPECT_EQ(headless::ShellRequests()[0].verb, "open");
    EXPECT_EQ(headless::ShellRequests()[0].file, "toch.mht");
}

TEST(Shell, TheDesktopRefusesWhatIsNotThere)
{
    EXPECT_FALSE(platform::HandToDesktop("open", "/nonexistent/help.mht"));
    EXPECT_FALSE(platform::HandToDesktop("print", "/nonexistent/Result.txt"));
    EXPECT_FALSE(platform::HandToDesktop("explore", "."));
}

// Programs of the desktop, played by scripts in a folder that is the whole
// PATH while the test runs; each writes down its arguments and input.
struct FakeDesktop {
    TemporaryFolder folder;
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    FakeDesktop() { setenv("PATH", folder.path.c_str(), 1); }
    ~FakeDesktop() { setenv("PATH", path.c_str(), 1); }

    // A program that records its arguments (one a line) and its input,
    // then exits with status.
    void Install(const std::string& name, int status)
    {
        WriteFile(folder.path + "/" + name,
                  "#!/bin/sh\n"
                  "/bin/cat > \"$0.input\"\n"
                  "printf '%s\\n' \"$@\" > \"$0.part\" && /bin/mv \"$0.part\" \"$0.arguments\"\n"
                  "exit " + std::to_string(status) + "\n",
                  0755);
    }

    // What name was given, once it has run (waited for, boundedly).
    std::string Arguments(const std::string& name)
    {
        std::string record = folder.path + "/" + name + ".arguments";
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (access(record.c_str(), R_OK) != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ReadFile(record);
    }

    std::string Input(const std::string& name) { return ReadFile(folder.path + "/" + name + ".input"); }
};

// Printing hands the text to lp in UTF-8, titled with the file's name (as
// Notepad heads its pages), and waits for lp's verdict: no default printer
// (lp exits with 1) or no lp at all is a failure.
TEST(Shell, PrintingWaitsForLpsStatus)
{
    struct Case {
        const char* name;
        const char8_t* file;     // in the fake desktop's folder
        bool lpInstalled;
        int lpStatus;
        bool printed;
    };
    const Case cases[] = {
        {"printed", u8"Result.txt", true, 0, true},
        {"another file, its own title", u8"Отчёт за смену.txt", true, 0, true},
        {"no default printer", u8"Result.txt", true, 1, false},
        {"no lp", u8"Result.txt", false, 0, false},
    };
    for (const Case& c : cases) {
        FakeDesktop desktop;
        if (c.lpInstalled) desktop.Install("lp", c.lpStatus);
        std::string report = desktop.folder.path + "/" + U8(c.file);
        WriteFile(report, Program(u8"Глубина резания 3.000 мм\r\n"));
        EXPECT_EQ(platform::HandToDesktop("print", headless::ToProgram(report)), c.printed) << c.name;
        if (!c.lpInstalled) continue;
        // lp has ended by now: what it was given is there to read.
        EXPECT_EQ(desktop.Input("lp"), U8(u8"Глубина резания 3.000 мм\r\n")) << c.name;
        EXPECT_EQ(desktop.Arguments("lp"), "-s\n-t\n" + U8(c.file) + "\n") << c.name;
    }
}

// A document opens with the desktop's program for it by its full path
// (the file itself when given a link to it), whatever its kind, or not at
// all when it cannot be read or no xdg-open is there.
TEST(Shell, ADocumentOpensByItsFullPath)
{
    struct Case {
        const char* name;
        const char* document;    // in its folder
        bool there;
        bool xdgOpen;            // xdg-open is installed
        bool linked;             // the program is given a link to it in another folder
        bool relative;           // ... or its name relative to the working folder
        bool opened;
    };
    const Case cases[] = {
        {"a page", "toch.html", true, true, false, false, true},
        {"an MHTML document as it is", "toch.mht", true, true, false, false, true},
        {"a relative name", "toch.html", true, true, false, true, true},
        {"a link to the document", "toch.html", true, true, true, false, true},
        {"no document", "toch.html", false, true, false, false, false},
        {"no xdg-open", "toch.html", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        FakeDesktop desktop;
        if (c.xdgOpen) desktop.Install("xdg-open", 0);
        TemporaryFolder help;
        if (c.there) WriteFile(help.path + "/" + c.document, "<html></html>");
        std::string document = help.path + "/" + c.document;
        TemporaryFolder work;
        if (c.linked) {
            document = work.path + "/" + c.document;
            std::filesystem::create_symlink(help.path + "/" + c.document, document);
        }
        std::filesystem::path start = std::filesystem::current_path();
        if (c.relative) {
            std::filesystem::current_path(help.path);
            document = c.document;
        }
        EXPECT_EQ(platform::HandToDesktop("open", document), c.opened) << c.name;
        std::filesystem::current_path(start);
        if (c.opened) {
            EXPECT_EQ(desktop.Arguments("xdg-open"), std::filesystem::canonical(help.path).string() + "/" + c.document + "\n")
                << c.name;
        }
    }
}

}
