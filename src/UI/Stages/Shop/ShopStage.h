// The rewards that cost nothing but a little time: two adverts, and four community links that pay once.
#pragma once

#include "UI/Stages/Shop/MoneyAndEnhanceShop.h"
#include "UI/Widgets/BalanceTexts.h"

namespace corvane::ui {

class ShopStage : public FramedStage {
public:
    // What each link pays, once on a device.
    static constexpr std::int64_t LinkMoney = 100'000'000;
    static constexpr float LinkEnhance = 50;

    ShopStage();

    /// With no company to reward, it offers nothing.
    void OpenShopFromMainMenu();
    void OpenShopFromProfile();
    void CloseShop();
    bool StepBack() override;

    void CheckCurrentValue(std::int64_t money, float enhance, float enhanceForAllGame);
    void CheckTeamBuff() { CheckTeamBuffEvent(); }
    /// The answer to `CheckTeamBuffEvent`. The team's promotion is offered on the game screen only.
    void ChangeAdsTeam(bool /*unbuffed*/) {}

    Event<> OnEnabledShopEvent;
    Event<> CheckTeamBuffEvent;
    Event<> CloseShopEvent;
    // A link was opened for the first time, and its reward is due.
    Event<> OpenDiscord;
    Event<> OpenTwitter;
    Event<> OpenYoutube;
    Event<> OpenTelegram;

    Node& objectsOnlyInProfile = AddHidden("company");
    MoneyAndEnhanceShop& moneyAndEnhanceShop = objectsOnlyInProfile.Add<MoneyAndEnhanceShop>("adverts");

protected:
    void OnEnable() override { OnEnabledShopEvent(); }

private:
    void AddLink(std::string name, const std::string& setting, const std::string& clickedKey,
                 Event<>& opened);

    BalanceTexts balances_{objectsOnlyInProfile};
    Node& links_ = objectsOnlyInProfile.Add("links");
};

} // namespace corvane::ui
