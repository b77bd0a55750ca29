/*
 * Hands a contract offer, and the board with its offers and day count, to the JSON code for the
 * save.
 */
#include "Logic/Dynamic/Contracts.h"

#include "Engine/Json.h"

namespace corvane::logic {

void Contract::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, DesignPoints, TechnologyPoints, BugsPoints, MaxDesign, MaxTechnology, Text, Payment,
                Enhance, Fine, Duration, IsAccept);
}

void Contracts::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, contracts, PastDays);
}

} // namespace corvane::logic
