// The offices screen, where the player buys an office or moves back into one that the company owns.
#pragma once

#include "UI/StageBase.h"
#include "UI/Widgets/BalanceTexts.h"

#include <cstdint>

namespace corvane::logic {
struct Office;
}

namespace corvane::ui {

class OfficeCard;

/// The office of level L is at position L - 1 of the list.
class OfficeStage : public FramedStage {
public:
    /// 0 until a company is loaded.
    int CurrentLevel() const { return currentLevel_; }
    void SetCurrentLevel(int level);
    /// Asks for the office picture to be seated anew.
    void ChangeOfficeUI() const { ChangeOffice(); }

    /// Draws the screen from the loaded company and takes its selected office.
    void SetupOffice();
    /// Does nothing while the screen is hidden.
    void CheckCurrentValue(std::int64_t money, float research);

    /// The company's own list, which the controller hands over after each load.
    std::vector<logic::Office>* Offices = nullptr;

    Event<> OnEnableOfficeEvent;
    Event<> OpenShopEvent;
    /// Money and research points.
    Event<std::int64_t, float> PayOfficeEvent;
    Event<> ChangeOffice;

protected:
    void OnEnable() override { OnEnableOfficeEvent(); }

private:
    void AddCard(std::size_t index);
    void TakeCurrentOffice(std::size_t index);
    void CheckButtons(std::int64_t money, float research);
    void OnClickButtons(std::size_t index);
    /// False if the company cannot pay.
    bool Buy(logic::Office& office);
    static void SaveOffice();

    BalanceTexts balances_{*this};
    Node& cardList_ = Add("cards");
    std::vector<OfficeCard*> cards_;
    int currentLevel_ = 0;
};

} // namespace corvane::ui
