/*
 * Opens the free smartphone items and lists the company's state for saving, family by family.
 * Released devices, unlocks and devices in production go through the same list, so a new member is
 * not kept between sessions until it is added there.
 */
#include "Logic/Dynamic/Products/Products.h"

#include "Engine/Json.h"

namespace corvane::logic {

// Seven items are levels in the opened table and the eighth is a separate switch. These are plain
// assignments, so calling this again changes nothing further.
void Products::OpenFreeSmartphoneItems() {
    for (const char* toggle :
         {"camerasPrimaryTelephoto", "designColorEmerald", "layoutScreenIslands", "othersOwnDevs7GInternet",
          "packageColorChrome", "opSystemCarPlay", "opSystemEncryption"})
        smartphonePropertiesOpened[toggle] = 1;
    switchLayoutScreenResolution10kOpened = true;
}

void Products::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, releasedSmartphones, smartphonePropertiesOpened, osPropertiesOpened, releasedLaptops);
    JSON_FIELDS(fields, releasedVRs, vrPropertiesOpened, vrInProduction, vrDraft, vrLastProcessedDay,
                avg_vr_rating);
    JSON_FIELDS(fields, laptopPropertiesOpened, laptopInProduction, laptopDraft, laptopLastProcessedDay,
                avg_notebook_rating);
    JSON_FIELDS(fields, releasedTelevisions, televisionPropertiesOpened, televisionDesignVersion,
                televisionColorsOpened, televisionInProduction, televisionLastProcessedDay);
    JSON_FIELDS(fields, releasedSmartWatches, smartWatchPropertiesOpened, smartWatchColorsOpened,
                smartWatchInProduction, smartWatchLastProcessedDay);
    JSON_FIELDS(fields, releasedHeadphones, headphonesPropertiesOpened, headphonesWirelessOpened,
                headphonesInProduction, headphonesBalanceVersion, headphonesLastProcessedDay);
    // The qualified name is needed: this class's Describe hides the inherited one, and an
    // unqualified call would recurse without end.
    SmartphoneSwitches::Describe(fields);
}

} // namespace corvane::logic
