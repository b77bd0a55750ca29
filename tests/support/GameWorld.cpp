/*
 * Plays the game through its own screens, by tapping nodes at their paths and running frames so
 * that the taps take effect. Found, Continue and Play all begin with a tap in the main menu, and
 * LogOut leads back there from the game screen. Play only swaps the file in slot 0 before it goes
 * the way of Continue.
 */
#include "support/GameWorld.h"

#include "Corvane/Launch.h"
#include "Logic/CorvaneLogic.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Game/GameStage.h"
#include "UI/Stages/Game/Tutorial/LearningMode.h"
#include "UI/Stages/Savings/SavingsStage.h"

namespace corvane::test {

using logic::Savings;

GameWorld::GameWorld(std::uint64_t seed) : TestWorld(seed) {
    LaunchGame();
}

void GameWorld::LaunchGame() {
    // An empty name matches no setting, so all five chances are 0 before the game starts. Restart
    // comes this way too and undoes an earlier choice.
    AllowOnlyIncident({});
    Launch(*runtime);
    Frame();
}

void GameWorld::Found(int slot, const std::string& name) {
    FoundInTutorial(slot, name);
    Game().ui.game.learningMode.FinishedLearningMode();
}

void GameWorld::FoundInTutorial(int slot, const std::string& name) {
    Tap("main/play");
    Tap("saving/slots/" + std::to_string(slot) + "/empty");
    Game().ui.savings.creation.companyName.inputField.Type(name);
    Tap("saving/creation/create");
    Frame();
}

void GameWorld::Continue(int slot) {
    Tap("main/play");
    Tap("saving/slots/" + std::to_string(slot) + "/filled/continue");
    Frame();
}

void GameWorld::Play(const std::string& save, const std::function<void(logic::Profile&)>& edit) {
    files->contents[Savings::FileName(0)] = resources->Require("../tests/play/saves/" + save);
    // With an edit the save is loaded, changed and written back; without one, or when it does not
    // load, Continue meets the file as it was stored.
    if (std::shared_ptr<logic::Profile> profile; edit && Savings::LoadGame(0, profile) == 0) {
        edit(*profile);
        Savings::SaveGame(0, *profile);
    }
    Continue();
}

void GameWorld::LogOut() {
    Tap("game/menu/settings");
    Tap("settings/company/logOut");
    // One frame reloads the scene and the next runs it.
    Frame();
    Frame();
}

void GameWorld::Restart() {
    Relaunch();
    LaunchGame();
}

void GameWorld::Days(int count) {
    for (; count > 0; --count) {
        Game().logic.gameTime.AdvanceDay();
        Frame();
    }
}

void GameWorld::AllowOnlyIncident(std::string_view certain) {
    for (const char* chance : {"chanceConsideringDismissal", "chanceDismissalWithoutReason",
                               "chanceDismissalDueToConflict", "chanceVacation", "chanceDilemma"})
        runtime->platform.settings.Set(chance, chance == certain ? "100" : "0");
}

int GameWorld::Saves(int slot) {
    return files->writes[Savings::FileName(slot)];
}

} // namespace corvane::test
