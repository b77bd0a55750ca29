/*
 * Runs the company's logic without any screens, and wires up by hand the events between its parts.
 * Production follows the day and week events of the company, while sales follow those of the game
 * clock. Days drives both by advancing the calendar and running a frame. Reload takes everything
 * down and builds it again from slot 0, so only what was saved survives.
 */
#include "support/RunningCompany.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/NewCompany.h"

namespace corvane::test {

using namespace corvane::logic;

RunningCompany::RunningCompany() {
    LoadData();
    Play(NewCompany(0, "Founder", 0, "Company", 0));
}

Worker& RunningCompany::Hire(SkillPoints<int> levels) {
    Team& team = Company().team;
    // The levels are set on the candidate before hiring, so the worker joins with exactly these
    // skills.
    team.GetCandidates(0, 0)[0]->levels = levels;
    team.HireWorker(0);
    // Being in the team is not enough: the workshop has its own list of those at work, and the new
    // worker is the last in the team.
    return *logic->workshop.currentWorkersInOffice.emplace_back(team.workers.back());
}

void RunningCompany::StartPhone() {
    Phone().DefaultSmartphoneProduction();
    Phone().ExtraCharge(0.2f);
    Phone().NumberOfCopies(0.5f, logic->MoneyPoints());
    logic->workshop.markupPercent = Phone().extraCharge;
    logic->StartProductionPrototype("One");
    // Set by hand here; the handlers in LinkProduction clear it when production ends.
    Company().team.teamIsBusy = true;
}

void RunningCompany::Days(int count) {
    for (; count > 0; --count) {
        logic->gameTime.AdvanceDay();
        Frame();
    }
}

int RunningCompany::Saves() {
    return files->writes[Savings::FileName(0)];
}

void RunningCompany::Reload() {
    // The logic goes before the data it was built on. Without the second reset, LoadData would
    // build the new data while the old still existed.
    logic.reset();
    data.reset();
    Relaunch();
    LoadData();
    std::shared_ptr<Profile> profile;
    if (Savings::LoadGame(0, profile) != 0)
        throw std::runtime_error("the slot cannot be loaded");
    Play(profile);
}

void RunningCompany::SaveAndReload() {
    SaveLogic::Save();
    Reload();
}

void RunningCompany::LoadData() {
    data = std::make_unique<data::CorvaneData>();
    data->Init();
}

void RunningCompany::Play(std::shared_ptr<Profile> profile) {
    logic = std::make_unique<CorvaneLogic>(1, 2, 8);
    // The profile has to be in place before the links, which attach handlers to the company, and
    // StartGame waits until they are all attached.
    logic->currentProfile = profile;
    logic->workshop.currentWorkersInOffice = {profile->team.player};
    LinkProduction();
    LinkSales();
    logic->StartGame();
}

void RunningCompany::LinkProduction() {
    Workshop& workshop = logic->workshop;
    Company().OnDayChangesEvent.Add(workshop, &Workshop::CheckBuildDays);
    Company().OnWeekChangesEvent +=
        [&] { workshop.ResearchPointForWeek(ToInt(logic->ResearchPointsWithBuff())); };
    workshop.SaveProductionEvent.Add(Company(), &Profile::SaveProductionPrototype);
    workshop.RemainingValuesEvent += [this](int, int fixed) { logic->SetupDesignAndTechnologyValues(fixed); };
    workshop.AddResearchPointsEvent +=
        [this](float points) { logic->SetEnhancePoints(logic->EnhancePoints() + points); };
    workshop.KillProductionStatus.Add(*logic, &CorvaneLogic::CheckRanking);
    // A finished phone and one restored after loading both count as a release window.
    for (Event<>* ready : {&workshop.KillProductionStatus, &workshop.FinishedPhoneRestoredEvent})
        *ready += [this] { ++releaseWindows; };
    for (Event<>* done : {&workshop.KillProductionStatus, &workshop.KillOSProductionStatus})
        *done += [this] { Company().team.teamIsBusy = false; };
}

void RunningCompany::LinkSales() {
    // Each day sells with the same fixed figures. The money and followers won come back through
    // the events linked below.
    logic->gameTime.OnDayEndedEvent += [this](int) { logic->SalesForDay(100, 0, 0); };
    logic->gameTime.OnWeekEndedEvent.Add(*logic, &CorvaneLogic::SalesForWeek);
    logic->SaleActionEvent.Add(*logic, &CorvaneLogic::AddMoney);
    logic->FollowersForSaleActionEvent +=
        [this](float won) { logic->SetFollowersPoints(logic->FollowersPoints() + won); };
    logic->ChangeIsSaleEvent.Add(Company(), &Profile::ChangeIsSale);
    logic->AddSmartphonePrototypeStructEvent.Add(Company(), &Profile::AddSmartphonePrototypeStruct);
    logic->ChangeSmartphonePrototypeStructEvent.Add(Company(), &Profile::ChangeSmartphonePrototypeStruct);
    logic->RemoveSmartphonePrototypeStructEvent.Add(Company(), &Profile::RemoveSmartphonePrototypeStruct);
}

} // namespace corvane::test
