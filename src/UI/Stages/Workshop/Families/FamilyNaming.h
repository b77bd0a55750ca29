// The naming page of a family, with a card for each of its released models and for the one in production.
#pragma once

#include "Services/LocalizedText.h"
#include "UI/Stages/Devices/FamilyDevicePrefab.h"
#include "UI/Stages/Workshop/Pages/NamingStage.h"

namespace corvane::ui {

template <class Family>
class FamilyNaming : public NamingStage {
public:
    using Product = typename Family::Product;
    using Products = std::vector<std::shared_ptr<Product>>;

    /// "Laptop #3" for the third laptop, in every language.
    static std::string DefaultName();

    /// Confirms the typed name as it stands, or the default name if nothing (or, but on headphones, only
    /// blanks) was typed.
    void SaveName();
    void SetName(const std::string& name);
    /// `pending` may be null. The cards are made anew only if they no longer match.
    void RefreshDevices(const Products& products, const std::shared_ptr<Product>& pending);

    /// Shows the default name while the field is empty.
    Text& placeholder = Add<Text>("placeholder");

    /// For each new card of a model that is or was on sale.
    Event<Button&, std::shared_ptr<Product>> ButtonForUpdateEvent;

protected:
    void OnEnable() override;

private:
    using Card = FamilyDevicePrefab<Family>;

    bool CardsMatch(const Products& products, bool hasPending) const;
    void CreateDevicePrefab(const std::shared_ptr<Product>& product);

    const Products* displayedProducts_ = nullptr;
    std::vector<Card*> cards_;
};

using HeadphonesNaming = FamilyNaming<logic::HeadphonesFamily>;
using SmartWatchNaming = FamilyNaming<logic::SmartWatchFamily>;
using TelevisionNaming = FamilyNaming<logic::TelevisionFamily>;
using LaptopNaming = FamilyNaming<logic::LaptopFamily>;
using VRNaming = FamilyNaming<logic::VRFamily>;

} // namespace corvane::ui
