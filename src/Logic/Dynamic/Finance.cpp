/*
 * Hands the loan's inherited fields, the credit flag and the share count to the JSON code
 * together.
 */
#include "Logic/Dynamic/Finance.h"

#include "Engine/Json.h"

namespace corvane::logic {

void Finance::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, IsHaveCredit, CurrentPeriodInDay, CreditPeriodInDay, CurrentRate, CreditSumma,
                CurrentSumma, SummaPerMonth, CurrentArrear, BankText, CurrentCountShares);
}

} // namespace corvane::logic
