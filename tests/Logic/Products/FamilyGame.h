// A running company with one family's lifecycle, for tests that every family must pass.
#pragma once

#include "Logic/Dynamic/Products/FamilyLifecycle.h"
#include "support/DataWorld.h"
#include "support/RunningCompany.h"

#include <gtest/gtest.h>

namespace corvane::test {

using AllFamilies = testing::Types<logic::HeadphonesFamily, logic::SmartWatchFamily, logic::TelevisionFamily,
                                   logic::LaptopFamily, logic::VRFamily>;

template <class Parameters>
auto TopLevels() {
    typename Parameters::Levels levels;
    for (const data::Parameter& parameter : Parameters::Names())
        levels[parameter] = 99;
    return Parameters::Clamp(levels);
}

template <class Family>
class FamilyGame : public RunningCompany {
public:
    FamilyGame() { Link(); }

    auto& Prototype() { return logic->workshop.*Family::Prototype; }
    auto& Opened() { return Company().products.*Family::Opened; }
    auto& Pending() { return Company().products.*Family::InProduction; }
    auto& Released() { return Company().products.*Family::Released; }

    /// Builds the prototype as it stands, and releases it.
    auto& Release() {
        EXPECT_TRUE(lifecycle->TryStart(""));
        Days(Pending()->buildDays);
        EXPECT_TRUE(lifecycle->StartSales());
        return *Released().back();
    }

    void FinishOwnOS(float points) {
        Company().lastOSPrototype.savedTechnologyPoints = points;
        Company().lastOSPrototype.buildDays = Company().lastOSPrototype.passedDays = 30;
    }

    void SaveAndContinue() {
        SaveAndReload();
        Link();
    }

    std::optional<logic::FamilyLifecycle<Family>> lifecycle;
    int changes = 0;

private:
    /// Every draw gives the middle of its range: 3 bugs fixed a day, 279 sales days, no fluctuation.
    void Link() {
        lifecycle.emplace(*logic, [](int min, int max) { return (min + max - 1) / 2; });
        lifecycle->Resume();
        lifecycle->Changed += [this] { ++changes; };
        logic->gameTime.OnDayEndedEvent += [this](int) { lifecycle->AdvanceDay(); };
        Prototype().extraCharge = 0.5f;
        Prototype().numberOfCopies = 100'000;
    }
};

} // namespace corvane::test
