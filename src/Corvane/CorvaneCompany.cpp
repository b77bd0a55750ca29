#include "Corvane/Corvane.h"
#include "Corvane/Links/Links.h"
#include "Corvane/Navigation.h"
#include "Engine/IFiles.h"
#include "Leaderboard/AutoRegistration.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/NewCompany.h"
#include "Logic/Dynamic/Products/FamilyLifecycle.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/DailyRewards.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Savings/SavingsStage.h"

namespace corvane {

namespace {

using logic::Savings;

constexpr std::array AfterLoadSteps{
    LinkWorkersAfterLoad, LinkOfficeAfterLoad,   LinkMarketingAfterLoad,     LinkFinanceAfterLoad,
    LinkInfoAfterLoad,    LinkWorkshopAfterLoad, LinkContractAfterLoad,      LinkShopAfterLoad,
    LinkGameAfterLoad,    LinkDevicesAfterLoad,  LinkNotificationsAfterLoad, LinkImprovementsAfterLoad,
    LinkSettingsAfterLoad};

/// Adds the family data that a new company or an older save lacks.
void EnsureHeadphonesProfileData(logic::Profile& profile) {
    logic::HeadphonesLifecycle::EnsureProfile(profile);
    logic::SmartWatchLifecycle::EnsureProfile(profile);
    logic::TelevisionLifecycle::EnsureProfile(profile);
    logic::LaptopLifecycle::EnsureProfile(profile);
    logic::VRLifecycle::EnsureProfile(profile);
}

/// No improvement sells these, so every company has them from the start.
void OpenFreeItems(logic::Products& products) {
    products.OpenFreeSmartphoneItems();
    products.headphonesWirelessOpened = true;
}

} // namespace

void Corvane::LoadProfile(int index) {
    auto& slot = logic.profiles.at(std::size_t(index));
    slot = nullptr;
    const bool exist = Savings::LoadGame(index, slot) == 0;
    doLoadProfileEvent(exist, index, slot.get());
    if (!exist && Files().Exists(Savings::FileName(index)))
        ui.savings.loading.ShowUnreadable(index);
}

void Corvane::DeleteProfile(int index) {
    Savings::DeleteGame(index);
    // The card shows what is on the disk, also when the file could not be deleted.
    LoadProfile(index);
}

void Corvane::DeleteProfileGameOver() {
    logic.gameTime.StopTime();
    ui.savings.SetCurrentProfileIndex(Company().index);
    ui.savings.DeleteProfile();
}

void Corvane::CreateProfile(int index, const std::string& playerName, int playerIcon,
                            const std::string& companyName, int companyIcon) {
    if (HasCompany())
        return;
    logic.currentProfile = logic::NewCompany(index, playerName, playerIcon, companyName, companyIcon);
    OfferFirstContracts(*this);
    EnsureHeadphonesProfileData(Company());
    OpenFreeItems(Company().products);
    Savings::SaveGame(index, Company());
    StartCompany();
}

void Corvane::ContinueProfile(int index) {
    const auto& slot = logic.profiles.at(std::size_t(index));
    if (HasCompany() || !slot)
        return;
    logic.currentProfile = slot;
    EnsureHeadphonesProfileData(Company());
    OpenFreeItems(Company().products);
    Company().team.DecreaseBuff();
    StartCompany();
}

void Corvane::StartCompany() {
    for (const auto step : AfterLoadSteps)
        step(*this);
    logic.StartGame();
    ResumeFamilies(*this);
    navigation.ShowGame();
    autoRegistration.Login(Company().companyIcon, Company().companyName);
}

void Corvane::LogOutProfile() {
    logic.gameTime.StopTime();
    // The scene lasts to the end of the frame, which is long enough for an answer to arrive.
    autoRegistration.StopAllCoroutines();
    ui.game.dailyRewards.AbandonClaim();
    ReloadScene();
}

} // namespace corvane
