// A company's advertising channels, campaigns, market analyses and presentation promotion.
#pragma once

#include "Engine/JsonFwd.h"

#include <string>
#include <vector>

namespace corvane::logic {

/// An advertising channel.
struct AdvertisementType {
    void Describe(json::Fields& fields);
    /// Its name in the selected language.
    std::string DisplayName() const;

    std::string typeName;
    /// Its name in the language in which the company was founded.
    std::string analysisText;
    float boostRating = 0;
    float boostFollowers = 0;
    float boostSales = 0;
    int usagePricePerDay = 0;
    /// Picked by the latest analysis, which strengthens it.
    bool analysisDone = false;
    int moneyForImprove = 0;
    float enhanceForImprove = 0;
    /// Unlocked.
    bool isImprove = false;
};

/// The three channels that one year's analysis picked.
struct AnalysisPrefabStruct {
    void Describe(json::Fields& fields);

    int Year = 0;
    std::string FirstType;
    std::string SecondType;
    std::string ThirdType;
};

/// A running campaign.
struct Advertisement {
    void Describe(json::Fields& fields);

    /// Days left.
    int Days = 0;
    int CostPerDay = 0;
    float Coefficient = 0;
    /// Its channels.
    std::vector<int> ActiveButtonsIndex;
};

struct MaxDayUpgradeLevel {
    void Describe(json::Fields& fields);

    int levelDays = 0;
    int maxDays = 0;
    int costUpgradeInMoney = 0;
    float costUpgradeInEnhance = 0;
};

struct MaxBudgetUpgradeLevel {
    void Describe(json::Fields& fields);

    int levelBudget = 0;
    int maxBudgetCoefficient = 0;
    int costUpgradeInMoney = 0;
    float costUpgradeInEnhance = 0;
};

struct Marketing {
    /// With the twelve channels, named in the selected language, and both upgrade tables.
    static Marketing CreateDefault();
    void Describe(json::Fields& fields);

    std::vector<AdvertisementType> AdvertisementTypes;
    int presentationDaysLeft = 0;
    float presentationSalesBoost = 0;
    float presentationFollowersBoost = 0;
    float presentationRankingBoost = 0;
    bool CanAnalyze = false;
    /// An analysis was started and has no result yet. The key is written only meanwhile.
    bool analysisRunning = false;
    /// The marks expired while an analysis ran, so the next is allowed once it ends. Written only meanwhile.
    bool analysisRenewed = false;
    /// Set at each year's end and saved. Nothing depends on it.
    bool CanShowAds = false;
    std::vector<AnalysisPrefabStruct> AnalysisPrefabs;
    int CountMonthsAfterAnalysis = 0;
    /// The channels switched on for the next campaign.
    std::vector<int> ActiveButtonsIndexList;
    std::vector<Advertisement> ActiveAdvertisements;
    std::vector<MaxDayUpgradeLevel> MaxDayLevels;
    std::vector<MaxBudgetUpgradeLevel> MaxBudgetLevels;
    /// Rows of the two lists above, counted from 1.
    int CurrentMaxDayLevel = 1;
    int CurrentMaxBudgetLevel = 1;
};

} // namespace corvane::logic
