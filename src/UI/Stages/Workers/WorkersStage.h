// The workers screen: the team, the search for candidates and the HR page, with dialogs to train and to fire.
#pragma once

#include "UI/StageBase.h"
#include "UI/Stages/Workers/HrStage.h"
#include "UI/Stages/Workers/WorkerForm.h"
#include "UI/Widgets/BalanceTexts.h"
#include "UI/Widgets/Submenu.h"
#include "UI/Widgets/Warning.h"

namespace corvane::ui {

class OfficeStage;
class WorkersInOffice;

/// It holds no team data: it shows the records that it is handed and raises an event for every action.
class WorkersStage : public FramedStage {
public:
    using Person = logic::WorkerDataMessage;
    using Price = logic::WorkerLevelUpDataMessage;

    static constexpr int TeamTab = 0;
    static constexpr int SearchTab = 1;

    WorkersStage();

    /// After a load: the next showing asks for the company's candidates.
    void SetupWorkers() { showWorkersInNewProfile_ = true; }
    void SetupTeam(const Person& founder, const std::vector<Person>& team);
    void SetupSearch(const std::vector<Person>& candidates);
    /// Blocks hiring once `teamCount`, the founder included, has reached `maxCount`.
    void CheckMaxCountWorkers(int maxCount, int teamCount);

    void ShowWorkerStudy(const Person& person);
    void ShowWorkerFire(const Person& person);
    void ShowCurrentValue(std::int64_t money, float enhance);
    void UpdateButtons(const Price& research, const Price& design, const Price& technology);
    /// Moves a skill's bar on the person's card and in the study dialog.
    void LevelUp(logic::Skill skill, int index, int value, float buff);

    /// During a team promotion the cards show the raised skills.
    void IncreaseBuff() { teamParametersBuff_ = 1.2f; }
    void DecreaseBuff() { teamParametersBuff_ = 1; }

    /// A person's index, and whether a level is bought.
    using DoWorkerActionEvent = Event<int, bool>;
    DoWorkerActionEvent DoWorkerStudyEvent;
    DoWorkerActionEvent DoWorkerHireEvent;
    /// Only asks for the dialog; `FireWorkerEvent` is its confirmation.
    DoWorkerActionEvent DoWorkerFireEvent;
    DoWorkerActionEvent TeachResearchPointsEvent;
    DoWorkerActionEvent TeachDesignPointsEvent;
    DoWorkerActionEvent TeachTechnologyPointsEvent;
    Event<int> FireWorkerEvent;
    Event<> OpenStudyWorkerEvent;
    Event<> showTeamEvent;
    /// Asks for new candidates, and for those that there are.
    Event<> showSearchEvent;
    Event<> showCurrentSearchEvent;

    // The controller sets these two. The picture is the game screen's.
    WorkersInOffice* workersInOffice = nullptr;
    OfficeStage* officeStage = nullptr;

    Submenu& tabs = Add<Submenu>("tabs");
    Node& teamPage = Add("team");
    Node& searchPage = Add("search");
    HrStage& hr = Add<HrStage>("hr");
    /// Shown while the tutorial keeps the player on the search page.
    Node& workersClosePanel = AddHidden("tutorial");
    Warning& studyWarning = Add<Warning>("study");
    Warning& firingWarning = Add<Warning>("firing");

protected:
    void OnEnable() override;

private:
    /// One row of the study dialog.
    struct Course : Node {
        PurchaseParameterButton& buy = Add<PurchaseParameterButton>("buy");
        Node& levelUpIcon = AddHidden("raised");
    };

    Course& AddCourse(std::string name, const DoWorkerActionEvent& teachEvent);
    /// Makes a card's click the subject of the dialogs, and passes it on.
    void Relay(Event<int>& click, const DoWorkerActionEvent& action);
    WorkerForm& AddTeamForm();
    WorkerForm& SearchForm(std::size_t position);
    Person WithBuff(Person person) const;

    void ShowWorkersInSearch();
    void ClearSearch();
    void CheckFormsInSearch();
    void FireWorker();
    void FireWorkerUI();
    void CloseDialogs();

    BalanceTexts balances_{*this};
    Text& headcount_ = Add<Text>("headcount");
    Bar& occupancy_ = Add<Bar>("occupancy");
    WorkerForm& player_ = teamPage.Add<WorkerForm>("player");
    Node& teamContainer_ = teamPage.Add("cards");
    Node& searchContainer_ = searchPage.Add("cards");
    Node& startSearchInfo_ = searchPage.Add("room");
    Node& noJobsInfo_ = searchPage.AddHidden("full");
    WorkerForm& workerToStudy_ = studyWarning.Add<WorkerForm>("card");
    WorkerForm& workerToFire_ = firingWarning.Add<WorkerForm>("card");
    Course& research_ = AddCourse("research", TeachResearchPointsEvent);
    Course& design_ = AddCourse("design", TeachDesignPointsEvent);
    Course& technology_ = AddCourse("technology", TeachTechnologyPointsEvent);

    /// Card i belongs to worker i. They are made anew for every list.
    std::vector<WorkerForm*> formsInTeam_;
    /// Those beyond the last candidate are hidden, and kept for a longer list.
    std::vector<WorkerForm*> formsInSearch_;
    float teamParametersBuff_ = 1;
    bool showWorkersInNewProfile_ = false;
    int currentWorkerIndex_ = 0;
};

} // namespace corvane::ui
