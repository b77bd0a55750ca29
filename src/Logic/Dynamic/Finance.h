// A company's credit and shares.
#pragma once

#include "Engine/JsonFwd.h"

#include <cstdint>
#include <string>

namespace corvane::logic {

/// A bank loan, offered or running.
struct Loan {
    /// The days of the term that are still to run.
    int CurrentPeriodInDay = 0;
    int CreditPeriodInDay = 0;
    /// In percent, for the whole term.
    float CurrentRate = 0;
    /// The amount lent.
    std::int64_t CreditSumma = 0;
    /// What is still to be repaid, without the arrear.
    std::int64_t CurrentSumma = 0;
    std::int64_t SummaPerMonth = 0;
    /// Instalments that went unpaid.
    std::int64_t CurrentArrear = 0;
    std::string BankText;
};

struct Finance : Loan {
    void Describe(json::Fields& fields);

    /// Without it, the loan's values are left over from the last one.
    bool IsHaveCredit = false;
    /// The percentage of its stock that the company holds.
    int CurrentCountShares = 0;
};

} // namespace corvane::logic
