// A player who looks after the team: lessons, HR upgrades, a larger office and new hires.
#pragma once

#include "balance/Playthrough.h"
#include "balance/Strategy.h"

namespace corvane::balance {

class Staffing {
public:
    Staffing(Playthrough& play, const Strategy& strategy) : play_(play), strategy_(strategy) {}

    /// Once for each release. It starts and ends on the game screen.
    void Visit();
    /// The research that is put by for the team.
    float Purse() const { return purse_; }

private:
    /// Returns what it added.
    float FillPurse();
    /// False if the purse or the company cannot pay.
    bool Buy(const std::string& path);
    void Train(float budget);
    bool TeachCheapestLesson();
    void ImproveHr();
    void MoveOffice();
    void Hire();

    Playthrough& play_;
    const Strategy& strategy_;
    float purse_ = 0;
    float researchCounted_ = 0;
};

} // namespace corvane::balance
