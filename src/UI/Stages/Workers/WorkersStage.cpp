/*
 * Turns clicks on the cards and in the dialogs into events, and shows the records that come back
 * through the Setup and Show methods. Relay remembers whose card was clicked, and the dialogs'
 * buttons later act on that index. Team cards are replaced with each new list, while search cards
 * are kept and reused.
 */
#include "UI/Stages/Workers/WorkersStage.h"

#include "Engine/Numbers.h"
#include "UI/Stages/Offices/OfficeStage.h"

#include <fmt/format.h>

namespace corvane::ui {

using logic::Worker;

namespace {

// Seconds between confirming a dismissal and redrawing the office.
constexpr float SecondsToClearDesk = 0.5f;

} // namespace

WorkersStage::WorkersStage() {
    tabs.AddTab(teamPage).Clicked += [this] { showTeamEvent(); };
    tabs.AddTab(searchPage).Clicked += [this] { ShowWorkersInSearch(); };
    tabs.AddTab(hr);
    Relay(player_.doStudyEvent, DoWorkerStudyEvent);
    studyWarning.AddCloseButton();
    firingWarning.AddCloseButton("cancel");
    // It closes the dialog first, and a closing dialog takes no second tap.
    firingWarning.AddCloseButton("confirm").Clicked += [this] { FireWorker(); };
}

void WorkersStage::OnEnable() {
    // An incident may have renumbered the workers since the cards were filled.
    showTeamEvent();
    // Candidates hired during the last visit stay visible with their mark until the page is shown
    // again.
    CheckFormsInSearch();
    // The exchange clears the flag, so a loaded profile asks for its candidates only once.
    if (std::exchange(showWorkersInNewProfile_, false))
        showCurrentSearchEvent();
}

void WorkersStage::CloseDialogs() {
    for (Warning* dialog : {&studyWarning, &firingWarning})
        if (dialog->IsOpen())
            dialog->Activity(false);
}

void WorkersStage::Relay(Event<int>& click, const DoWorkerActionEvent& action) {
    // The index is stored before the event is raised, so that handlers which open a dialog find it
    // set. False means that no level is being bought. The action is held by reference and must
    // live as long as the card.
    click += [this, &action](int index) { action(currentWorkerIndex_ = index, false); };
}

void WorkersStage::SetupTeam(const Person& founder, const std::vector<Person>& team) {
    // An open dialog knows its person by a number that may now be somebody else's.
    CloseDialogs();
    player_.SetupPlayer(WithBuff(founder));
    // New cards, whose bars glide up from nought.
    for (WorkerForm* form : formsInTeam_)
        form->Destroy();
    formsInTeam_.clear();
    // Cards are added in list order, because LevelUp finds a worker's card by using the index as
    // the position.
    for (std::size_t position = 0; position < team.size(); ++position)
        AddTeamForm().Setup(WithBuff(team[position]), false, true);
}

WorkerForm& WorkersStage::AddTeamForm() {
    WorkerForm& form = teamContainer_.Add<WorkerForm>(std::to_string(formsInTeam_.size()));
    Relay(form.doStudyEvent, DoWorkerStudyEvent);
    Relay(form.doFireEvent, DoWorkerFireEvent);
    return *formsInTeam_.emplace_back(&form);
}

WorkersStage::Person WorkersStage::WithBuff(Person person) const {
    // Works on a copy, so the caller's record keeps its real skills. With a buff of 1.2, 50
    // becomes 60, and MaxLevel is the ceiling.
    for (int* skill : {&person.researchPoints, &person.designPoints, &person.technologyPoints})
        *skill = std::min(ToInt(teamParametersBuff_ * float(*skill)), Worker::MaxLevel);
    return person;
}

void WorkersStage::ShowWorkersInSearch() {
    // A new search replaces the stored candidates, so the request left by a load is dropped.
    showWorkersInNewProfile_ = false;
    showSearchEvent();
}

void WorkersStage::SetupSearch(const std::vector<Person>& candidates) {
    // Hiding every card first takes care of a shorter list: after five candidates, a list of three
    // leaves the last two hidden.
    ClearSearch();
    for (std::size_t position = 0; position < candidates.size(); ++position) {
        WorkerForm& form = SearchForm(position);
        form.SetupCandidate(candidates[position]);
        form.SetActive(true);
    }
}

// The position may be at most one past the last card, as when counting up from 0, since only one
// card is added per call. Its hire event is connected once, on creation, and not again on reuse.
WorkerForm& WorkersStage::SearchForm(std::size_t position) {
    if (position < formsInSearch_.size())
        return *formsInSearch_[position];
    WorkerForm& form = searchContainer_.AddHidden<WorkerForm>(std::to_string(position));
    Relay(form.doHireEvent, DoWorkerHireEvent);
    return *formsInSearch_.emplace_back(&form);
}

void WorkersStage::ClearSearch() {
    for (WorkerForm* form : formsInSearch_)
        form->SetActive(false);
}

void WorkersStage::CheckFormsInSearch() {
    for (WorkerForm* form : formsInSearch_)
        if (form->CheckIsHired())
            form->SetActive(false);
}

void WorkersStage::CheckMaxCountWorkers(int maxCount, int teamCount) {
    const bool full = teamCount >= maxCount;
    noJobsInfo_.SetActive(full);
    startSearchInfo_.SetActive(!full);
    headcount_.Set(fmt::format("{} / {}", teamCount, maxCount));
    // A maximum of 0 already counts as full, which keeps it out of the division. Three of four
    // gives 0.75.
    occupancy_.Set(full ? 1 : float(teamCount) / float(maxCount));
    // Hidden cards are covered too, since a later search may show them. Cards made afterwards need
    // another call.
    for (WorkerForm* form : formsInSearch_)
        form->BlockHiring(full);
}

WorkersStage::Course& WorkersStage::AddCourse(std::string name, const DoWorkerActionEvent& teachEvent) {
    Course& course = studyWarning.Add<Course>(std::move(name));
    course.buy.button.Clicked += [this, &course, &teachEvent] {
        // Raised for the person whose card opened the dialog, with true to buy the level.
        teachEvent(currentWorkerIndex_, true);
        course.levelUpIcon.SetActive(true);
    };
    return course;
}

void WorkersStage::ShowWorkerStudy(const Person& person) {
    // The dialog is shared by everybody, so marks from the previous person are taken away.
    for (Course* course : {&research_, &design_, &technology_})
        course->levelUpIcon.SetActive(false);
    studyWarning.Activity(true);
    OpenStudyWorkerEvent();
    workerToStudy_.Setup(person);
}

void WorkersStage::ShowCurrentValue(std::int64_t money, float enhance) {
    balances_.Show(money, enhance);
}

void WorkersStage::UpdateButtons(const Price& research, const Price& design, const Price& technology) {
    research_.buy.Setup(research);
    design_.buy.Setup(design);
    technology_.buy.Setup(technology);
}

void WorkersStage::LevelUp(logic::Skill skill, int index, int value, float buff) {
    if (index == Worker::FounderIndex)
        player_.LevelUp(skill, value, buff);
    else if (index >= 0 && index < int(formsInTeam_.size()))
        formsInTeam_[std::size_t(index)]->LevelUp(skill, value, buff);
    workerToStudy_.LevelUp(skill, value, buff);
}

void WorkersStage::ShowWorkerFire(const Person& person) {
    firingWarning.Activity(true);
    workerToFire_.Setup(person);
}

void WorkersStage::FireWorker() {
    // The dismissal has to come before the request for the team, or the new cards would still
    // include the person.
    FireWorkerEvent(currentWorkerIndex_);
    showTeamEvent();
    Invoke([this] { FireWorkerUI(); }, SecondsToClearDesk);
}

void WorkersStage::FireWorkerUI() {
    // The pointer is set from outside and must be in place before anybody is fired.
    officeStage->ChangeOfficeUI();
}

} // namespace corvane::ui
