// The way into play: the three save slots, and the page on which a company is founded.
#pragma once

#include "UI/Stages/Savings/CreationPage.h"
#include "UI/Stages/Savings/LoadingPage.h"

namespace corvane::ui {

class SavingsStage : public FramedStage {
public:
    /// The slot, the founder's name and portrait, the company's name and logo.
    using OnCompanyCreatedEvent = Event<int, const std::string&, int, const std::string&, int>;
    using IndexProfileEvent = Event<int>;

    SavingsStage();

    using StageBase::Activity;
    /// Each showing reads the slots anew.
    void Activity(bool status) override;
    bool StepBack() override;

    void SetCurrentProfileIndex(int index) { currentProfileIndex_ = index; }
    void ToCreationCompany();
    void CreateCompany();
    void ContinueProfile(int index) { OnContinueProfileEvent(index); }
    /// Deletes the current slot, and the preferences with it.
    void DeleteProfile();
    /// Spares the language, the leaderboard account and the answer to the rating prompt.
    static void DeleteAllKeys();

    OnCompanyCreatedEvent OnCompanyCreatedActionEvent;
    IndexProfileEvent OnContinueProfileEvent;
    IndexProfileEvent DoCheckProfileEvent;
    IndexProfileEvent OnDeleteProfileEvent;

    LoadingPage& loading = Add<LoadingPage>("slots");
    CreationPage& creation = AddHidden<CreationPage>("creation");

private:
    void LinkSlot(int index);
    void ShowPage(const StageBase& page);

    int currentProfileIndex_ = 0;
};

} // namespace corvane::ui
