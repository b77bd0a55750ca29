/*
 * Looks after the team between releases: lessons, HR upgrades, a bigger office and new workers.
 * Research for these comes from a purse that takes a share of what was earned since the last
 * visit, and purchases with it go through one method that checks the price and charges the purse.
 * Training is served first, from half of the new share, so that the rest can add up to an office.
 * The steps start on the workers screen, and the one that leaves it comes back.
 */
#include "balance/Staffing.h"

#include "Logic/Dynamic/Profile.h"
#include "UI/Widgets/PurchaseParameterButton.h"

#include <algorithm>
#include <limits>

namespace corvane::balance {

namespace {

using logic::Skill;
using logic::Worker;

/// One purchase never takes more of the money than this, since the next batch is paid from the rest.
constexpr std::int64_t SpendableFraction = 50;
/// An HR upgrade is bought once it costs this part of the next office.
constexpr float HrBargain = 0.2f;

constexpr std::pair<Skill, const char*> Courses[] = {
    {Skill::Design, "design"}, {Skill::Technology, "technology"}, {Skill::Research, "research"}};

struct Lesson {
    int pupil = 0;
    const char* course = nullptr;
    int money = std::numeric_limits<int>::max();
};

Lesson CheapestLesson(const logic::Team& team) {
    Lesson cheapest;
    // The founder has an index of his own, before the workers, and is taught like them. If every
    // skill is at its maximum, the course stays null.
    for (int index = Worker::FounderIndex; index < team.WorkersCount(); ++index)
        for (const auto& [skill, course] : Courses)
            if (const Worker& pupil = team.Member(index);
                !pupil.IsLevelMax(skill) && pupil.LevelUpMoneyCost(skill) < cheapest.money)
                cheapest = {index, course, pupil.LevelUpMoneyCost(skill)};
    return cheapest;
}

const logic::Office* NextOffice(const logic::Profile& company) {
    const auto& offices = company.office.OfficesList;
    const auto next = std::ranges::find(offices, false, &logic::Office::Paid);
    return next == offices.end() ? nullptr : &*next;
}

int FreeDesks(const logic::Profile& company) {
    // The founder takes a desk too: an office for 5 with 3 workers has one free.
    return company.office.OfficesList.at(std::size_t(company.office.selectedIndex)).CountOfWorkers -
           company.team.WorkersCount() - 1;
}

} // namespace

void Staffing::Visit() {
    play_.Tap({"game/menu/company", "company/menu/workers"});
    if (strategy_.researches) {
        // The other half is saved up for the next office.
        Train(FillPurse() / 2);
        ImproveHr();
        MoveOffice();
    }
    Hire();
    play_.GoHome();
}

float Staffing::FillPurse() {
    const logic::Profile& company = play_.Company();
    const float earned = company.enhancePointForAllGame;
    // The exchange stores the new total and hands back the old. With 1200 earned, 900 counted
    // before and a share of 0.5, 150 are added.
    const float added = strategy_.teamShare * (earned - std::exchange(researchCounted_, earned));
    // In the largest office there is nothing to save up for.
    const float goal = NextOffice(company) ? 2 * NextOffice(company)->CostInEnhance : 2000;
    // Capped at twice the next office's price and at what the company really has. What the cap
    // cuts off is not lost: Budgets finds it outside the purse and shares it among the lines.
    purse_ = std::min({purse_ + added, goal, company.enhancePoints});
    return added;
}

bool Staffing::Buy(const std::string& path) {
    auto& price = dynamic_cast<ui::PurchaseParameterButton&>(play_.At(path));
    // A lit button means that the company can pay, not that the purse can, so both are checked.
    if (!price.button.CanBeUsed() || Playthrough::ResearchPrice(price) > purse_)
        return false;
    const float before = play_.Company().enhancePoints;
    price.button.Press();
    // The shown price is cut short, so the purse is charged by the real drop in points.
    purse_ -= before - play_.Company().enhancePoints;
    return true;
}

void Staffing::Train(float budget) {
    // With 400 in the purse and a budget of 50, lessons go on while more than 350 is left. The
    // last one may dip below that.
    const float reserve = purse_ - budget;
    for (int left = strategy_.lessonsPerRelease; left > 0 && purse_ > reserve && TeachCheapestLesson();)
        --left;
}

bool Staffing::TeachCheapestLesson() {
    const Lesson lesson = CheapestLesson(play_.Company().team);
    // With 100,000 in money, a lesson may cost up to 2000.
    if (!lesson.course || lesson.money > play_.Company().moneyPoints / SpendableFraction)
        return false;
    const bool founder = lesson.pupil == Worker::FounderIndex;
    play_.Tap("workers/team/" + (founder ? "player" : "cards/" + std::to_string(lesson.pupil)) + "/study");
    const bool taught = Buy("workers/study/" + std::string(lesson.course) + "/buy");
    // Closed whether or not the lesson was bought, so that the next card can be reached.
    play_.Tap("workers/study/close");
    return taught;
}

void Staffing::ImproveHr() {
    const logic::Office* next = NextOffice(play_.Company());
    play_.Tap("workers/tabs/hr");
    // If the next office costs 1000 research points, upgrades up to 200 are bought. With no office
    // left to compare with, none are.
    for (auto* upgrade : Playthrough::AllShown<ui::PurchaseParameterButton>(play_.At("workers/hr")))
        if (next && upgrade->button.CanBeUsed() &&
            Playthrough::ResearchPrice(*upgrade) <= HrBargain * next->CostInEnhance)
            Buy(upgrade->Path());
}

void Staffing::MoveOffice() {
    const logic::Office* next = NextOffice(play_.Company());
    // The office may take a quarter of the money, so 10,000 allows for 2500. Its research price is
    // left to Buy.
    if (!next || next->CostInMoney > play_.Company().moneyPoints / 4)
        return;
    play_.Tap({"workers/back", "company/menu/office"});
    // Cards count from 0 and levels from 1.
    Buy("office/cards/" + std::to_string(next->Level - 1) + "/pay");
    // Hire comes next and expects the workers screen, even if the office was not bought.
    play_.Tap({"office/back", "company/menu/workers"});
}

void Staffing::Hire() {
    const logic::Profile& company = play_.Company();
    if (FreeDesks(company) <= 0)
        return;
    // With 13 workers and 5 free desks, 1 + 13 / 6 = 3 are hired.
    play_.Tap("workers/tabs/search");
    // Only the few best are worth a desk: the next search will bring others as good.
    play_.HireBest(std::min(FreeDesks(company), 1 + company.team.WorkersCount() / 6));
}

} // namespace corvane::balance
