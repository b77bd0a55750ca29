// The card of a released smartphone. On the presentation screen it shows a device of any family.
#pragma once

#include "UI/Stages/Devices/DeviceCard.h"

namespace corvane::logic {
class HeadphonesProduct;
class LaptopProduct;
class SmartphoneProduct;
class SmartWatchProduct;
class TelevisionProduct;
class VRProduct;
} // namespace corvane::logic

namespace corvane::ui {

class DevicePrefab : public DeviceCard {
public:
    /// The card reads the phone and the team again whenever it is shown.
    void ChangeSmartphoneProduct(std::shared_ptr<logic::SmartphoneProduct> product);
    void ChangeHeadphonesProduct(const logic::HeadphonesProduct& product);
    void ChangeSmartWatchProduct(const logic::SmartWatchProduct& product);
    void ChangeTelevisionProduct(const logic::TelevisionProduct& product);
    void ChangeLaptopProduct(const logic::LaptopProduct& product);
    void ChangeVRProduct(const logic::VRProduct& product);

    /// Empty while the card shows another family.
    std::shared_ptr<logic::SmartphoneProduct> smartphoneProduct;

protected:
    void OnEnable() override;

private:
    void ShowSmartphone();
    /// Laptops and VR headsets are rated to one decimal, the others with as many as the rating has, and
    /// none is capped here.
    template <class Product>
    void ShowFamilyProduct(const Product& product, bool oneDecimal);
};

} // namespace corvane::ui
