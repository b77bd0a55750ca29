// corvane-crash: kills the game at random moments of play, and checks after each kill that its slots load.
//
// The game is played by the driver, on a late company at double speed with random input, and ended with
// SIGKILL by its own process id: no handler, no flush, no goodbye. See docs/performance.md.
#include "Engine/Json.h"
#include "Logic/Savings.h"
#include "Platform/Disk/DiskFiles.h"
#include "drive/VirtualDisplay.h"
#include "support/DataWorld.h"
#include "support/RichCompany.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <iostream>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace corvane;
namespace fs = std::filesystem;

namespace {

constexpr int Slots = 3;
constexpr const char* Script = R"(# Plays on the company in the first slot.
wait 2
tap main/play
tap saving/slots/0/filled/continue
monkey 1000000
)";

struct Options {
    int kills = 200;
    std::uint64_t seed = 1;
    /// The longest time from the start of the game to its kill.
    double seconds = 8;
};

Options ReadArguments(int argc, char** argv) {
    Options options;
    for (int at = 1; at + 1 < argc; at += 2) {
        const std::string name = argv[at];
        const char* value = argv[at + 1];
        if (name == "--kills")
            options.kills = std::stoi(value);
        else if (name == "--seed")
            options.seed = std::stoull(value);
        else if (name == "--seconds")
            options.seconds = std::stod(value);
        else
            throw std::invalid_argument("there is no option " + name);
    }
    if (argc % 2 == 0 || options.kills < 1 || options.seconds <= 0)
        throw std::invalid_argument("usage: corvane-crash [--kills N] [--seed N] [--seconds MOST]");
    return options;
}

/// The slots' files that are there, with whether each loads. A file that does not load is also renamed
/// by the game, so a slot that was lost leaves an `.unreadable` file behind.
struct Check {
    int companies = 0;
    std::vector<std::string> faults;
};

Check CheckSlots(const fs::path& folder) {
    test::DataWorld world;
    world.runtime->platform.files = std::make_shared<platform::DiskFiles>(folder.string());
    Check check;
    for (int slot = 0; slot < Slots; ++slot) {
        if (!fs::exists(folder / logic::Savings::FileName(slot)))
            continue;
        ++check.companies;
        if (std::shared_ptr<logic::Profile> company; logic::Savings::LoadGame(slot, company) != 0)
            check.faults.push_back(logic::Savings::FileName(slot) + " does not load");
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".unreadable") != std::string::npos)
            check.faults.push_back(entry.path().filename().string() + " was set aside");
    return check;
}

/// A random player may delete the company; it is then made anew, so that every run plays on one.
void EnsureCompany(const fs::path& folder) {
    if (fs::exists(folder / logic::Savings::FileName(0)))
        return;
    const test::DataWorld world;
    std::ofstream(folder / logic::Savings::FileName(0)) << json::ToText(test::RichCompany(test::LateCompany));
}

pid_t StartGame(const fs::path& driver, const fs::path& folder, std::uint64_t seed) {
    const std::string data = folder.string(), script = (folder / "play.play").string(),
                      log = (folder / "game.log").string(), seedText = std::to_string(seed);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::string program = driver.string();
    std::vector<char*> arguments{const_cast<char*>(program.c_str()),
                                 const_cast<char*>("--data-dir"),
                                 const_cast<char*>(data.c_str()),
                                 const_cast<char*>("--seed"),
                                 const_cast<char*>(seedText.c_str()),
                                 const_cast<char*>(script.c_str()),
                                 nullptr};
    pid_t game = 0;
    const int failed = posix_spawn(&game, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + program);
    return game;
}

std::string Tail(const fs::path& file) {
    std::ifstream input(file);
    const std::string text{std::istreambuf_iterator<char>(input), {}};
    return text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
}

int Run(const Options& options, const fs::path& driver) {
    const fs::path folder = fs::path(driver).parent_path() / ("crash-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "play.play") << Script;
    std::mt19937_64 random(options.seed);
    std::uniform_real_distribution<double> moment(0.5, options.seconds);
    int faults = 0, ended = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= options.kills; ++kill) {
        EnsureCompany(folder);
        const double after = moment(random);
        const pid_t game = StartGame(driver, folder, options.seed * 1000 + std::uint64_t(kill));
        std::this_thread::sleep_for(std::chrono::duration<double>(after));
        int status = 0;
        // A game that ended by itself before its moment failed a step of the script, or crashed.
        if (::waitpid(game, &status, WNOHANG) == game) {
            ++ended;
            fmt::print("kill {}: the game ended by itself ({}):\n{}\n", kill, status,
                       Tail(folder / "game.log"));
            ++faults;
            continue;
        }
        ::kill(game, SIGKILL);
        ::waitpid(game, &status, 0);
        const Check check = CheckSlots(folder);
        for (const std::string& fault : check.faults)
            fmt::print("kill {} after {:.2f} s: {}\n", kill, after, fault);
        faults += int(check.faults.size());
        if (!check.faults.empty())
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                if (entry.path().filename().string().find(".unreadable") != std::string::npos)
                    fs::remove(entry.path());
        if (kill % 20 == 0)
            fmt::print("{} kills, {} faults\n", kill, faults);
        std::fflush(stdout);
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fmt::print("{} kills in {:.0f} s, {} ended by themselves, {} faults\n", options.kills, taken.count(),
               ended, faults);
    if (faults == 0)
        fs::remove_all(folder);
    else
        fmt::print("the files are in {}\n", folder.string());
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) try {
    const Options options = ReadArguments(argc, argv);
    const drive::VirtualDisplay display(1280, 720);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return Run(options, fs::canonical("/proc/self/exe").parent_path() / "corvane-drive");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
