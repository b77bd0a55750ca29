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

    /// "Laptop #3" for the third laptop, in the selected language.
    static std::string DefaultName();

    /// Confirms the typed name as it stands, or the default name if nothing was typed.
    void SaveName();
    void SetName(const std::string& name);

    /// Shows the default name while the field is empty.
    Text& placeholder = Add<Text>("placeholder");

    /// For each new card of a model that is or was on sale.
    Event<Button&, std::shared_ptr<Product>> ButtonForUpdateEvent;

protected:
    void OnEnable() override;
};

} // namespace corvane::ui
