#include "Corvane/Corvane.h"

#include "Ads/AdsReward.h"
#include "Corvane/Links/Links.h"
#include "Corvane/Navigation.h"
#include "Data/CorvaneData.h"
#include "Engine/Runtime.h"
#include "Leaderboard/AutoRegistration.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Configuration.h"
#include "Services/AudioProperties.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Tutorial/LearningMode.h"
#include "UI/Stages/Settings/SettingsStage.h"
#include "UI/Widgets/Warning.h"

namespace corvane {

namespace {

constexpr float TimeSpeed = 1;
constexpr float BoostRatio = 2;
constexpr float WeekDuration = 8;

// Handlers run in the order in which they subscribed, so the order of the steps is part of the rules.
constexpr std::array StartUpSteps{LinkSavings,  LinkTime,         LinkCurrency,     LinkWorkers,
                                  LinkWorkshop, LinkImprovements, LinkMarketing,    LinkOffices,
                                  LinkFinance,  LinkInfo,         LinkGame,         LinkContract,
                                  LinkSettings, LinkShop,         LinkNotifications};
/// The adverts, the daily reward and the leaderboard come after the fifteen, before any company.
constexpr std::array OnlineSteps{LinkRewards, LinkLeaderboard};

struct PublishedData : data::CorvaneData {
    PublishedData() { Init(); }
};

} // namespace

/// Made before the screens, which may read the static data as they are built.
struct Corvane::Model {
    PublishedData data;
    logic::CorvaneLogic logic{TimeSpeed, BoostRatio, WeekDuration};
    logic::Configuration config;
};

Corvane::Corvane()
    : model_(std::make_unique<Model>()), data(model_->data), logic(model_->logic), config(model_->config),
      audio(Add<AudioProperties>("audio")), ui(Add<ui::CorvaneUI>("")), ads(Add<ads::AdsReward>("AdsReward")),
      autoRegistration(Add<leaderboard::AutoRegistration>("account")),
      navigation(Add<Navigation>("navigation", *this)) {
    data.audioProperties = &audio;
}

Corvane::~Corvane() = default;

void Corvane::Awake() {
    ui.Init(data);
    logic.gameTime.PauseTimeEvent.Add(ui.game, &ui::GameStage::Pause);
    data.SetupData(config.settings.GetLanguage());
    for (const auto step : StartUpSteps)
        step(*this);
    for (const auto step : OnlineSteps)
        step(*this);
    navigation.Link();
    LinkPopups();
    SaveWhenLeft();
}

void Corvane::Start() {
    ui.Run();
    const logic::Settings& settings = config.settings;
    ui.settings.SetupSettings(settings.GetMute(), settings.GetMusicMute(), settings.GetSoundsMute());
}

void Corvane::LinkPopups() {
    ui::Warning::gameStage = &ui.game;
    ui::Warning::learningMode = &ui.game.learningMode;
    ui::Warning::PauseTimeEvent.Add(logic.gameTime, &logic::GameTime::PauseTime);
    // Neither closing one popup of two nor coming back from another screen may start the clock.
    logic.gameTime.isHeld = [this] {
        return ui::Warning::InTutorial() || ui::Warning::AnyOpenIn(ui.game) ||
               ui::Warning::AnyOpenIn(ui.Screen("info"));
    };
}

void Corvane::SaveWhenLeft() {
    System().FocusChanged.Add(*this, [this](bool focused) {
        if (!focused)
            Save();
    });
    System().PauseChanged.Add(*this, [this](bool paused) {
        if (paused)
            Save();
    });
}

logic::Profile& Corvane::Company() const {
    return *logic.currentProfile;
}

bool Corvane::HasCompany() const {
    return logic.currentProfile != nullptr;
}

void Corvane::Save() {
    logic.gameTime.Save();
}

void Corvane::ReloadScene() {
    Runtime::Current().RequestSceneReload();
}

} // namespace corvane
