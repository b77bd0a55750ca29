// The card of a pair of headphones, a watch, a television, a laptop or a VR headset, released or in
// production.
#pragma once

#include "Logic/Dynamic/Products/Families.h"
#include "UI/Stages/Devices/DeviceCard.h"

namespace corvane::ui {

template <class Family>
class FamilyDevicePrefab : public DeviceCard {
public:
    using Product = typename Family::Product;

    /// Fills the card. It does not watch the product: call this again when that has changed.
    void ChangeProduct(std::shared_ptr<Product> shown);
    void UpdateTexts(Product& shown);

    std::shared_ptr<Product> product;

private:
    void ShowStatus(const Product& shown);
};

using HeadphonesDevicePrefab = FamilyDevicePrefab<logic::HeadphonesFamily>;
using SmartWatchDevicePrefab = FamilyDevicePrefab<logic::SmartWatchFamily>;
using TelevisionDevicePrefab = FamilyDevicePrefab<logic::TelevisionFamily>;
using LaptopDevicePrefab = FamilyDevicePrefab<logic::LaptopFamily>;
using VRDevicePrefab = FamilyDevicePrefab<logic::VRFamily>;

} // namespace corvane::ui
