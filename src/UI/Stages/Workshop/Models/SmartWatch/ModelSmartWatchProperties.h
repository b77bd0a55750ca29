// The live 3D watch, whose five parts are painted one by one.
#pragma once

#include "Logic/Dynamic/Products/PartColors.h"
#include "UI/Stages/Workshop/Models/DeviceModel.h"

namespace corvane::logic {
class SmartWatchProduct;
}

namespace corvane::ui {

class ModelSmartWatchProperties : public DeviceModel {
public:
    ModelSmartWatchProperties();

    void UpdateModel(const logic::SmartWatchProduct& product);
    void Apply(const logic::SmartWatchColors& colors);

    /// Its first material slots are the parts, in the order of `SmartWatchPart`.
    MeshObject& watch;
};

} // namespace corvane::ui
