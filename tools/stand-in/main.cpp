// corvane-stand-in: runs a program while the stand-in rating server is up. See README.md.
#include "stand-in/StandInServer.h"

#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives back the program's own exit code, or 1 if a signal ended it. The command must end in a
// null pointer, as argv does.
int Run(char** command) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, command[0], nullptr, nullptr, command, environ) != 0)
        throw std::runtime_error(std::string("cannot start ") + command[0]);
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 3)
        throw std::invalid_argument("usage: corvane-stand-in SETTINGS_FILE_TO_WRITE PROGRAM [ARGUMENT...]");
    // Lives until Run() has returned, so the server is up for the program's whole life.
    const corvane::standin::StandInServer server;
    // std::endl flushes, so a failed write shows here and the file is complete before the program
    // starts.
    if (!(std::ofstream(argv[1]) << server.SettingsJson() << std::endl))
        throw std::runtime_error(std::string("cannot write ") + argv[1]);
    setenv("CORVANE_SETTINGS", argv[1], 1);
    return Run(argv + 2);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
