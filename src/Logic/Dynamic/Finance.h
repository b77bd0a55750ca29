// A company's credit and shares.
#pragma once

#include "Engine/JsonFwd.h"

#include <cstdint>
#include <string>

namespace corvane::logic {

struct Finance {
    void Describe(json::Fields& fields);

    bool IsHaveCredit = false;
    int CurrentPeriodInDay = 0;
    int CreditPeriodInDay = 0;
    float CurrentRate = 0;
    std::int64_t CreditSumma = 0;
    std::int64_t CurrentSumma = 0;
    std::int64_t SummaPerMonth = 0;
    /// Instalments that went unpaid.
    std::int64_t CurrentArrear = 0;
    std::string BankText;
    /// The percentage of its stock that the company holds.
    int CurrentCountShares = 0;
};

} // namespace corvane::logic
