/*
 * Lists the fields of the marketing records for the JSON code. Marketing holds lists of the other
 * types, so their Describe methods cover its elements. The same methods serve reading and writing,
 * and Marketing asks which of the two is under way for its two analysis flags.
 */
#include "Logic/Dynamic/Marketing.h"

#include "Engine/Json.h"

namespace corvane::logic {

void AdvertisementType::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, typeName, analysisText, boostRating, boostFollowers, boostSales, usagePricePerDay,
                analysisDone, moneyForImprove, enhanceForImprove, isImprove);
}

void AnalysisPrefabStruct::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, Year, FirstType, SecondType, ThirdType);
}

void Advertisement::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, Days, CostPerDay, Coefficient, ActiveButtonsIndex);
}

void MaxDayUpgradeLevel::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, levelDays, maxDays, costUpgradeInMoney, costUpgradeInEnhance);
}

void MaxBudgetUpgradeLevel::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, levelBudget, maxBudgetCoefficient, costUpgradeInMoney, costUpgradeInEnhance);
}

void Marketing::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, AdvertisementTypes, presentationDaysLeft, presentationSalesBoost,
                presentationFollowersBoost, presentationRankingBoost, CanAnalyze, CanShowAds, AnalysisPrefabs,
                CountMonthsAfterAnalysis, ActiveButtonsIndexList, ActiveAdvertisements, MaxDayLevels,
                MaxBudgetLevels, CurrentMaxDayLevel, CurrentMaxBudgetLevel);
    // While reading, the key has to be listed whatever the flag holds: a new object starts with
    // false, and a saved true would otherwise be skipped.
    if (analysisRunning || !fields.Writing())
        JSON_FIELDS(fields, analysisRunning);
    if (analysisRenewed || !fields.Writing())
        JSON_FIELDS(fields, analysisRenewed);
}

} // namespace corvane::logic
