// The game's longer texts: reviews, news, names and the like, by table, language and row.
#pragma once

#include "Data/DataCSVCache.h"

namespace corvane::data {

class DataCSVReader {
public:
    // A review table's name is followed by its grade.
    static constexpr const char* reviewsPath = "reviewsOnSmartphone";
    static constexpr const char* smartWatchReviewsPath = "reviewsOnSmartWatch";
    static constexpr const char* televisionReviewsPath = "reviewsOnTelevision";
    static constexpr const char* laptopReviewsPath = "reviewsOnLaptop";
    static constexpr const char* headphonesReviewsPath = "reviewsOnHeadphones";
    static constexpr const char* contractsPath = "contentContracts";
    static constexpr const char* banksPath = "contentBanks";
    static constexpr const char* dilemmaRepairOrProductionPath = "dilemmaRepairOrProduction";
    static constexpr const char* contentEventsWithoutInfluencePath = "contentEventsWithoutInfluence";
    static constexpr const char* contentNameFemalePath = "contentNameFemale";
    static constexpr const char* contentNameMalePath = "contentNameMale";
    static constexpr const char* contentSurnameFemalePath = "contentSurnameFemale";
    static constexpr const char* contentSurnameMalePath = "contentSurnameMale";

    std::optional<std::string> GetValueFromCsv(const std::string& filePath, int column, int row) {
        return csvCache.GetValueFromCsv(filePath, column, row);
    }

    /// The data rows run from 1 to this, inclusive.
    int GetMaxRow(const std::string& filePath, int column) {
        return csvCache.GetMaxFilledRowCount(filePath, column);
    }

    DataCSVCache csvCache;
};

} // namespace corvane::data
