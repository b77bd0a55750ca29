// The class of each family's 3D model. All of them follow a design through `UpdateModel(product)`.
#pragma once

#include "Logic/Dynamic/Products/Families.h"
#include "UI/Stages/Workshop/Models/Headphones/ModelHeadphonesProperties.h"
#include "UI/Stages/Workshop/Models/Laptop/ModelLaptopProperties.h"
#include "UI/Stages/Workshop/Models/SmartWatch/ModelSmartWatchProperties.h"
#include "UI/Stages/Workshop/Models/Television/ModelTelevisionProperties.h"
#include "UI/Stages/Workshop/Models/VR/ModelVRProperties.h"

#include <type_traits>

namespace corvane::ui {

// This is only declared, so using ModelOf with a product that has no specialization stops the
// build instead of picking a wrong model.
template <class Product>
struct ModelClass;
// Each specialization inherits its `type` member from std::type_identity, so a new family needs
// just one more of these and the include of its model.
template <>
struct ModelClass<logic::HeadphonesProduct> : std::type_identity<ModelHeadphonesProperties> {};
template <>
struct ModelClass<logic::SmartWatchProduct> : std::type_identity<ModelSmartWatchProperties> {};
template <>
struct ModelClass<logic::TelevisionProduct> : std::type_identity<ModelTelevisionProperties> {};
template <>
struct ModelClass<logic::LaptopProduct> : std::type_identity<ModelLaptopProperties> {};
template <>
struct ModelClass<logic::VRProduct> : std::type_identity<ModelVRProperties> {};

// ModelOf<logic::LaptopProduct>, for example, is ModelLaptopProperties.
template <class Product>
using ModelOf = typename ModelClass<Product>::type;

} // namespace corvane::ui
