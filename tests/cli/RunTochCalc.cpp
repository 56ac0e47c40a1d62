#include "RunTochCalc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// The folder of this test process's files, removed when the process ends.
// The path is made once and never destroyed: a static object's destructor
// would run before the removal registered while the object was being made,
// and the removal would then read a destroyed path.
static const char* TemporaryFolderPath()
{
    static const char* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "toch-calc-test-XXXXXX").string();
        char* made = strdup(pattern.c_str());
        if (!made || !mkdtemp(made)) std::abort();
        // Open to the unprivileged runs
        std::filesystem::permissions(made, std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                     | std::filesystem::perms::group_exec | std::filesystem::perms::others_read
                                     | std::filesystem::perms::others_exec);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(TemporaryFolderPath(), ignored);
        });
        return made;
    }();
    return folder;
}

std::string TemporaryPath(const std::string& name) { return (std::filesystem::path(TemporaryFolderPath()) / name).string(); }

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}

// A copy of the program where an ordinary user may run it, whatever the
// permissions of the build tree
static std::string UnprivilegedProgram()
{
    static std::string copy = [] {
        std::string path = TemporaryPath("toch-calc");
        std::filesystem::copy_file(TOCH_CALC_PATH, path);
        return path;
    }();
    return copy;
}

// The account of the unprivileged runs when the tests run as root
const uid_t NobodyId = 65534;

ToolRun RunTochCalc(const std::vector<std::string>& args, const std::string& input, const RunSetting& setting)
{
    static int runNumber = 0;
    std::string prefix = TemporaryPath("run" + std::to_string(++runNumber));
    std::string inPath = prefix + ".in", outPath = prefix + ".out", errPath = prefix + ".err";
    WriteFile(inPath, input);

    std::vector<char*> argv;
    std::string program = setting.unprivileged ? UnprivilegedProgram() : TOCH_CALC_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t child = fork();
    if (child == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        int out = setting.output.empty() ? open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                                         : open(setting.output.c_str(), O_WRONLY);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (setting.unprivileged && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0))
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return ToolRun{ WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outPath), ReadFile(errPath) };
}
