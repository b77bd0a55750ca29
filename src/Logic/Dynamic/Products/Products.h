// Every device of a company, and what it has unlocked for each family.
#pragma once

#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "Logic/Dynamic/Products/SmartphoneProduct.h"
#include "Logic/Dynamic/Products/SmartphoneSwitches.h"

namespace corvane::logic {

/// A released device's `indexInReleasedProduct` is its position in its list. A last processed day is an
/// absolute day number, or -1.
struct Products : SmartphoneSwitches {
    static constexpr int TelevisionDesignVersion = 2;

    /// Opens the eight smartphone items that every company has for free, old saves included.
    void OpenFreeSmartphoneItems();

    void Describe(json::Fields& fields);

    std::vector<std::shared_ptr<SmartphoneProduct>> releasedSmartphones;
    data::SmartphoneProperties<int> smartphonePropertiesOpened;
    data::OpSystemProperties<int> osPropertiesOpened;

    std::vector<std::shared_ptr<VRProduct>> releasedVRs;
    data::VRProperties<int> vrPropertiesOpened;
    std::shared_ptr<VRProduct> vrInProduction;
    std::shared_ptr<VRProduct> vrDraft;
    int vrLastProcessedDay = -1;
    float avg_vr_rating = 0;

    std::vector<std::shared_ptr<LaptopProduct>> releasedLaptops;
    data::LaptopProperties<int> laptopPropertiesOpened;
    std::shared_ptr<LaptopProduct> laptopInProduction;
    std::shared_ptr<LaptopProduct> laptopDraft;
    int laptopLastProcessedDay = -1;
    float avg_notebook_rating = 0;

    std::vector<std::shared_ptr<TelevisionProduct>> releasedTelevisions;
    data::TelevisionProperties<int> televisionPropertiesOpened;
    int televisionDesignVersion = TelevisionDesignVersion;
    TelevisionColorUnlocks televisionColorsOpened;
    std::shared_ptr<TelevisionProduct> televisionInProduction;
    int televisionLastProcessedDay = -1;

    std::vector<std::shared_ptr<SmartWatchProduct>> releasedSmartWatches;
    data::SmartWatchProperties<int> smartWatchPropertiesOpened;
    SmartWatchColorUnlocks smartWatchColorsOpened;
    std::shared_ptr<SmartWatchProduct> smartWatchInProduction;
    int smartWatchLastProcessedDay = -1;

    std::vector<std::shared_ptr<HeadphonesProduct>> releasedHeadphones;
    data::HeadphonesProperties<int> headphonesPropertiesOpened;
    bool headphonesWirelessOpened = false;
    std::shared_ptr<HeadphonesProduct> headphonesInProduction;
    int headphonesBalanceVersion = 0;
    int headphonesLastProcessedDay = -1;
};

} // namespace corvane::logic
