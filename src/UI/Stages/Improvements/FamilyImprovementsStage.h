// The research of headphones, smart watches, televisions, laptops or VR headsets: levels, options and
// colours.
#pragma once

#include "UI/Stages/Improvements/ImprovementBranch.h"

namespace corvane::logic {
class CorvaneLogic;
struct HeadphonesFamily;
struct SmartWatchFamily;
struct TelevisionFamily;
struct LaptopFamily;
struct VRFamily;
} // namespace corvane::logic

namespace corvane::ui {

struct FamilyCaption;
struct FamilyCategory;
class ProgressBarProperties;

/// What one row sells.
struct FamilyImprovementBinding {
    ImprovementRow* row = nullptr;
    /// Empty for a colour.
    std::string_view parameterName = {};
    /// 0 sells the parameter's next level, whichever it is; n sells exactly level n.
    int screenLevel = 0;
    /// A `SmartWatchPart` or a `TelevisionPart`.
    int part = 0;
    int color = 0;

    bool IsColor() const { return parameterName.empty(); }
};

/// The family's upkeep decides every purchase. Until it is bound to a company the stage does nothing.
template <class Family>
class FamilyImprovementsStage : public ImprovementBranch {
public:
    using Binding = FamilyImprovementBinding;

    FamilyImprovementsStage();

    void Bind(logic::CorvaneLogic& owner) { logic_ = &owner; }
    virtual void Refresh();
    void Purchase(const Binding& binding);
    void Pay(std::int64_t money, float research);

    std::vector<Binding> bindings;
    /// Raised after the payment.
    Event<> ImprovementPurchased;

protected:
    void OnEnable() override { Refresh(); }
    bool HasCompany() const;

    logic::CorvaneLogic* logic_ = nullptr;

private:
    void AddCategory(const FamilyCategory& category);
    void AddLevel(ImprovementPage& page, const FamilyCaption& parameter);
    void AddOptions(ImprovementPage& page, const FamilyCaption& parameter);
    void AddColors(ImprovementPage& page);
    void AddBinding(const Binding& binding);
    bool TryBuy(const Binding& binding);
};

using HeadphonesImprovementsStage = FamilyImprovementsStage<logic::HeadphonesFamily>;
using SmartWatchImprovementsStage = FamilyImprovementsStage<logic::SmartWatchFamily>;
using LaptopImprovementsStage = FamilyImprovementsStage<logic::LaptopFamily>;
using VRImprovementsStage = FamilyImprovementsStage<logic::VRFamily>;

/// Its two bars rate the best television that the company can design now.
class TelevisionImprovementsStage : public FamilyImprovementsStage<logic::TelevisionFamily> {
public:
    TelevisionImprovementsStage();

    void Refresh() override;

    ProgressBarProperties& qualityBar;
    ProgressBarProperties& gamingPerformanceBar;
};

} // namespace corvane::ui
