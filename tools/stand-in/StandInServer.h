// A small rating server on the loopback address, for tests and for trying the boards by hand. It keeps all in
// memory, starts with invented rivals, and tells the time in its Date header.
#pragma once

#include "Leaderboard/Records.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace corvane::standin {

class StandInServer {
public:
    /// What every request gets in place of its answer.
    struct Fault {
        int status = 200;
        std::string body;
        std::string redirectTo;
        /// Answers nothing until the server ends.
        bool silent = false;
        /// Whether the answer tells the time.
        bool dated = true;
    };

    /// Listens on a free port.
    StandInServer();
    ~StandInServer();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// A settings file that points the rating server, the probe and the time at this server.
    std::string SettingsJson() const;

    void SetFault(std::optional<Fault> fault);
    /// Sets the clock of the Date header, which otherwise is the machine's.
    void SetTime(std::int64_t seconds) { time_ = seconds; }
    /// Every token is refused from now on.
    void ForgetTokens();
    /// Each as "METHOD /path?query".
    std::vector<std::string> Requests() const;

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    /// Nothing if the request needs a token that it lacks.
    std::optional<std::string> Answer(const httplib::Request& request);
    std::string Register(const std::string& body);
    std::string Page(const std::string& field) const;

    mutable std::mutex mutex_;
    std::vector<leaderboard::LeaderboardWithUser> companies_;
    /// An Authorization header, and the index of its company.
    std::map<std::string, std::size_t> tokens_;
    std::vector<std::string> requests_;
    std::optional<Fault> fault_;
    std::atomic<std::int64_t> time_ = 0;
    std::atomic<bool> ending_ = false;

    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

} // namespace corvane::standin
