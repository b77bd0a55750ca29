// The class of each family's 3D model. All of them follow a design through `UpdateModel(product)`.
#pragma once

#include "Logic/Dynamic/Products/Families.h"
#include "UI/Stages/Workshop/Models/Headphones/ModelHeadphonesProperties.h"
#include "UI/Stages/Workshop/Models/Laptop/ModelLaptopProperties.h"
#include "UI/Stages/Workshop/Models/SmartWatch/ModelSmartWatchProperties.h"
#include "UI/Stages/Workshop/Models/Television/ModelTelevisionProperties.h"
#include "UI/Stages/Workshop/Models/VR/ModelVRProperties.h"

#include <tuple>

namespace corvane::ui {

/// The models are in the order of `data::Family`, which begins with the smartphone.
template <class Family>
using ModelOf =
    std::tuple_element_t<std::size_t(Family::Id) - 1,
                         std::tuple<ModelHeadphonesProperties, ModelLaptopProperties,
                                    ModelSmartWatchProperties, ModelTelevisionProperties, ModelVRProperties>>;

} // namespace corvane::ui
