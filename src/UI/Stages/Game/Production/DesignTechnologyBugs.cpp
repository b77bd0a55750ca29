/*
 * Shows a project's points in one of two ways: as sums that grow, or, for a contract, as what is
 * still lacking. Each way keeps its own pair of values, and both display through `ShowPoints`.
 */
#include "UI/Stages/Game/Production/DesignTechnologyBugs.h"

#include "Engine/Numbers.h"
#include "Services/Functions.h"
#include "Services/Tweens.h"

#include <algorithm>

namespace corvane::ui {

namespace {

constexpr float ScaleSeconds = 0.2f;
constexpr float RemovalSeconds = 1;

} // namespace

void DesignTechnologyBugs::Setup() {
    SetScale(0);
    DoScale(*this, 1, ScaleSeconds);
}

void DesignTechnologyBugs::SetupDesignAndTechnology(float design, float technology) {
    designValue_ += design;
    technologyValue_ += technology;
    ShowPoints(designValue_, technologyValue_);
}

void DesignTechnologyBugs::SetupDesignAndTechnologyContracts(float design, float technology, float maxDesign,
                                                             float maxTechnology) {
    // The target counts only on the first call. With a target of 100, 30 points leave 70, and 20
    // more leave 50, whatever target is passed then.
    maxDesignValue_ = maxDesignValue_.value_or(maxDesign) - design;
    maxTechnologyValue_ = maxTechnologyValue_.value_or(maxTechnology) - technology;
    ShowPoints(*maxDesignValue_, *maxTechnologyValue_);
}

void DesignTechnologyBugs::SetupBugs(std::int64_t bugs) {
    BugsText.Set(Functions::CutIntValue(bugs));
}

void DesignTechnologyBugs::Delete() {
    DoScale(*this, 0, ScaleSeconds);
    // The delay outlasts the 0.2 seconds of shrinking, so the panel is gone from view before it is
    // destroyed.
    Invoke([this] { Destroy(); }, RemovalSeconds);
}

void DesignTechnologyBugs::ShowPoints(float design, float technology) {
    // A contract's remainder goes below zero once the target is passed; it is stored so but shown
    // as 0.
    DesignText.Set(Functions::CutIntValue(ToLong(std::max(design, 0.0f))));
    TechnologyText.Set(Functions::CutIntValue(ToLong(std::max(technology, 0.0f))));
}

} // namespace corvane::ui
