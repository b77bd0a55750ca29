/*
 * Lists the fields of one sales row for JSON, weekly copies included.
 */
#include "Logic/Dynamic/ProductSalesProperties.h"

#include "Engine/Json.h"

namespace corvane::logic {

void ProductSalesProperties::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, countCopiesInWeek, name, income, sold, soldPercent, index);
}

} // namespace corvane::logic
