// Start-up as a child sees it: the time from launching a program to its first window on the
// screen, and the memory the program had taken once that window was painted and the program had
// done what it does while its first window waits for a click.
//
//     startup_probe PROGRAM [ARGUMENTS...]
//
// prints one line, e.g. "map_ms=41.2 peak_rss_kib=61234".
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto windowDeadline = 20s;
// Long enough for the first paint to finish after the window is mapped, and for the work the
// program does in the background while it waits for the first click.
constexpr auto paintGrace = 1500ms;
constexpr auto exitDeadline = 5s;

int fail(const std::string &message)
{
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    return 1;
}

struct Connection {
    xcb_connection_t *xcb = nullptr;
    xcb_window_t root = 0;
    ~Connection() { xcb_disconnect(xcb); }
};

// Every window made a child of the root, and mapped there, is reported to us from now on.
bool watchRoot(Connection &connection)
{
    int screenNumber = 0;
    connection.xcb = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection.xcb))
        return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.xcb));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    connection.root = screens.data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection.xcb, connection.root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that no event of the program can come before the mask is in place.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection.xcb, cookie),
                                                                     &std::free);
    return !error;
}

pid_t spawn(char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

struct Exit {
    bool exited = false;
    int status = 0;
    rusage usage{};
};

Exit reap(pid_t pid, int options)
{
    Exit result;
    pid_t done;
    while ((done = wait4(pid, &result.status, options, &result.usage)) < 0 && errno == EINTR) {
    }
    result.exited = done == pid;
    return result;
}

enum class Outcome { Mapped, Exited, TimedOut, Lost };

// Waits for the first map of a top-level window created after the launch; windows that were
// there before belong to someone else.
Outcome waitForMap(Connection &connection, pid_t pid, Exit &exit)
{
    std::set<xcb_window_t> created;
    const auto deadline = Clock::now() + windowDeadline;
    pollfd socket{xcb_get_file_descriptor(connection.xcb), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{xcb_poll_for_event(connection.xcb),
                                                                                &std::free}) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY:
                created.insert(reinterpret_cast<xcb_create_notify_event_t *>(event.get())->window);
                break;
            case XCB_MAP_NOTIFY:
                if (created.contains(reinterpret_cast<xcb_map_notify_event_t *>(event.get())->window))
                    return Outcome::Mapped;
                break;
            }
        }
        if (xcb_connection_has_error(connection.xcb))
            return Outcome::Lost;
        exit = reap(pid, WNOHANG);
        if (exit.exited)
            return Outcome::Exited;
        poll(&socket, 1, 20);
    }
    return Outcome::TimedOut;
}

// Asks the program to stop, and makes it stop if it will not.
Exit stop(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + exitDeadline;
    while (Clock::now() < deadline) {
        Exit exit = reap(pid, WNOHANG);
        if (exit.exited)
            return exit;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    return reap(pid, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string program = argv[1];
    Connection connection;
    if (!watchRoot(connection)) {
        const char *display = std::getenv("DISPLAY");
        return fail(std::string("cannot open the display ") + (display ? display : "(DISPLAY is not set)"));
    }

    const auto launched = Clock::now();
    const pid_t pid = spawn(argv + 1);
    if (pid < 0)
        return fail("cannot start " + program);
    Exit exit;
    switch (waitForMap(connection, pid, exit)) {
    case Outcome::Mapped:
        break;
    case Outcome::Exited:
        return fail(program + " ended before it showed a window (wait status " + std::to_string(exit.status) + ")");
    case Outcome::TimedOut:
        kill(pid, SIGKILL);
        reap(pid, 0);
        return fail("no window of " + program + " appeared within 20 s");
    case Outcome::Lost:
        kill(pid, SIGKILL);
        reap(pid, 0);
        return fail("lost the connection to the display");
    }
    const std::chrono::duration<double, std::milli> mapped = Clock::now() - launched;

    std::this_thread::sleep_for(paintGrace);
    exit = stop(pid);
    if (WIFSIGNALED(exit.status) && WTERMSIG(exit.status) != SIGTERM)
        std::fprintf(stderr, "startup_probe: %s died of signal %d after its window appeared\n", program.c_str(),
                     WTERMSIG(exit.status));
    std::printf("map_ms=%.1f peak_rss_kib=%ld\n", mapped.count(), exit.usage.ru_maxrss);
    return 0;
}
