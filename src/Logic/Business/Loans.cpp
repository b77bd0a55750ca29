/*
 * Prices bank loans and takes them through their monthly and daily steps. MakeOffer fixes the
 * total with interest and the instalment; SettleMonth then moves instalments out of CurrentSumma,
 * and what the money does not cover goes into CurrentArrear, where penalties make it grow. Debt is
 * the sum of both.
 */
#include "Logic/Business/Loans.h"

#include "Engine/Numbers.h"
#include "Engine/Random.h"

#include <algorithm>

namespace corvane::logic::loans {

namespace {

constexpr std::int64_t Million = 1'000'000;
constexpr int MinPeriod = 120;
constexpr int MaxPeriod = 365;
constexpr float MinRate = 7.3f;
constexpr float MaxRate = 25;
constexpr int DaysInInstalment = 30;
constexpr int DaysInMonth = 28;
constexpr float MonthlyPenalty = 0.15f;
constexpr float DailyPenalty = 0.025f;

std::int64_t Grown(std::int64_t amount, float fraction) {
    return SaturatingAdd(amount, ToLong(fraction * float(amount)));
}

std::int64_t WithInterest(const Loan& loan) {
    return Grown(loan.CreditSumma, loan.CurrentRate / 100);
}

} // namespace

void OfferTable::ScaleTo(std::int64_t money) {
    // The amounts are 2, 4, 6, 8, 10 and 12 times the money.
    for (std::size_t index = 0; index < moreMillion_.size(); ++index)
        moreMillion_[index] = SaturatingMultiply(money, 2 * std::int64_t(index + 1));
}

const Amounts& OfferTable::For(std::int64_t money) {
    if (money < Million)
        return BelowMillion;
    // A table already scaled to a positive sum is returned as it is, even if the money has changed
    // since.
    if (moreMillion_.front() <= 0)
        ScaleTo(money);
    return moreMillion_;
}

Loan DrawOffer(std::int64_t amount) {
    const int days = Rng().Range(MinPeriod, MaxPeriod);
    // Going through hundredths leaves two decimals: 12.3456 becomes 12.35.
    return MakeOffer(amount, days, Round(Rng().Range(MinRate, MaxRate) * 100) / 100);
}

Loan MakeOffer(std::int64_t amount, int days, float rate) {
    Loan loan;
    loan.CurrentPeriodInDay = loan.CreditPeriodInDay = days;
    loan.CurrentRate = rate;
    loan.CreditSumma = amount;
    loan.CurrentSumma = WithInterest(loan);
    loan.SummaPerMonth = CalculationOfPaymentPerMonth(loan);
    return loan;
}

std::int64_t CalculationOfPaymentPerMonth(const Loan& loan) {
    if (loan.CreditPeriodInDay <= 0)
        return 0;
    return SaturatingMultiply(WithInterest(loan) / loan.CreditPeriodInDay, DaysInInstalment);
}

std::int64_t Debt(const Loan& loan) {
    return SaturatingAdd(loan.CurrentSumma, loan.CurrentArrear);
}

Payment SettleMonth(Loan& loan, std::int64_t money) {
    const std::int64_t instalment = std::min(loan.CurrentSumma, loan.SummaPerMonth);
    // The penalty falls on the old arrear only. An arrear of 1,000 and an instalment of 5,000 make
    // about 6,150 due; 4,000 in money leaves 2,150 as the new arrear.
    const std::int64_t due = SaturatingAdd(Grown(loan.CurrentArrear, MonthlyPenalty), instalment);
    const bool inFull = money >= due;
    const std::int64_t paid = inFull ? due : std::max<std::int64_t>(money, 0);
    loan.CurrentArrear = due - paid;
    // The whole instalment leaves the sum even if unpaid, because the unpaid part is now in the
    // arrear and Debt would count it twice.
    loan.CurrentSumma = SaturatingSubtract(loan.CurrentSumma, instalment);
    // Raising the term to 28 first keeps it from going negative: 20 days left become 0.
    loan.CurrentPeriodInDay = std::max(loan.CurrentPeriodInDay, DaysInMonth) - DaysInMonth;
    return {paid, inFull};
}

void AddDailyPenalty(Loan& loan) {
    if (loan.CurrentPeriodInDay <= 0 && loan.CurrentSumma >= 1)
        loan.CurrentArrear = Grown(loan.CurrentArrear, DailyPenalty);
}

bool IsOver(const Loan& loan) {
    return loan.CurrentPeriodInDay <= 0 && loan.CurrentSumma <= 0;
}

} // namespace corvane::logic::loans
