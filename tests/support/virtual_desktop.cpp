#include "support/virtual_desktop.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tf::test {

namespace {

constexpr int kStartSeconds = 10;

// Starts a program with its output thrown away; the child keeps `keepFd`.
int spawn(const std::string& program, std::vector<std::string> args, const std::string& display, int keepFd = -1)
{
    pid_t pid = fork();
    if (pid != 0)
        return pid;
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

void stop(int pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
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
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        whyNot = "no pipe for the X server";
        return nullptr;
    }
    desktop->server_ = spawn(xvfb.toStdString(),
        {"-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1366x768x24", "-nolisten", "tcp"}, "",
        pipeFds[1]);
    close(pipeFds[1]);
    std::string number;
    pollfd wait{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, kStartSeconds * 1000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n')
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
    desktop->manager_ = spawn(openbox.toStdString(), {"--sm-disable", "--startup", "touch " + ready},
        desktop->display_.toStdString());
    QDeadlineTimer deadline(kStartSeconds * 1000);
    while (!std::filesystem::exists(ready) && !deadline.hasExpired())
        QThread::msleep(20);
    bool up = std::filesystem::exists(ready);
    std::filesystem::remove_all(folder);
    if (!up) {
        whyNot = "the window manager did not start";
        return nullptr;
    }
    return desktop;
}

VirtualDesktop::~VirtualDesktop()
{
    stop(manager_);
    stop(server_);
}

} // namespace tf::test
