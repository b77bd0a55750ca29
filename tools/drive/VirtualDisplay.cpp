/*
 * Forks a child that turns into Xvfb, reads from a pipe the display number that the server
 * reports, and puts it into DISPLAY for whatever connects later. The object keeps the child's
 * process id, and its destructor ends and reaps that process. If a display is set already, nothing
 * is forked and the destructor has nothing to do.
 */
#include "drive/VirtualDisplay.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::drive {

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

[[noreturn]] void BecomeServer(int numberPipe, const std::string& screen) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int silence = ::open("/dev/null", O_WRONLY);
    ::dup2(silence, STDOUT_FILENO);
    ::dup2(silence, STDERR_FILENO);
    ::execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(numberPipe).c_str(), "-screen", "0", screen.c_str(),
             "-nolisten", "tcp", "-noreset", nullptr);
    ::_exit(127);
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return;
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0 || (server_ = ::fork()) < 0)
        throw std::runtime_error("cannot start Xvfb");
    // The margin keeps the idle pointer, which rests in the middle of the screen, off the window.
    if (server_ == 0)
        BecomeServer(pipe[1], std::to_string(2 * width + 16) + 'x' + std::to_string(height) + "x24");
    ::close(pipe[1]);

    std::string number;
    // The number ends at a newline, or at end of file if the child ends without writing one. End
    // of file can only come because the parent closed its own write end above.
    for (char digit = 0; ::read(pipe[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    ::close(pipe[0]);
    if (number.empty())
        throw std::runtime_error("there is no display, and Xvfb did not start");
    ::setenv("DISPLAY", (':' + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ > 0 && ::kill(server_, SIGTERM) == 0)
        ::waitpid(server_, nullptr, 0);
}

} // namespace corvane::drive
