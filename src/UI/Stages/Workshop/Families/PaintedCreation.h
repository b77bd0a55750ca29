// The creation screens of smart watches and televisions, whose parts are coloured one by one.
#pragma once

#include "UI/Stages/Workshop/Families/FamilyCreation.h"
#include "UI/Widgets/SwitchParameters.h"

namespace corvane::ui {

template <class Family>
class PaintedCreation : public FamilyCreation<Family> {
public:
    using Part = typename Family::Palette::Part;

    static constexpr bool ClearKeepsPage = true;

    /// One option for each colour.
    SwitchParameters& ColorGroup(Part part) const;

    void Bind(logic::CorvaneLogic& owner) override;

protected:
    void RefreshConfiguration() override;

private:
    bool IsOpen(Part part, int color) const;
    /// A colour that is not open falls back to the first.
    void RefreshColors(Part part);
};

using SmartWatchCreation = PaintedCreation<logic::SmartWatchFamily>;

class TelevisionCreation : public PaintedCreation<logic::TelevisionFamily> {
public:
    Readout& quality = readouts.Add<Readout>("quality", "part_picture_quality");
    Readout& gamingPerformance = readouts.Add<Readout>("gaming", "creation_gaming");

protected:
    void RefreshConfiguration() override;
};

} // namespace corvane::ui
