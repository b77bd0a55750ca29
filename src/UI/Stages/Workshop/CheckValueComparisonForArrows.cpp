/*
 * Reacts to each change of a phone control other than the operating system features. The chosen
 * level's design and technology points are weighed against those of the last released phone, and
 * the hub gets the resulting number along with the marks of the control's row and the number of
 * releases.
 */
#include "UI/Stages/Workshop/CheckValueComparisonForArrows.h"

#include "Data/CorvaneData.h"
#include "Logic/CorvaneLogic.h"
#include "UI/Stages/Workshop/Smartphones/WorkshopSmartphone.h"
#include "UI/Stages/Workshop/WorkshopStage.h"

namespace corvane::ui {

void CheckValueComparisonForArrows::CheckValueComparison(const logic::CorvaneLogic& logic) {
    const auto& controls = hub_.smartphone.creation.propertiesSmartphonParameters;
    // The handler holds its own copy of the parameter, but reaches `logic` and this object by
    // address, so both must still exist whenever a control changes.
    for (const data::Parameter& parameter : controls.Parameters())
        if (!data::IsOpSystemFeature(parameter))
            controls[parameter]->ValueChangedActionEvent.Add(
                logic, [this, &logic, parameter](int value) { Compare(logic, parameter, value); });
}

void CheckValueComparisonForArrows::Compare(const logic::CorvaneLogic& logic,
                                            const data::Parameter& parameter, int value) {
    const auto& released = logic.currentProfile->products.releasedSmartphones;
    const auto& design = data::CorvaneData::handler->smartphone.designPoints[parameter];
    const auto& technology = data::CorvaneData::handler->smartphone.technologyPoints[parameter];
    // Without a release the earlier points count as 0. Otherwise the last phone's own level picks
    // the entry, and `at` throws if the table has none for it.
    const auto earlier = [&](const std::vector<float>& points) {
        return released.empty() ? 0 : points.at(std::size_t(released.back()->properties[parameter]));
    };
    const int number =
        logic::CorvaneLogic::ValueComparison(design.at(std::size_t(value)), earlier(design),
                                             technology.at(std::size_t(value)), earlier(technology));
    hub_.CheckValueComparison(number, hub_.smartphone.creation.rows[parameter]->marks, int(released.size()));
}

} // namespace corvane::ui
