// The card of one person: the founder, a worker or a candidate, with three skill bars and a role's buttons.
#pragma once

#include "Logic/Dynamic/Team.h"
#include "UI/Widgets/ValueBar.h"

namespace corvane::ui {

class WorkerForm : public Node {
public:
    /// One skill, from 0 to 100, in red, amber or green.
    class Parameter : public Node {
    public:
        /// Glides there. A promotion's `buff` raises the number shown, but not its colour.
        void SetValue(int value, float buff = 1);
        void SetImmediate(int value);

        ValueBar& rectValue = Add<ValueBar>("bar");
        Text& textValue = Add<Text>("value", "0");
    };

    WorkerForm();

    /// Leaves the buttons as they are.
    void Setup(const logic::WorkerDataMessage& person);
    /// Shows the buttons of the founder, of a worker or, for neither, of a candidate.
    void Setup(const logic::WorkerDataMessage& person, bool isPlayer, bool inTeam);
    void SetupPlayer(const logic::WorkerDataMessage& person) { Setup(person, true, true); }
    /// Sets the bars at once, and offers hiring again.
    void SetupCandidate(const logic::WorkerDataMessage& candidate);

    void LevelUp(logic::Skill skill, int value, float buff);
    void BlockHiring(bool blocked);
    bool CheckIsHired() const { return workerHiredButton.ActiveSelf(); }

    // Each carries the index of the person shown.
    Event<int> doStudyEvent;
    Event<int> doHireEvent;
    Event<int> doFireEvent;

    Text& workerName = Add<Text>("name");
    Text& salaryValue = Add<Text>("salary");
    Image& workerIcon = Add<Image>("portrait");
    Node& onVacationText = AddHidden("vacation");
    Parameter& researchPoints = Add<Parameter>("research");
    Parameter& designPoints = Add<Parameter>("design");
    Parameter& technologyPoints = Add<Parameter>("technology");
    Button& study = AddHidden<Button>("study");
    Button& fire = AddHidden<Button>("fire");
    Button& hire = AddHidden<Button>("hire");
    Node& WorkerBlockedToHire = hire.AddHidden("blocked");
    Node& workerHiredButton = AddHidden("hired");

private:
    void ShowPerson(const logic::WorkerDataMessage& person);
    void ShowButtons(bool isPlayer, bool inTeam);
    void Hire();

    int index_ = 0;
};

} // namespace corvane::ui
