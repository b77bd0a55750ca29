/*
 * Turns every showing or hiding of a watched screen into a change of `trail_`, then makes the
 * visible screens match it. Buttons and the Escape key mostly just activate or close a screen; its
 * `ShownChanged` event leads to `OnShown` or `OnHidden`, and both end in `ShowFront`. While
 * `ShowFront` switches screens itself, `switching_` keeps the events it causes from changing the
 * trail again.
 */
#include "Corvane/Navigation.h"

#include "Ads/AdsReward.h"
#include "Corvane/Corvane.h"
#include "Engine/ISystem.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/CompanyStage.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/LoadingStage.h"
#include "UI/Stages/LogoStage.h"
#include "UI/Stages/MainStage.h"
#include "UI/Stages/Settings/SettingsStage.h"
#include "UI/Stages/Shop/ShopStage.h"
#include "UI/Widgets/Warning.h"

#include <algorithm>

namespace corvane {

namespace {

/// The other screens (the logo, the info popups, the loading curtain) lie over whatever is shown.
constexpr std::array WatchedScreens{"main",      "game",          "saving",      "workshop", "improvements",
                                    "marketing", "company",       "workers",     "office",   "finances",
                                    "contracts", "devices",       "review",      "ranking",  "settings",
                                    "shop",      "notifications", "presentation"};

} // namespace

// Meant to run once: a second call would watch each screen twice and double the button handlers.
void Navigation::Link() {
    for (const char* key : WatchedScreens)
        Watch(game_.ui.Screen(key));
    RouteMenus();
    RouteExits();
    System().EscapePressed.Add(*this, &Navigation::ToggleSettings);
}

// The game is a home screen, so showing it empties the trail and `ShowFront` hides the rest.
void Navigation::ShowGame() {
    game_.ui.game.Activity(true);
}

// The shop is opened through its own method instead of a plain `Activity(true)`. The lambda keeps
// a reference to the screen, which must outlive the button.
void Navigation::Route(Button& button, ui::StageBase& screen) {
    if (&screen == &game_.ui.shop)
        button.Clicked.Add(game_.ui.shop, &ui::ShopStage::OpenShopFromProfile);
    else
        button.Clicked += [&screen] { screen.Activity(true); };
}

void Navigation::Watch(ui::StageBase& screen) {
    screens_.push_back(&screen);
    screen.ShownChanged += [this, &screen](bool shown) {
        // The end of the scene hides them all.
        if (!switching_ && ActiveInHierarchy())
            shown ? OnShown(screen) : OnHidden(screen);
    };
    // The back button first lets the screen step back within itself. Only when there is no such
    // step does it close, and `OnHidden` then brings up the screen before it.
    if (auto* framed = dynamic_cast<ui::FramedStage*>(&screen))
        framed->back.Clicked += [framed] {
            if (!framed->StepBack())
                framed->Activity(false);
        };
}

void Navigation::OnShown(ui::StageBase& screen) {
    // A home screen starts the trail anew. Another screen that is already in it is cut out with
    // all that followed: with game, company, workers, showing company again leaves game, company.
    // A new screen is not found, so nothing is cut.
    trail_.erase(IsHome(screen) ? trail_.begin() : std::ranges::find(trail_, &screen), trail_.end());
    trail_.push_back(&screen);
    ShowFront();
}

// A home screen stays in the trail when hidden, as the place to return to.
void Navigation::OnHidden(ui::StageBase& screen) {
    if (IsHome(screen))
        return;
    std::erase(trail_, &screen);
    ShowFront();
}

// Walks back from the front screen and stops at the first one that is no overlay. For game,
// company, settings it shows settings and company; for game, settings only settings, since the
// game is left out unless it is in front.
void Navigation::ShowFront() {
    std::vector<ui::StageBase*> shown;
    for (auto screen = trail_.rbegin(); screen != trail_.rend(); ++screen) {
        if (shown.empty() || *screen != &game_.ui.game)
            shown.push_back(*screen);
        if (!IsOverlay(**screen))
            break;
    }
    // Without this flag, hiding the old screen below would count as the player closing it and drop
    // it from the trail.
    switching_ = true;
    for (ui::StageBase* screen : screens_)
        if (screen->ActiveSelf() && std::ranges::count(shown, screen) == 0)
            screen->Activity(false);
    for (ui::StageBase* screen : shown)
        if (!screen->ActiveSelf())
            screen->Activity(true);
    switching_ = false;
    // Muffled whenever a company is loaded but its game screen is hidden, also under the settings.
    game_.ui.game.AudioMuffler(game_.HasCompany() && !game_.ui.game.ActiveSelf());
}

bool Navigation::IsHome(const ui::StageBase& screen) const {
    return &screen == &game_.ui.game || &screen == &game_.ui.main;
}

bool Navigation::IsOverlay(const ui::StageBase& screen) const {
    return screen.Name() == "settings" || screen.Name() == "shop";
}

// Every child of the two menus is cast to `Button` unchecked and its name looked up as a screen,
// so the menus may hold nothing else.
void Navigation::RouteMenus() {
    ui::CorvaneUI& ui = game_.ui;
    Route(ui.main.play, ui.Screen("saving"));
    Route(ui.main.settings, ui.settings);
    ui.main.shop.Clicked.Add(ui.shop, &ui::ShopStage::OpenShopFromMainMenu);
    // These buttons are named after their screens.
    for (const Node* menu : {&ui.game.menu, &ui.company.menu})
        for (Node* button : menu->Children())
            Route(static_cast<Button&>(*button), ui.Screen(button->Name()));
}

// Logging out and quitting from the settings both save, and `Save` is added ahead of the handlers
// that leave. Quitting from the main menu does not save.
void Navigation::RouteExits() {
    ui::CorvaneUI& ui = game_.ui;
    ui.main.quit.Clicked += ui::GameStage::CloseGame;
    for (Button* exit : {&ui.settings.logOut, &ui.settings.quit})
        exit->Clicked.Add(game_, &Corvane::Save);
    ui.settings.logOut.Clicked.Add(ui.game, &ui::GameStage::LogOutProfile);
    ui.settings.quit.Clicked += ui::GameStage::CloseGame;
}

void Navigation::ToggleSettings() {
    ui::CorvaneUI& ui = game_.ui;
    // An open popup wants its answer first, and the key works no button that a finger could not.
    if (ui.settings.ActiveSelf()) {
        if (!ui::Warning::AnyOpenIn(ui.settings) && ui.settings.back.CanBeUsed())
            ui.settings.Activity(false);
        // Returns even if the settings could not be closed, so that the key does not go on to open
        // them.
        return;
    }
    if (game_.ads.IsShowing() || ui.logo.ActiveSelf() || ui.loading.ActiveSelf() ||
        ui::Warning::AnyOpenIn(ui))
        return;
    // Pressing the real button runs whatever is tied to it. Other screens have none here, so the
    // settings are shown directly.
    if (Button* button = SettingsButtonInFront())
        button->Press();
    else
        ui.settings.Activity(true);
}

Button* Navigation::SettingsButtonInFront() {
    ui::CorvaneUI& ui = game_.ui;
    if (ui.main.ActiveSelf())
        return &ui.main.settings;
    // The game screen is hidden under every other, so if it is active it is also in front.
    if (ui.game.ActiveSelf())
        return static_cast<Button*>(ui.game.menu.Find("settings"));
    return nullptr;
}

} // namespace corvane
