// Starts a window program on the X display and measures, as a whole
// process, the time until its main window is on the screen and drawn, and
// its peak memory. The main window is the first top-level window at least
// 600 by 400 pixels; it counts as drawn when the middle of its client area
// shows white, the calculator's empty client area.
// Usage: toch_first_window RUNS PROGRAM [ARGUMENT...]
// Prints one line per run and the medians:
//   first-window-ms <median>   peak-rss-kb <median>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Clock = std::chrono::steady_clock;

static const int MinimumWidth = 600, MinimumHeight = 400;
static const double TimeoutSeconds = 30.0;

static bool IsWhite(Display* display, ::Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

static int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

struct Run {
    double milliseconds = -1;
    long peakKilobytes = -1;
};

static Run Measure(Display* display, char** program)
{
    Run run;
    ::Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    Clock::time_point start = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(program[0], program);
        _exit(127);
    }
    ::Window mainWindow = 0;
    int width = 0, height = 0;
    while (std::chrono::duration<double>(Clock::now() - start).count() < TimeoutSeconds) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !mainWindow) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width >= MinimumWidth &&
                    attributes.height >= MinimumHeight) {
                    mainWindow = event.xmap.window;
                    width = attributes.width;
                    height = attributes.height;
                }
            }
        }
        if (mainWindow && IsWhite(display, mainWindow, width / 2, height * 2 / 3)) {
            run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            child = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Let it settle, then end it; the kernel keeps its peak resident size.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (child > 0) {
        kill(-child, SIGKILL);
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child) run.peakKilobytes = usage.ru_maxrss;
    }
    XSelectInput(display, root, NoEventMask);
    return run;
}

template <typename T>
static T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T{} : values[values.size() / 2];
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    int runs = std::max(1, std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    std::vector<double> times;
    std::vector<long> peaks;
    for (int i = 0; i < runs; ++i) {
        Run run = Measure(display, argv + 2);
        std::printf("run %d: first window %.1f ms, peak memory %ld kB\n", i + 1, run.milliseconds, run.peakKilobytes);
        if (run.milliseconds < 0) {
            std::fprintf(stderr, "%s: no drawn main window within %.0f s\n", argv[0], TimeoutSeconds);
            return 1;
        }
        times.push_back(run.milliseconds);
        peaks.push_back(run.peakKilobytes);
    }
    std::printf("first-window-ms %.1f peak-rss-kb %ld\n", Median(times), Median(peaks));
    return 0;
}
