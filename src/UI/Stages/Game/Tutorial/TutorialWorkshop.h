// The tutorial's small workshop: a ready-made first phone that the player only looks at, names and pays for.
#pragma once

#include "Logic/Dynamic/Products/SmartphoneProduct.h"
#include "UI/Widgets/TextInput.h"

namespace corvane::ui {

class ModelSmartphoneProperties;

class TutorialWorkshop : public Node {
public:
    TutorialWorkshop();

    /// The batch takes three fifths of the money.
    void PresetPhone(const Sprite& companyIcon, std::int64_t money);
    /// An empty field names the phone as the company's first.
    void SaveName();
    std::int64_t BatchPrice() const;

    void ActivateLayoutButton() { SelectTab(layoutButton); }
    void ActivateProductionButton() { SelectTab(productionButton); }

    logic::SmartphoneProduct smartphoneProduct;

    Button& layoutButton = Add<Button>("layout");
    Button& productionButton = Add<Button>("production");
    TextInput& inputProductName = Add<TextInput>("name");
    Button& start = Add<Button>("start");

private:
    void SelectTab(const Button& tab);
    void ShowFigures();

    ModelSmartphoneProperties& smartphoneProperties_;
    Text& designText_ = Add<Text>("design");
    Text& technologyText_ = Add<Text>("technology");
    Text& costText_ = Add<Text>("cost");
    Text& priceText_ = Add<Text>("price");
    Text& copiesText_ = Add<Text>("copies");
    Text& outlayText_ = Add<Text>("outlay");
};

} // namespace corvane::ui
