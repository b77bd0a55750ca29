/*
 * Lists the fields that make up the company's own operating system in JSON.
 */
#include "Logic/Dynamic/OSProduct.h"

#include "Engine/Json.h"

namespace corvane::logic {

void OSProduct::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, osName, productionOutlay, buildDays, passedDays, accruedDesignPoints,
                accruedTechnologyPoints, designPoints, technologyPoints);
    // Given the same fields object, so the features join this record.
    features.Describe(fields);
    JSON_FIELDS(fields, indexInReleasedProduct, savedTechnologyPoints);
}

} // namespace corvane::logic
