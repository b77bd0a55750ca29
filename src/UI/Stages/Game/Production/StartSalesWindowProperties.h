// The release window's comparison of a finished device with the previous model of its family.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

/// The design or the technology of the device, and what it has gained or lost.
class ComparedPoints : public Node {
public:
    void ShowDifference(std::int64_t difference, bool better);
    void HideDifference();

    Text& points = Add<Text>("points");
    Text& breakout = AddHidden<Text>("breakout");
    Text& backlog = AddHidden<Text>("backlog");
};

class StartSalesWindowProperties : public Node {
public:
    /// Points are rounded up. A first model, or one that equals the last, shows no block.
    void CustomizeTheWindow(float currentDesign, float earlyDesign, float currentTechnology,
                            float earlyTechnology);

    ComparedPoints& design = Add<ComparedPoints>("design");
    ComparedPoints& technology = Add<ComparedPoints>("technology");
    /// Better, worse, and better in one way but worse in the other.
    Node& BlockOneBreakout = AddHidden("breakout");
    Node& BlockOneBacklog = AddHidden("backlog");
    Node& BlockTwo = AddHidden("mixed");
};

} // namespace corvane::ui
