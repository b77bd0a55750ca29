// Registers or logs in the company being played, uploads its figures and keeps the ten boards' caches fresh.
#pragma once

#include "Engine/Node.h"

namespace corvane::leaderboard {

/// Failures are only logged; the next login, release or opening of the leaderboard tries again. Its requests
/// end with the scene, so no answer reaches a company that has been left.
class AutoRegistration : public Node {
public:
    /// Does nothing in a game without a rating server.
    void Login(int avatarId, const std::string& company);
    /// Asks for a sync. Those asked for while one runs become a single further pass.
    void UpdateLeaderboard();
    /// Puts the company's new averages into the caches at once, then asks for a sync.
    void NotifyDeviceReleased();

    Event<> LoggedIn;
    /// A cache was rewritten.
    static inline Event<> LeaderboardsUpdated;

private:
    Routine LoginRoutine(int avatarId, std::string company);
    Routine AutoRegisterAndLogin(int avatarId, const std::string& company);
    Routine LoginWithToken();
    void CompleteLogin();

    Routine SyncLeaderboard();
    Routine Upload(bool& uploaded);
    Routine RefreshBoards(std::string token);

    bool syncRequested_ = false;
    RoutineHandle sync_;
};

} // namespace corvane::leaderboard
