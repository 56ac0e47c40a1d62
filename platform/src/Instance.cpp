// Top-level windows seen across processes, for FindWindowA and the
// single-instance rule. Every process with top-level windows lists them in
// a private per-user directory ($XDG_RUNTIME_DIR, or a 0700 directory of
// its own under /tmp), in the folder of the display they are shown on, under
// its tag: the random upper half of its handles. For as long as it lives it
// holds a lock on TAG.lock, so a listing whose lock nobody holds is a dead
// process's, whichever process has its id now. It binds a datagram socket,
// TAG.sock, on which other processes ask it to restore or raise a window.
#include "Internal.h"
#include "PlatformBackend.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <pthread.h>
#include <sstream>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

static std::uint32_t tag = 0;
static int lockDescriptor = -1;
static int requestSocket = -1;
static bool published = false;
static std::string publishedDirectory;   // where the listing is
static std::string publishedListing;     // what it holds

// Named mutexes by handle: the descriptor of each one's lock file.
static std::map<std::uintptr_t, int> mutexes;
static std::uintptr_t nextMutex = 1;

// Closes this process's lock, socket and mutexes, leaving the files. A
// forked child's copies of a lock only go: the parent still holds it.
static void LetGo()
{
    if (lockDescriptor >= 0) close(lockDescriptor);
    if (requestSocket >= 0) close(requestSocket);
    for (const auto& [handle, descriptor] : mutexes) close(descriptor);
    mutexes.clear();
    lockDescriptor = requestSocket = -1;
    published = false;
    publishedDirectory.clear();
    publishedListing.clear();
}

// A forked child is a process of its own: it lets go of its copies of the
// lock and the socket (the parent keeps both) and takes a tag of its own.
static void ForgetParentsRegistry()
{
    LetGo();
    tag = 0;
}

std::uint32_t ProcessTag()
{
    static bool forkHandled = pthread_atfork(nullptr, nullptr, ForgetParentsRegistry) == 0;
    (void)forkHandled;
    while (tag == 0)
        if (getrandom(&tag, sizeof tag, 0) != static_cast<ssize_t>(sizeof tag))
            tag = static_cast<std::uint32_t>(std::time(nullptr) ^ (getpid() << 16));    // no getrandom (before Linux 3.17)
    return tag;
}

static bool PrivateDirectory(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() && !(info.st_mode & 077);
}

// The folder of the display the windows are shown on: "x11-" and the
// display's name without its screen number ("unix:0" is ":0"), or
// "headless" for windows on no display.
static std::string DisplayFolder()
{
    std::string name = CurrentBackend().DisplayName();
    if (name.empty()) return "headless";
    std::size_t colon = name.rfind(':');
    if (std::size_t dot = name.find('.', colon == std::string::npos ? 0 : colon); dot != std::string::npos) name.erase(dot);
    if (name.rfind("unix:", 0) == 0) name.erase(0, 4);
    for (char& c : name)
        if (c == '/') c = '_';
    return "x11-" + name;
}

// The registry directory of this display, or empty when no safe one can
// be had.
static std::string RegistryDirectory()
{
    std::string base;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') base = std::string(runtime) + "/toch-win32";
    else base = "/tmp/toch-win32-" + std::to_string(getuid());
    std::string display = base + "/" + DisplayFolder();
    return PrivateDirectory(base) && PrivateDirectory(display) ? display : "";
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

static std::string EntryPath(const std::string& dir, std::uint32_t owner, const char* kind)
{
    char name[16];
    std::snprintf(name, sizeof name, "%08x", static_cast<unsigned>(owner));
    return dir + "/" + name + kind;
}

static bool SocketAddress(const std::string& path, sockaddr_un& address)
{
    if (path.size() >= sizeof address.sun_path) return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

static void RemoveEntries(const std::string& dir, std::uint32_t owner)
{
    for (const char* kind : {".windows", ".sock", ".lock"}) unlink(EntryPath(dir, owner, kind).c_str());
}

static void Cleanup()
{
    if (published) RemoveEntries(publishedDirectory, tag);
    LetGo();
}

void StopPublishing() { Cleanup(); }

// Takes this process's lock and binds its socket; false when the lock is
// not to be had.
static bool StartPublishing(const std::string& dir)
{
    static bool cleanupRegistered = false;
    if (!cleanupRegistered) std::atexit(Cleanup);
    cleanupRegistered = true;
    std::uint32_t owner = ProcessTag();
    lockDescriptor = open(EntryPath(dir, owner, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockDescriptor < 0) return false;
    if (flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
        close(lockDescriptor);
        lockDescriptor = -1;
        return false;
    }
    published = true;
    publishedDirectory = dir;
    sockaddr_un address;
    std::string path = EntryPath(dir, owner, ".sock");
    unlink(path.c_str());
    if (SocketAddress(path, address)) {
        requestSocket = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (requestSocket >= 0 && bind(requestSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(requestSocket);
            requestSocket = -1;
        }
    }
    return true;
}

void PublishTopLevelWindows()
{
    std::ostringstream listing;
    for (HWND handle : TheState().topLevel) {
        Window* w = FindWindowObject(handle);
        // Combo boxes' lists come and go with every page; no other process
        // looks for one, and each would rewrite the listing.
        if (!w || w->destroying || w->windowClass->procedure == ComboListProc) continue;
        listing << std::hex << reinterpret_cast<std::uintptr_t>(handle) << std::dec << ' ' << (w->iconic ? 1 : 0) << ' '
                << Hex(w->windowClass->name) << ' ' << Hex(w->text) << '\n';
    }
    std::string text = listing.str();
    // Most changes of a top-level window (a box's focus, a move) leave the
    // listing as it was.
    if (published && text == publishedListing) return;
    if (!published) {
        std::string dir = RegistryDirectory();
        if (dir.empty() || !StartPublishing(dir)) return;
    }
    std::string path = EntryPath(publishedDirectory, tag, ".windows"), temporary = path + ".new";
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

// Whether the process of a listing still holds its lock.
static bool OwnerAlive(const std::string& dir, std::uint32_t owner)
{
    int fd = open(EntryPath(dir, owner, ".lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

static std::uint32_t OwnerOf(HWND window) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window) >> 32); }

HWND FindRemoteWindow(const std::string& className, const std::string& title)
{
    std::string dir = RegistryDirectory();
    if (dir.empty()) return nullptr;
    DIR* listing = opendir(dir.c_str());
    if (!listing) return nullptr;
    HWND found = nullptr;
    while (dirent* entry = readdir(listing)) {
        std::string name = entry->d_name;
        if (name.size() != 16 || name.compare(8, 8, ".windows") != 0 || name.find_first_not_of("0123456789abcdef") < 8) continue;
        auto owner = static_cast<std::uint32_t>(std::stoul(name.substr(0, 8), nullptr, 16));
        if (owner == ProcessTag()) continue;
        if (!OwnerAlive(dir, owner)) {
            RemoveEntries(dir, owner);
            continue;
        }
        for (const RemoteWindow& w : ReadListing(dir + "/" + name)) {
            if (OwnerOf(reinterpret_cast<HWND>(w.handle)) != owner) continue;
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

bool RemoteIsIconic(HWND window)
{
    std::string dir = RegistryDirectory();
    if (dir.empty()) return false;
    for (const RemoteWindow& w : ReadListing(EntryPath(dir, OwnerOf(window), ".windows")))
        if (w.handle == reinterpret_cast<std::uintptr_t>(window)) return w.iconic;
    return false;
}

static void SendRequest(HWND window, const std::string& request)
{
    std::string dir = RegistryDirectory();
    sockaddr_un address;
    if (dir.empty() || !SocketAddress(EntryPath(dir, OwnerOf(window), ".sock"), address)) return;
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

using namespace platform;

// A named mutex is the lock file NAME.mutex of the display's registry
// (the name in hex, so that it is a plain file name) held with flock: it
// is owned while a process holds the lock and taken to exist only then;
// the kernel lets go of a dead owner's lock, so a killed owner stops
// nobody. The files stay: removing one could part two processes that
// each lock a file of that name.
HANDLE WINAPI CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCWSTR name)
{
    std::string dir = RegistryDirectory();
    if (!name || dir.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string hexName;
    for (const WCHAR* unit = name; *unit; ++unit) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(*unit));
        hexName += digits;
    }
    int fd = open((dir + "/" + hexName + ".mutex").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    bool owned = flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (owned && !initialOwner) flock(fd, LOCK_UN);
    std::uintptr_t handle = nextMutex++;
    mutexes[handle] = fd;
    SetLastError(owned ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return reinterpret_cast<HANDLE>(handle);
}

// Tries the lock every few milliseconds: the kernel keeps no queue of
// waiters that a timeout could leave. The layer cannot tell an abandoned
// mutex from a released one and says WAIT_OBJECT_0 for both.
DWORD WINAPI WaitForSingleObject(HANDLE object, DWORD milliseconds)
{
    auto found = mutexes.find(reinterpret_cast<std::uintptr_t>(object));
    if (found == mutexes.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        if (flock(found->second, LOCK_EX | LOCK_NB) == 0) return WAIT_OBJECT_0;
        if (errno != EWOULDBLOCK) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        long long waited = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (waited >= static_cast<long long>(milliseconds)) return WAIT_TIMEOUT;
        usleep(static_cast<useconds_t>(std::min(10LL, static_cast<long long>(milliseconds) - waited) * 1000));
    }
}
