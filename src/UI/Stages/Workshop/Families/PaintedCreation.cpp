/*
 * Ties the colour rows of a creation screen to the colours of the prototype. `Bind` carries a
 * choice from a row to the prototype, and `RefreshConfiguration` carries the prototype's colours
 * back to the rows. Both ask `IsOpen`, which reads the opened colours from the company's products.
 * Televisions then add their picture and two readouts.
 */
#include "UI/Stages/Workshop/Families/PaintedCreation.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/Profile.h"
#include "UI/Stages/FamilyCaptions.h"
#include "UI/Stages/Workshop/Models/Television/TelevisionMeshes.h"

#include <algorithm>
#include <array>

namespace corvane::ui {

using namespace logic;

// `part` serves as an index into `PaintedPartsOf`, so the enum and that list must keep the same
// order. The cast throws `std::bad_cast` if the control is of another type.
template <class Family>
SwitchParameters& PaintedCreation<Family>::ColorGroup(Part part) const {
    return dynamic_cast<SwitchParameters&>(this->Control(PaintedPartsOf(Family::Id)[std::size_t(part)].name));
}

template <class Family>
void PaintedCreation<Family>::Bind(CorvaneLogic& owner) {
    FamilyCreation<Family>::Bind(owner);
    for (const auto& row : Family::Palette::Parts)
        ColorGroup(row.part).ValueChangedActionEvent += this->WhenEdited([this, part = row.part](int color) {
            if (IsOpen(part, color))
                this->prototype_->colors.Set(part, color);
        });
}

template <class Family>
void PaintedCreation<Family>::RefreshConfiguration() {
    this->Updating([this] {
        for (const auto& row : Family::Palette::Parts)
            RefreshColors(row.part);
    });
    FamilyCreation<Family>::RefreshConfiguration();
}

template <class Family>
void PaintedCreation<Family>::RefreshColors(Part part) {
    auto& colors = this->prototype_->colors;
    // Comes before the row is set, so that row and prototype agree: if colour 4 is not open, both
    // end at 0.
    if (!IsOpen(part, colors.Get(part)))
        colors.Set(part, 0);
    SwitchParameters& group = ColorGroup(part);
    for (int color = 0; color < group.Count(); ++color)
        group.Part(color).Block(!IsOpen(part, color));
    group.SetCurrent(colors.Get(part));
}

template <class Family>
bool PaintedCreation<Family>::IsOpen(Part part, int color) const {
    return (this->Company()->products.*Family::ColorsOpened).IsOpen(part, color);
}

// The member bodies are in this file, so a further painted family needs its own line here to link.
template class PaintedCreation<SmartWatchFamily>;
template class PaintedCreation<TelevisionFamily>;

void TelevisionCreation::RefreshConfiguration() {
    PaintedCreation::RefreshConfiguration();
    // Level 0 is the wall mount, with no stand; a level beyond the model's stands shows the last.
    constexpr std::array Pictures{"illustrations/television-wall.svg", "illustrations/television.svg",
                                  "illustrations/television-pedestal.svg",
                                  "illustrations/television-crescent.svg"};
    static_assert(Pictures.size() == television::StandCount + 1);
    const int stand = std::clamp(prototype_->properties.standType, 0, television::StandCount);
    picture.Set(Pictures[std::size_t(stand)]);
    // The text is rounded and the bar is not: a share of 0.756 reads "76%" over a bar filled to
    // 0.756.
    const auto show = [](Readout& readout, float share) {
        readout.Show(std::to_string(RoundToInt(share * 100)) + "%", share);
    };
    show(quality, prototype_->quality);
    show(gamingPerformance, prototype_->gamingPerformance);
}

} // namespace corvane::ui
