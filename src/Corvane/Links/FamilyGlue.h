// Connects one of the five device families to the calendar, its workshop and the game screen.
#pragma once

#include "Logic/Dynamic/Products/FamilyLifecycle.h"

namespace corvane {

class Corvane;

/// A scene has one for each family: `game.Area<FamilyGlue<logic::LaptopFamily>>()`.
template <class Family>
class FamilyGlue : public Tracked {
public:
    using Product = typename Family::Product;

    explicit FamilyGlue(Corvane& game);

    void Link();
    /// For a company whose clock has just started.
    void Resume();
    /// After a level or a colour was bought: the workshop offers it, and the company is saved.
    void CompleteImprovement();

    logic::FamilyLifecycle<Family> lifecycle;

private:
    void AdvanceDay();

    Corvane& game_;
};

} // namespace corvane
