// The whole game with no window: the real controller, screens and logic, played by taps.
#pragma once

#include "Corvane/Corvane.h"
#include "support/TestWorld.h"

#include <functional>

namespace corvane::test {

/// It starts at the main menu. A log-out or a restart makes every reference into the game void.
class GameWorld : public TestWorld {
public:
    explicit GameWorld(std::uint64_t seed = 1);

    Corvane& Game() { return static_cast<Corvane&>(Scene()); }
    logic::Profile& Company() { return Game().Company(); }

    /// From the main menu to the tutorial of a new company.
    void FoundInTutorial(int slot = 0, const std::string& name = "Aster");
    /// The same, and the tutorial is skipped: no workers, no phone and all the money.
    void Found(int slot = 0, const std::string& name = "Aster");
    /// From the main menu to the game screen of the company in a slot.
    void Continue(int slot = 0);
    /// Puts a save of tests/play/saves into slot 0, lets `edit` change it, and continues it.
    void Play(const std::string& save = "company.json",
              const std::function<void(logic::Profile&)>& edit = {});
    /// From the game screen to the main menu, saving on the way.
    void LogOut();
    /// Starts the game again on the same files, with no save on the way out.
    void Restart();

    /// Calendar steps, each followed by a frame, whether the clock runs or not.
    void Days(int count);
    /// Makes the incident of one chance setting certain, and the others impossible. At first all are.
    void AllowOnlyIncident(std::string_view certain);
    /// How often a slot was written.
    int Saves(int slot = 0);

private:
    void LaunchGame();
};

} // namespace corvane::test
