// The HR page of the workers screen, which sells more candidates, better ones and a list that renews itself.
#pragma once

#include "UI/Widgets/PurchaseParameterButton.h"

#include <array>

namespace corvane::data {
enum class HrUpgrade;
}

namespace corvane::logic {
class CorvaneLogic;
class Profile;
} // namespace corvane::logic

namespace corvane::ui {

class HrStage : public Node {
public:
    struct Row : Node {
        explicit Row(data::HrUpgrade sold) : upgrade(sold) {}

        const data::HrUpgrade upgrade;
        Text& value = Add<Text>("value");
        Bar& bar = Add<Bar>("bar");
        PurchaseParameterButton& purchase = Add<PurchaseParameterButton>("buy");
    };

    HrStage();

    /// Once for a scene. From then on the page follows the company's levels and currencies.
    void Bind(logic::CorvaneLogic& owner);
    void Refresh();
    /// Saves the company if the purchase went through.
    void Buy(data::HrUpgrade upgrade);

    /// What the upgrade does at the company's level.
    static std::string ValueText(const logic::Profile& profile, data::HrUpgrade upgrade);

protected:
    void OnEnable() override;
    void OnDisable() override { languageChange_.Cancel(); }

private:
    Row& AddRow(std::string name, data::HrUpgrade upgrade);
    void RefreshRow(Row& row) const;

    std::array<Row*, 3> rows_;
    logic::CorvaneLogic* logic_ = nullptr;
    Subscription languageChange_;
};

} // namespace corvane::ui
