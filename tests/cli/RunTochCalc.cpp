/*
 * Runs the toch-calc binary in child processes and hands back what it writes and how it ends.
 * RunTochCalc does a whole run in one call: input and captured output go through numbered files in
 * a temporary folder, so no pipe can fill up, and they are read after the program has ended. For a
 * dialogue, StartTochCalc opens a session over pipes, WriteToTochCalc and ReadLineFromTochCalc use
 * it, and FinishTochCalc must come last, since it closes the pipes and collects the child.
 */
#include "RunTochCalc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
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
        // mkdtemp writes the unique name over the X's, so it needs a writable buffer. That same
        // buffer is the returned path, hence it is not freed.
        char* made = strdup(pattern.c_str());
        if (!made || !mkdtemp(made)) std::abort();
        // Open to the unprivileged runs
        std::filesystem::permissions(made, std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                     | std::filesystem::perms::group_exec | std::filesystem::perms::others_read
                                     | std::filesystem::perms::others_exec);
        std::atexit([] {
            // With an error code remove_all reports failure without throwing; an exception leaving
            // an exit handler would end the process through std::terminate.
            std::error_code ignored;
            std::filesystem::remove_all(TemporaryFolderPath(), ignored);
        });
        return made;
    }();
    return folder;
}

std::vector<std::string> Plus(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::string TemporaryPath(const std::string& name) { return (std::filesystem::path(TemporaryFolderPath()) / name).string(); }

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, which callers use to see that a file
    // was not made.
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
    // Copied once, at the first unprivileged run: copy_file throws when its target already exists.
    static std::string copy = [] {
        std::string path = TemporaryPath("toch-calc");
        std::filesystem::copy_file(TOCH_CALC_PATH, path);
        return path;
    }();
    return copy;
}

// The account of the unprivileged runs when the tests run as root
const uid_t NobodyId = 65534;

// execv's argument vector over words, which must outlive it
static std::vector<char*> ArgumentVector(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

ToolRun RunTochCalc(const std::vector<std::string>& args, const std::string& input, const RunSetting& setting)
{
    static int runNumber = 0;
    std::string prefix = TemporaryPath("run" + std::to_string(++runNumber));
    std::string inPath = prefix + ".in", outPath = prefix + ".out", errPath = prefix + ".err";
    WriteFile(inPath, input);

    std::vector<std::string> words = Plus({ setting.unprivileged ? UnprivilegedProgram() : TOCH_CALC_PATH }, args);
    std::vector<char*> argv = ArgumentVector(words);

    pid_t child = fork();
    if (child == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        // A given output file must already exist, for it is opened without O_CREAT. Nothing is
        // captured then, and ToolRun.out is empty.
        int out = setting.output.empty() ? open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                                         : open(setting.output.c_str(), O_WRONLY);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit skips the exit handlers; a plain exit here would remove the temporary folder the
        // parent still uses. Status 127 marks a failed set-up.
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // The files are opened before this point, while root's rights still hold. Groups go first
        // and the user last, because after setuid the process may no longer change its groups.
        if (setting.unprivileged && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0))
            _exit(127);
        if (setting.fileSizeLimit) {
            // A write past the limit then fails with EFBIG, as on a full disk, rather than killing.
            rlimit limit = { static_cast<rlim_t>(setting.fileSizeLimit), static_cast<rlim_t>(setting.fileSizeLimit) };
            std::signal(SIGXFSZ, SIG_IGN);
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        for (const std::string& setting : setting.environment) {
            // Split at the first equals sign: "LC_ALL=ru_RU.UTF-8" sets the variable, "LANGUAGE="
            // has an empty value and removes it.
            std::size_t equals = setting.find('=');
            std::string name = setting.substr(0, equals), value = setting.substr(equals + 1);
            if (value.empty() ? unsetenv(name.c_str()) != 0 : setenv(name.c_str(), value.c_str(), 1) != 0) _exit(127);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return ToolRun{ WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outPath), ReadFile(errPath) };
}

TochCalcSession StartTochCalc(const std::vector<std::string>& args)
{
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) std::abort();
    std::vector<std::string> words = Plus({ TOCH_CALC_PATH }, args);
    std::vector<char*> argv = ArgumentVector(words);

    pid_t child = fork();
    if (child == 0) {
        dup2(input[0], 0);
        dup2(output[1], 1);
        // The child must drop its copy of the write end, or it would never see the end of its own
        // input.
        close(input[0]);
        close(input[1]);
        close(output[0]);
        close(output[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    // A test that fails must not die of a write to a program that has exited.
    std::signal(SIGPIPE, SIG_IGN);
    TochCalcSession session;
    session.pid = child;
    session.toInput = input[1];
    session.fromOutput = output[0];
    return session;
}

void WriteToTochCalc(TochCalcSession& session, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t n = write(session.toInput, text.data() + written, text.size() - written);
        // A write may take only part of the text, hence the loop. A failed one returns quietly,
        // and the test finds out from the missing answer.
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

std::optional<std::string> ReadLineFromTochCalc(TochCalcSession& session, int deadlineSeconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(deadlineSeconds);
    for (;;) {
        // Lines already received come first, since one read may bring several: after "a\nb\n" the
        // second call returns b without waiting.
        std::size_t lineEnd = session.unread.find('\n');
        if (lineEnd != std::string::npos) {
            std::string line = session.unread.substr(0, lineEnd);
            session.unread.erase(0, lineEnd + 1);
            return line;
        }
        // Counted anew on each pass, so output arriving in pieces does not extend the deadline.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd output = { session.fromOutput, POLLIN, 0 };
        if (poll(&output, 1, static_cast<int>(left.count())) <= 0) continue;
        char bytes[4096];
        ssize_t n = read(session.fromOutput, bytes, sizeof bytes);
        if (n <= 0) return std::nullopt;
        session.unread.append(bytes, static_cast<std::size_t>(n));
    }
}

int FinishTochCalc(TochCalcSession& session)
{
    close(session.toInput);
    char bytes[4096];
    // The rest of the output is drained before waitpid; a program blocked on a full pipe would
    // never exit.
    while (read(session.fromOutput, bytes, sizeof bytes) > 0) {}
    close(session.fromOutput);
    int status = 0;
    waitpid(session.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ToldInRussian(const std::vector<std::string>& args, const std::string& input, const std::string& error)
{
    // An empty error is refused first, because find would report an empty string as present in any
    // text.
    return !error.empty() && RunTochCalc(args, input, RussianLocale).err.find(error) != std::string::npos;
}
