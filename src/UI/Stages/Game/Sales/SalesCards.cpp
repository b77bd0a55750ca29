/*
 * Keeps two kinds of cards. A phone's card goes with an `Entry` in the list behind `entries_`:
 * `StartSales` makes both, and the day and week calls change the entry, then the card, and save.
 * Other families have no entry; `RefreshFamily` matches their cards to the records it is given.
 * `SetupGame` comes first for a company, since it points `entries_` at that company's list.
 */
#include "UI/Stages/Game/Sales/SalesCards.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Logic/CorvaneLogic.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvane::ui {

namespace {

using Entry = logic::ProductSalesProperties;

/// A load keeps the cards of the three latest phones, unless they have all but sold out.
void DropStaleEntries(SalesCards::Entries& entries) {
    // The search below would return the end of an empty list, which must not be read.
    if (entries.empty())
        return;
    // With indexes 3, 5 and 6 the limit is 4, so 3 goes. Of the rest, one sold to 94 percent stays
    // and one at 95 goes.
    const std::int64_t latest = std::ranges::max_element(entries, {}, &Entry::index)->index;
    std::erase_if(entries,
                  [&](const Entry& entry) { return entry.index < latest - 2 || entry.soldPercent > 94; });
}

/// About the length of a day, so that the bars keep moving.
float GrowthSeconds() {
    const auto* logic = logic::CorvaneLogic::handler;
    return logic && logic->gameTime.CheckBoostStatus() ? 0.5f : 1;
}

} // namespace

void SalesCards::SetupGame(Entries& entries) {
    DestroyChildren();
    sales_.clear();
    // These are plain pointers to cards just destroyed; kept, they would be written to by the next
    // `RefreshFamily`.
    familySales_.clear();
    entries_ = &entries;
    DropStaleEntries(entries);
    Log::Info(fmt::format("[SALES] SetupGame: sales in profile = {}", entries.size()));
    for (int position = 0; const Entry& entry : entries) {
        AddPhoneCard(entry);
        Log::Info(fmt::format("[SALES] [{}] name={} index={} soldFlag={}", position++, entry.name,
                              entry.index, entry.sold));
    }
}

void SalesCards::StartSales(const std::string& productName, int index) {
    Entry& entry = entries_->emplace_back();
    entry.name = productName;
    entry.index = index;
    AddPhoneCard(entry);
    SaveSales();
}

void SalesCards::AddDayInSaleObject(int copies, int index, float income, float sold, int soldPercent) {
    if (Entry* entry = FindEntry(index)) {
        auto& weeks = entry->countCopiesInWeek;
        // A new phone has no week yet, and `back()` needs one.
        if (weeks.empty())
            weeks.push_back(0);
        // Added as `double`, where the sum of two ints can't overflow.
        weeks.back() = ToInt(double(weeks.back()) + copies);
        entry->income = income;
        entry->sold = sold;
        entry->soldPercent = soldPercent;
        // For an index without a card this lookup leaves an empty `Ref` in the map, which is why
        // `DeleteSales` tests the mapped value too.
        if (const auto card = sales_[index])
            card->AddDay(ToLong(income), ToInt(sold), soldPercent, weeks, GrowthSeconds());
    }
    SaveSales();
}

void SalesCards::AddWeekInSaleObject(int index) {
    if (Entry* entry = FindEntry(index)) {
        entry->countCopiesInWeek.push_back(0);
        if (const auto card = sales_[index])
            card->AddWeek();
    }
    SaveSales();
}

void SalesCards::DeleteSales(int index) {
    // Out of the map at once, so no later call reaches a card that is only lingering.
    if (const auto card = sales_.extract(index); card && card.mapped())
        card.mapped()->Delete();
    if (std::erase_if(*entries_, [index](const Entry& entry) { return entry.index == index; }) > 0)
        SaveSales();
}

void SalesCards::AddPhoneCard(const Entry& entry) {
    ProductSales& card = Add<ProductSales>(fmt::format("smartphone{}", entry.index));
    card.UpdateSnapshot(entry.name, ToLong(entry.income), ToInt(entry.sold), entry.soldPercent,
                        entry.countCopiesInWeek);
    sales_[entry.index] = card;
}

// The pointer leads into the list and holds only until an entry is added or removed.
Entry* SalesCards::FindEntry(int index) {
    const auto entry = std::ranges::find(*entries_, index, &Entry::index);
    return entry == entries_->end() ? nullptr : &*entry;
}

void SalesCards::RefreshFamily(std::string_view family, const std::vector<Record>& records) {
    // The map keeps a view of the name and no copy, so the key's characters must outlive it.
    FamilyCards& cards = familySales_[family];
    // All old cards start unclaimed. If A and B had cards and now B and C are on sale, B takes its
    // card back, C gets a new one and A's is destroyed below. Products are matched by address, not
    // by name.
    FamilyCards unclaimed = std::exchange(cards, {});
    for (const auto& [product, history] : records) {
        if (history.phase != logic::ProductPhase::Sales)
            continue;
        const auto kept = unclaimed.extract(&product);
        ProductSales* card = cards[&product] =
            kept ? kept.mapped()
                 : &Add<ProductSales>(fmt::format("{}{}", family, product.indexInReleasedProduct));
        card->UpdateSnapshot(product.productName, history.salesRevenue, product.soldCopies,
                             ToInt(product.soldPercent), history.weeklySales);
    }
    for (const auto& [product, card] : unclaimed)
        card->Destroy();
}

} // namespace corvane::ui
