// The game screen's column of sales cards, one for each product on sale.
#pragma once

#include "Logic/Dynamic/ProductSalesProperties.h"
#include "UI/Stages/Game/Sales/ProductSales.h"

#include <map>

namespace corvane::logic {
class ProductBase;
struct ProductHistory;
} // namespace corvane::logic

namespace corvane::ui {

/// A smartphone's card is fed day by day and saved as an entry. Any other card mirrors its product's record.
class SalesCards : public Node {
public:
    using Entries = std::vector<logic::ProductSalesProperties>;

    /// Drops every card and restores those of the company's own list, which it edits from now on.
    void SetupGame(Entries& entries);

    // A smartphone is known by its index in the released list.
    void StartSales(const std::string& productName, int index);
    /// `income`, `sold` and `soldPercent` are the totals so far.
    void AddDayInSaleObject(int copies, int index, float income, float sold, int soldPercent);
    void AddWeekInSaleObject(int index);
    void DeleteSales(int index);
    void SaveSales() { SaveSalesEvent(*entries_); }

    /// Gives a card to each of a family's released products that is on sale, and to no other.
    template <class Family>
    void RefreshSales(const std::vector<std::shared_ptr<typename Family::Product>>& products) {
        std::vector<Record> records;
        records.reserve(products.size());
        for (const auto& product : products)
            records.push_back({*product, *product});
        RefreshFamily(Family::Key, records);
    }

    Event<const Entries&> SaveSalesEvent;

private:
    struct Record {
        const logic::ProductBase& product;
        const logic::ProductHistory& history;
    };
    using FamilyCards = std::map<const logic::ProductBase*, ProductSales*>;

    void AddPhoneCard(const logic::ProductSalesProperties& entry);
    logic::ProductSalesProperties* FindEntry(int index);
    void RefreshFamily(std::string_view family, const std::vector<Record>& records);

    Entries noCompany_;
    Entries* entries_ = &noCompany_;
    std::map<int, Ref<ProductSales>> sales_;
    std::map<std::string_view, FamilyCards> familySales_;
};

} // namespace corvane::ui
