#include "support/virtual_desktop.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tf::test {

namespace {

constexpr int kStartSeconds = 10;
// How long a program of the desktop has to end when asked before it is killed.
constexpr int kStopMs = 3000;

// Starts a program with its output thrown away, in a process group of its
// own, so that the helpers it starts end with it; the child keeps `keepFd`.
// Should the test program die first, the child is asked to end too.
int spawn(const std::string& program, std::vector<std::string> args, const std::string& display, int keepFd = -1)
{
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid != 0) {
        setpgid(pid, pid); // the child does it too: whichever comes first
        return pid;
    }
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(127);
    int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd)
            close(fd);
    if (!display.empty())
        setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// A descriptor that becomes readable when the process ends (not reaped), or
// -1 where the kernel has none.
int exitWatch(int pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Whether the process ended within `msec`; it stays a zombie, unreaped, so
// its id, and its process group's, cannot go to another meanwhile.
bool endsWithin(int pid, int msec)
{
    const int watch = exitWatch(pid);
    if (watch < 0)
        return false;
    pollfd ended{watch, POLLIN, 0};
    const bool done = poll(&ended, 1, msec) > 0;
    close(watch);
    return done;
}

// Asks the program and its helpers to end, kills what is left after a
// short wait, and reaps the program: bounded, whatever it does with SIGTERM.
// Whether it ended when asked.
bool stop(int pid)
{
    if (pid <= 0)
        return true;
    kill(-pid, SIGTERM);
    const bool ended = endsWithin(pid, kStopMs);
    kill(-pid, SIGKILL); // helpers still there, and the program if it did not end
    waitpid(pid, nullptr, 0);
    return ended;
}

// An X server killed leaves its lock file and socket behind; both are
// removed when the lock still names it.
void removeLeftovers(int serverPid, const QString& display)
{
    const std::string number = display.mid(1).toStdString();
    const std::string lock = "/tmp/.X" + number + "-lock";
    std::ifstream in(lock);
    int owner = 0;
    if (!(in >> owner) || owner != serverPid)
        return;
    std::error_code ignored;
    std::filesystem::remove("/tmp/.X11-unix/X" + number, ignored);
    std::filesystem::remove(lock, ignored);
}

// Waits until `file` is created in its folder, watched by `changes`
// (inotify), or the process `pid` ends, for up to `msec`; whether it was.
bool createdWithin(const std::string& file, int changes, int pid, int msec)
{
    const int ended = exitWatch(pid);
    QDeadlineTimer deadline(msec);
    bool created = std::filesystem::exists(file);
    while (!created && !deadline.hasExpired()) {
        pollfd watch[] = {{changes, POLLIN, 0}, {ended, POLLIN, 0}};
        if (poll(watch, ended < 0 ? 1 : 2, static_cast<int>(deadline.remainingTime())) < 0 && errno != EINTR)
            break;
        char events[4096];
        while (read(changes, events, sizeof events) > 0) {
        }
        created = std::filesystem::exists(file);
        if (watch[1].revents & POLLIN)
            break;
    }
    if (ended >= 0)
        close(ended);
    return created;
}

} // namespace

QString& VirtualDesktop::unavailable()
{
    static QString why;
    return why;
}

std::unique_ptr<VirtualDesktop> VirtualDesktop::start(QString& whyNot)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString openbox = QStandardPaths::findExecutable("openbox");
    // The tests' mouse and keyboard, and their pager.
    const bool input = !QStandardPaths::findExecutable("xdotool").isEmpty()
        && !QStandardPaths::findExecutable("wmctrl").isEmpty();
    if (xvfb.isEmpty() || openbox.isEmpty() || !input) {
        whyNot = "Xvfb, openbox, xdotool or wmctrl is not installed (Debian packages xvfb, openbox, xdotool, wmctrl)";
        return nullptr;
    }
    std::unique_ptr<VirtualDesktop> desktop(new VirtualDesktop);

    // The server picks a free display and writes its number to the pipe.
    // Without -noreset it starts over whenever its last client leaves, and a
    // SIGTERM that comes in meanwhile is lost.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        whyNot = "no pipe for the X server";
        return nullptr;
    }
    desktop->server_ = spawn(xvfb.toStdString(),
        {"-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"},
        "", pipeFds[1]);
    close(pipeFds[1]);
    std::string number;
    pollfd wait{pipeFds[0], POLLIN, 0};
    char c = 0;
    QDeadlineTimer serverUp(kStartSeconds * 1000);
    while (poll(&wait, 1, static_cast<int>(serverUp.remainingTime())) > 0 && read(pipeFds[0], &c, 1) == 1
        && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (number.empty()) {
        whyNot = "the X server did not start";
        return nullptr;
    }
    desktop->display_ = ":" + QString::fromStdString(number);

    // The window manager runs its start-up command once it manages the screen.
    char folder[] = "/tmp/tf-desktop-XXXXXX";
    if (!mkdtemp(folder)) {
        whyNot = "no temporary folder";
        return nullptr;
    }
    const std::string ready = std::string(folder) + "/ready";
    const int changes = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (changes < 0 || inotify_add_watch(changes, folder, IN_CREATE) < 0) {
        if (changes >= 0)
            close(changes);
        std::filesystem::remove_all(folder);
        whyNot = "no watch on a temporary folder";
        return nullptr;
    }
    desktop->manager_ = spawn(openbox.toStdString(), {"--sm-disable", "--startup", "touch " + ready},
        desktop->display_.toStdString());
    const bool up = createdWithin(ready, changes, desktop->manager_, kStartSeconds * 1000);
    close(changes);
    std::filesystem::remove_all(folder);
    if (!up) {
        whyNot = "the window manager did not start";
        return nullptr;
    }
    // The tests' first key would switch the server's keyboard to xdotool's
    // own, and the window manager, told of the new keyboard, could lose that
    // key: Alt+F4 then closed nothing. A Shift pressed now makes the switch
    // before any test acts; the manager reads the news before any later
    // request of the tests, which it answers in turn.
    const int shift = spawn(QStandardPaths::findExecutable("xdotool").toStdString(), {"key", "shift"},
        desktop->display_.toStdString());
    const bool pressed = endsWithin(shift, kStartSeconds * 1000);
    stop(shift);
    if (!pressed) {
        whyNot = "the keyboard of the virtual desktop did not answer";
        return nullptr;
    }
    return desktop;
}

VirtualDesktop::~VirtualDesktop()
{
    stop(manager_);
    if (!stop(server_))
        removeLeftovers(server_, display_);
}

} // namespace tf::test
