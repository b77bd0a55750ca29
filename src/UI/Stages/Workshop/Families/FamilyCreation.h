// The creation screen of a family. It edits the workshop's prototype in place and gates the start button.
#pragma once

#include "Logic/Dynamic/Products/Families.h"
#include "UI/Stages/Workshop/Families/FamilyPages.h"
#include "UI/Stages/Workshop/Models/ModelOf.h"
#include "UI/Stages/Workshop/OS/OwnOSCheckbox.h"

namespace corvane::logic {
class CorvaneLogic;
}

namespace corvane::ui {

template <class Traits>
class FamilyCreation : public FamilyPages {
public:
    using Family = Traits;
    using Product = typename Family::Product;

    FamilyCreation();

    /// Once, at start-up.
    virtual void Bind(logic::CorvaneLogic& owner);
    /// Brings the controls, and the design, in line with what the company has opened.
    void SetupOpenedProperties(const logic::Profile& profile);
    /// Starts again from an empty design.
    virtual void CleanPrototype();
    /// Whether the clear button leaves the player on the page. Otherwise it leads to the first.
    static constexpr bool ClearKeepsPage = false;
    /// Takes over a design, as far as it is opened, and goes to the first page.
    virtual void LoadProduct(const Product& product);

    /// Shows the money, which the start button is weighed against. Except on headphones, whose batch and
    /// start button wait for the next production update, it also renews the largest batch.
    void ChangeMoneyText(std::int64_t money);
    /// After the family's lifecycle moved on: the start button is checked anew.
    void RefreshAfterLifecycle(std::int64_t money);
    void RefreshProductionFromSliders();
    void UpdateProduction(float cost, float markup, int copies);
    void ReloadValueLabels();

    ModelOf<Product>& model = modelAreal.Add<ModelOf<Product>>("model");
    /// Null for a VR headset's `ownOS`, which follows the check box.
    typename Family::template Properties<DesignParameter*> parameters;
    /// Headphones have none.
    std::optional<OwnOSCheckbox> ownOSCheckbox;

protected:
    /// Shows what follows from the design: colours, model and readouts.
    virtual void RefreshConfiguration() { model.UpdateModel(*prototype_); }
    /// After each of the player's changes to the design or the sliders.
    virtual void OnEdited() {}
    virtual void ChooseLevel(const data::Parameter& parameter, int level);

    /// Null while no company is played.
    logic::Profile* Company() const;
    /// Runs `write`, during which the controls' events are not taken for the player's.
    void Updating(const std::function<void()>& write);
    /// Wraps a handler of the player's input.
    std::function<void(int)> WhenEdited(std::function<void(int)> change);
    /// Puts a design into the prototype, with the markup slider at `markupPosition` and the smallest batch.
    void TakeDesign(const Product& design, float markupPosition);

    Product* prototype_ = nullptr;

private:
    /// Headphones keep their batch over a change of money, and are charged the single-precision sum.
    static constexpr bool IsHeadphones = std::is_same_v<Family, logic::HeadphonesFamily>;

    void BindOwnOS();
    void ApplyOwnOS(bool chosen);
    void OpenLevels(const data::Parameter& parameter, const typename Family::Levels& opened);
    void OnSliderMoved();

    logic::CorvaneLogic* logic_ = nullptr;
    bool updating_ = false;
};

} // namespace corvane::ui
