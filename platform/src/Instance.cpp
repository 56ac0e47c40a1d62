// Top-level windows seen across processes, for FindWindowA and the
// single-instance rule. Every process with top-level windows keeps a
// listing of them in a private per-user directory ($XDG_RUNTIME_DIR, or a
// 0700 directory of its own under /tmp) and binds a datagram socket there
// on which other processes ask it to restore or raise one of them.
#include "Internal.h"
#include "PlatformBackend.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

static int requestSocket = -1;
static bool published = false;
static std::string publishedListing;   // what the listing file holds

// The registry directory, or empty when no safe one can be had.
static std::string RegistryDirectory()
{
    std::string base;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') base = std::string(runtime) + "/toch-win32";
    else base = "/tmp/toch-win32-" + std::to_string(getuid());
    if (mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) return "";
    struct stat info;
    if (lstat(base.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077)) return "";
    return base;
}

static std::string Hex(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "-" : out;
}

static std::string Unhex(const std::string& text)
{
    std::string out;
    if (text == "-") return out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) out += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return out;
}

static std::string ListingPath(const std::string& dir, long pid) { return dir + "/" + std::to_string(pid) + ".windows"; }
static std::string SocketPath(const std::string& dir, long pid) { return dir + "/" + std::to_string(pid) + ".sock"; }

static bool SocketAddress(const std::string& path, sockaddr_un& address)
{
    if (path.size() >= sizeof address.sun_path) return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

static void Cleanup()
{
    if (!published) return;
    std::string dir = RegistryDirectory();
    if (!dir.empty()) {
        unlink(ListingPath(dir, getpid()).c_str());
        unlink(SocketPath(dir, getpid()).c_str());
    }
    if (requestSocket >= 0) close(requestSocket);
    requestSocket = -1;
    published = false;
    publishedListing.clear();
}

void StopPublishing() { Cleanup(); }

void PublishTopLevelWindows()
{
    std::ostringstream listing;
    for (HWND handle : TheState().topLevel) {
        Window* w = FindWindowObject(handle);
        if (!w || w->destroying) continue;
        listing << std::hex << reinterpret_cast<std::uintptr_t>(handle) << std::dec << ' ' << (w->iconic ? 1 : 0) << ' '
                << Hex(w->windowClass->name) << ' ' << Hex(w->text) << '\n';
    }
    std::string text = listing.str();
    // Most changes of a top-level window (a box's focus, a move) leave the
    // listing as it was.
    if (published && text == publishedListing) return;
    std::string dir = RegistryDirectory();
    if (dir.empty()) return;
    if (!published) {
        static bool cleanupRegistered = false;
        if (!cleanupRegistered) std::atexit(Cleanup);
        cleanupRegistered = true;
        published = true;
        sockaddr_un address;
        std::string path = SocketPath(dir, getpid());
        unlink(path.c_str());
        if (SocketAddress(path, address)) {
            requestSocket = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (requestSocket >= 0 && bind(requestSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                close(requestSocket);
                requestSocket = -1;
            }
        }
    }
    std::string path = ListingPath(dir, getpid()), temporary = path + ".new";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) unlink(temporary.c_str());
    else publishedListing = text;
}

struct RemoteWindow {
    std::uintptr_t handle;
    bool iconic;
    std::string className;
    std::string title;
};

static std::vector<RemoteWindow> ReadListing(const std::string& path)
{
    std::vector<RemoteWindow> windows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string handle, iconic, className, title;
        if (!(fields >> handle >> iconic >> className >> title)) continue;
        try {
            windows.push_back({std::stoull(handle, nullptr, 16), iconic == "1", Unhex(className), Unhex(title)});
        } catch (const std::exception&) {
        }
    }
    return windows;
}

static bool ProcessAlive(long pid)
{
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

HWND FindRemoteWindow(const std::string& className, const std::string& title)
{
    std::string dir = RegistryDirectory();
    if (dir.empty()) return nullptr;
    DIR* listing = opendir(dir.c_str());
    if (!listing) return nullptr;
    HWND found = nullptr;
    while (dirent* entry = readdir(listing)) {
        std::string name = entry->d_name;
        const std::string suffix = ".windows";
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        long pid = std::strtol(name.c_str(), nullptr, 10);
        if (pid == getpid()) continue;
        if (!ProcessAlive(pid)) {
            unlink(ListingPath(dir, pid).c_str());
            unlink(SocketPath(dir, pid).c_str());
            continue;
        }
        for (const RemoteWindow& w : ReadListing(dir + "/" + name)) {
            if ((w.handle >> 32) != static_cast<std::uintptr_t>(pid)) continue;
            if (!className.empty() && UpperName(w.className.c_str()) != className) continue;
            if (!(title.size() == 1 && title[0] == '\0') && w.title != title) continue;
            found = reinterpret_cast<HWND>(w.handle);
            break;
        }
        if (found) break;
    }
    closedir(listing);
    return found;
}

static long OwnerProcess(HWND window) { return static_cast<long>(reinterpret_cast<std::uintptr_t>(window) >> 32); }

bool RemoteIsIconic(HWND window)
{
    std::string dir = RegistryDirectory();
    if (dir.empty()) return false;
    for (const RemoteWindow& w : ReadListing(ListingPath(dir, OwnerProcess(window))))
        if (w.handle == reinterpret_cast<std::uintptr_t>(window)) return w.iconic;
    return false;
}

static void SendRequest(HWND window, const std::string& request)
{
    std::string dir = RegistryDirectory();
    sockaddr_un address;
    if (dir.empty() || !SocketAddress(SocketPath(dir, OwnerProcess(window)), address)) return;
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    std::string text = request + " " + std::to_string(reinterpret_cast<std::uintptr_t>(window));
    sendto(fd, text.data(), text.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&address), sizeof address);
    close(fd);
}

void RemoteShowWindow(HWND window, int command) { SendRequest(window, "show" + std::to_string(command)); }
void RemoteSetForeground(HWND window) { SendRequest(window, "front"); }

int RemoteRequestDescriptor() { return requestSocket; }

void ServeRemoteRequests()
{
    if (requestSocket < 0) return;
    char buffer[128];
    for (;;) {
        ssize_t n = recv(requestSocket, buffer, sizeof buffer - 1, 0);
        if (n <= 0) return;
        buffer[n] = 0;
        char verb[16] = {0};
        unsigned long long handle = 0;
        if (std::sscanf(buffer, "%15s %llu", verb, &handle) != 2) continue;
        HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
        Window* w = FindWindowObject(window);
        if (!w || (w->style & WS_CHILD)) continue;
        if (std::strcmp(verb, "front") == 0) SetForegroundWindow(window);
        else if (std::strncmp(verb, "show", 4) == 0) {
            int command = std::atoi(verb + 4);
            if (command == SW_RESTORE || command == SW_SHOW || command == SW_SHOWNORMAL) ShowWindow(window, command);
        }
    }
}

}
