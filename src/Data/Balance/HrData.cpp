/*
 * Finds the price list of an upgrade and names the lists as JSON fields, through which `Balance`
 * reads them. `Prices` returns a reference, valid while the `HrData` lives.
 */
#include "Data/Balance/HrData.h"

#include "Engine/Json.h"

#include <stdexcept>

namespace corvane::data {

const HrUpgradePrices& HrData::Prices(HrUpgrade upgrade) const {
    switch (upgrade) {
    case HrUpgrade::CandidateCount:
        return candidateCount;
    case HrUpgrade::SpecialistQuality:
        return specialistQuality;
    case HrUpgrade::AutoRefresh:
        return autoRefresh;
    }
    throw std::out_of_range("upgrade");
}

void HrData::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, candidateCount, specialistQuality, autoRefresh);
}

} // namespace corvane::data
