// One thing that research can open: a parameter's next level, a feature, an option or a colour.
#pragma once

#include "UI/Widgets/PurchaseParameterButton.h"

#include <span>

namespace corvane::ui {

struct ParameterInfo;

/// It only shows what its page tells it. Captions are text keys, which the scene translates, or texts that
/// are the same in every language.
class ImprovementRow : public Node {
public:
    /// `values` name the levels of a row that is bought level by level, and must outlive it.
    explicit ImprovementRow(const ParameterInfo& info, std::span<const std::string> values = {});

    /// `opened` of `max` levels; 0 or 1 of 1 for what is bought once.
    void ShowLevel(int opened, int max);
    void SetIcon(std::string name) { icon_.Set(std::move(name)); }
    /// Names the row that has to be bought before this one.
    void Follow(const ImprovementRow& previous) { prerequisite_.Set(previous.caption_.Value()); }

    /// From 0 to 1.
    float Progress() const { return progress_.Value(); }
    bool CanBeBought() const { return purchase.button.Interactable() && !lockObject.ActiveSelf(); }

    PurchaseParameterButton& purchase = Add<PurchaseParameterButton>("buy");
    /// Lies over the purchase and takes its taps while an earlier row is still to be bought.
    Button& lockObject = AddHidden<Button>("lock");
    /// A further line under the caption.
    Text& note = AddHidden<Text>("note");

private:
    std::span<const std::string> values_;
    Text& caption_ = Add<Text>("caption");
    /// The icon's name. A colour's row has that colour here.
    Text& icon_ = Add<Text>("icon");
    Text& prerequisite_ = Add<Text>("prerequisite");
    Bar& progress_ = Add<Bar>("progress");
    Node& levels_ = Add("levels");
    Text& level_ = levels_.Add<Text>("opened");
    /// What the next purchase opens or, at the maximum, the best value.
    Text& value_ = levels_.Add<Text>("value");
};

} // namespace corvane::ui
