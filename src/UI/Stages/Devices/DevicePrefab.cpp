/*
 * Shows a phone that the card holds on to, or a product of another family that it reads once and
 * does not keep. The pointer to the phone tells the two modes apart: while it is set, each
 * enabling of the card writes the texts and the button state again. The picture is built only when
 * a product is handed over.
 */
#include "UI/Stages/Devices/DevicePrefab.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "Logic/Dynamic/Products/SmartphoneProduct.h"
#include "Services/Functions.h"
#include "UI/Stages/Devices/CardModel.h"

namespace corvane::ui {

void DevicePrefab::ChangeSmartphoneProduct(std::shared_ptr<logic::SmartphoneProduct> product) {
    smartphoneProduct = std::move(product);
    model.UpdateModel(*smartphoneProduct);
    ShowSmartphone();
}

void DevicePrefab::OnEnable() {
    // A card that has no phone yet, or that shows another family, keeps what it has.
    if (smartphoneProduct)
        ShowSmartphone();
}

void DevicePrefab::ShowSmartphone() {
    logic::SmartphoneProduct& phone = *smartphoneProduct;
    ShowFigures(phone, phone.earnedMoney, ToLong(phone.productionOutlay));
    ShowRanking(phone);
    dataText.Localize("devices_release", {ReleaseDate(phone)});
    ActiveButton(!TeamIsBusy());
}

template <class Product>
void DevicePrefab::ShowFamilyProduct(const Product& product, bool oneDecimal) {
    // Letting go of the phone makes OnEnable leave this card alone; otherwise the next enabling
    // would write the old phone's figures over this product's.
    smartphoneProduct = nullptr;
    model.UpdateModel(product);
    ShowFigures(product, product.salesRevenue, product.productionPaid);
    // The product is const here, so its rating is read as it stands and not passed to ShowRanking,
    // which would change it.
    const float ranking = product.ranking;
    rankingText.Set(
        Functions::WithDecimalSeparator(oneDecimal ? NumberText(ranking, 1, 1) : NumberText(ranking)));
    // This status is the bare date, without the devices_release text that surrounds a phone's
    // date.
    dataText.Localize({});
    dataText.Set(ReleaseDate(product));
}

void DevicePrefab::ChangeHeadphonesProduct(const logic::HeadphonesProduct& product) {
    ShowFamilyProduct(product, false);
}

void DevicePrefab::ChangeSmartWatchProduct(const logic::SmartWatchProduct& product) {
    ShowFamilyProduct(product, false);
}

void DevicePrefab::ChangeTelevisionProduct(const logic::TelevisionProduct& product) {
    ShowFamilyProduct(product, false);
}

void DevicePrefab::ChangeLaptopProduct(const logic::LaptopProduct& product) {
    ShowFamilyProduct(product, true);
}

void DevicePrefab::ChangeVRProduct(const logic::VRProduct& product) {
    ShowFamilyProduct(product, true);
}

} // namespace corvane::ui
