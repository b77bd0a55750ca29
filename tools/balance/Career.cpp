/*
 * Plays whole companies through the game's own screens and measures them. A career repeats one
 * cycle: staff the team, research, renew the own system, note the company's state, then build and
 * release a device for the next line in turn. Research points are split between the team's purse,
 * which Staffing holds, and one pot for each line, so staffing has to come before research. A
 * debut builds a single device and follows it until its sales end.
 */
#include "balance/Career.h"

#include "Logic/Dynamic/Profile.h"
#include "balance/Designing.h"
#include "balance/Staffing.h"

#include <numeric>

namespace corvane::balance {

namespace {

/// Keeps the research that is not the team's in one pot for each family.
class Budgets {
public:
    explicit Budgets(const Strategy& strategy) : strategy_(strategy), pots_(strategy.lines.size()) {}

    ResearchVisit Spend(Playthrough& play, std::size_t turn, float teamPurse) {
        const float before = play.Company().enhancePoints;
        // What is neither in the purse nor in a pot is new income. With 500 points, a purse of 100
        // and pots of 250 in all, 150 are shared out.
        Share(before - teamPurse - std::accumulate(pots_.begin(), pots_.end(), 0.0f));
        // A strategy without research still makes the visit with nothing to spend, so the
        // milestone gets its figures.
        const ResearchVisit visit =
            Research(play, strategy_.lines[turn], strategy_.researches ? pots_[turn] : 0);
        // Charged by what the company really lost, because the prices on the buttons are cut
        // short.
        pots_[turn] -= before - play.Company().enhancePoints;
        return visit;
    }

private:
    void Share(float income) {
        float weights = 0;
        for (const Line& line : strategy_.lines)
            weights += line.weight;
        // Weights need not add up to 1: an income of 150 over weights 2 and 1 gives 100 and 50.
        for (std::size_t turn = 0; turn < pots_.size(); ++turn)
            pots_[turn] += income * strategy_.lines[turn].weight / weights;
    }

    const Strategy& strategy_;
    std::vector<float> pots_;
};

void RecordCompany(const logic::Profile& company, Milestone& milestone) {
    const logic::Team& team = company.team;
    milestone.year = company.CurrentYear();
    milestone.money = company.moneyPoints;
    milestone.researchEarned = company.enhancePointForAllGame;
    milestone.team = team.WorkersCount() + 1;
    // The added one is the founder, whom the workers' count leaves out. Design 30 and technology
    // 50 with three active workers give 80 / 8 = 10.
    milestone.skill = (team.GetTeamDesignPoints() + team.GetTeamTechnologyPoints()) /
                      float(2 * (team.ActiveWorkersCount() + 1));
    milestone.office = company.office.Level;
}

} // namespace

Career PlayCareer(const Strategy& strategy, std::uint64_t seed, int lastYear) {
    Playthrough play(seed);
    Staffing staffing(play, strategy);
    Budgets budgets(strategy);
    Career career;
    // The year is checked only between releases, so a device begun in the last year may come out
    // after it.
    for (std::size_t turn = 0; play.Company().CurrentYear() <= lastYear;
         turn = (turn + 1) % strategy.lines.size()) {
        Milestone milestone{.line = strategy.lines[turn]};
        staffing.Visit();
        milestone.research = budgets.Spend(play, turn, staffing.Purse());
        RenewOwnSystem(play);
        // Recorded before production starts, while the money for the batch is still there.
        RecordCompany(play.Company(), milestone);
        StartProduction(play, milestone.line, Design::Best, strategy);
        milestone.score = ScoreBeforeMarkup(Release(play, milestone.line));
        career.push_back(milestone);
    }
    return career;
}

Debut PlayDebut(const Line& line, std::uint64_t seed) {
    Playthrough play(seed);
    StartProduction(play, line, Design::Starting, {.markup = logic::ProductBase::MaxExtraCharge});
    const logic::ProductBase& device = Release(play, line);
    play.WaitUntil([&device] { return device.daysRemainSales == 0 || device.copiesRemain == 0; });
    // A batch of 1000 that cost 50 each and brought in 75,000 yields 1.5.
    return {ScoreBeforeMarkup(device),
            device.incomeCurrent / (device.ProductionCost() * float(device.numberOfCopies))};
}

} // namespace corvane::balance
