// The rules of bank loans: what is offered, and how a loan is paid back.
#pragma once

#include "Logic/Dynamic/Finance.h"

#include <array>

namespace corvane::logic::loans {

using Amounts = std::array<std::int64_t, 6>;

/// The amounts that the banks offer. They grow with the company's money.
class OfferTable {
public:
    void ScaleTo(std::int64_t money);
    /// A table that was scaled to no money or to a debt is scaled anew.
    const Amounts& For(std::int64_t money);

private:
    static constexpr Amounts BelowMillion{1'000'000, 1'600'000, 2'500'000, 4'000'000, 6'300'000, 10'000'000};
    Amounts moreMillion_{};
};

struct Payment {
    std::int64_t paid = 0;
    bool inFull = false;
};

/// An offer with a random term and rate.
Loan DrawOffer(std::int64_t amount);
Loan MakeOffer(std::int64_t amount, int days, float rate);
/// Thirty days' worth, though a month has 28: the last instalment is smaller.
std::int64_t CalculationOfPaymentPerMonth(const Loan& loan);
/// What it takes to pay the loan off.
std::int64_t Debt(const Loan& loan);

/// Takes what is due from `money`. What that does not cover becomes the arrear.
Payment SettleMonth(Loan& loan, std::int64_t money);
/// The arrear grows daily once the term has run out with something left to repay.
void AddDailyPenalty(Loan& loan);
/// An arrear that is still open ends with its loan.
bool IsOver(const Loan& loan);

} // namespace corvane::logic::loans
