// A company in play with no screens: the static data and the logic hub, wired as the controller wires them.
#pragma once

#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"
#include "support/TestWorld.h"

namespace corvane::test {

/// It starts in January 2010, in slot 0, with the founder alone at a desk and the clock paused.
class RunningCompany : public TestWorld {
public:
    RunningCompany();

    logic::Profile& Company() { return *logic->currentProfile; }
    logic::SmartphoneProduct& Phone() { return logic->workshop.smartphonePrototype; }
    /// Hires and seats a worker.
    logic::Worker& Hire(logic::SkillPoints<int> levels);
    /// Puts the simplest phone into production as "One".
    void StartPhone();

    /// Calendar steps, each followed by a frame.
    void Days(int count);
    /// How often the slot was written.
    int Saves();
    /// Launches the game anew and continues what the slot holds. References into the old one are void.
    void Reload();
    void SaveAndReload();

    std::unique_ptr<data::CorvaneData> data;
    std::unique_ptr<logic::CorvaneLogic> logic;
    /// How often a finished phone was offered for release, over all launches.
    int releaseWindows = 0;

private:
    void LoadData();
    void Play(std::shared_ptr<logic::Profile> profile);
    void LinkProduction();
    void LinkSales();
};

} // namespace corvane::test
