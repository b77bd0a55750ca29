// The saved form of the five families' products.
#include "Logic/Dynamic/Products/FamilyProduct.h"

#include "Engine/Json.h"

namespace corvane::logic {

void ProductHistory::DescribeProgress(json::Fields& fields) {
    JSON_FIELDS(fields, phase, productionDaysPassed, researchGranted, productionPaid, salesRevenue,
                weeklySales, salesLastWeek, releaseInfoShown);
}

// Separate from DescribeProgress because laptops and VR headsets list their review grades between
// the two calls. Merging the two would change the order of their fields.
void ProductHistory::DescribeConfiguration(json::Fields& fields) {
    JSON_FIELDS(fields, configurationDesignPoints, configurationTechnologyPoints);
}

// Lists no ownOS, unlike the other four families, because headphones never run the company's own
// system.
void HeadphonesProduct::Describe(json::Fields& fields) {
    DescribeProgress(fields);
    DescribeConfiguration(fields);
    Product::Describe(fields);
}

// The laptop's own choices and figures come first, then its history, and the fields shared with
// the other products last. The base call closes the list in all five families, so a new laptop
// field belongs above it.
void LaptopProduct::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, purpose, performance, diagonalScale);
    DescribeProgress(fields);
    JSON_FIELDS(fields, reviewGrades);
    DescribeConfiguration(fields);
    JSON_FIELDS(fields, ownOS);
    Product::Describe(fields);
}

void SmartWatchProduct::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, colors);
    DescribeProgress(fields);
    DescribeConfiguration(fields);
    JSON_FIELDS(fields, ownOS);
    Product::Describe(fields);
}

void TelevisionProduct::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, colors, quality, gamingPerformance);
    DescribeProgress(fields);
    DescribeConfiguration(fields);
    JSON_FIELDS(fields, ownOS);
    Product::Describe(fields);
}

void VRProduct::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, performance);
    DescribeProgress(fields);
    JSON_FIELDS(fields, reviewGrades);
    DescribeConfiguration(fields);
    JSON_FIELDS(fields, ownOS);
    Product::Describe(fields);
}

} // namespace corvane::logic
