// The part of a family's creation screen that knows no product: its pages, readouts and popups.
#pragma once

#include "UI/Stages/Workshop/Pages/CreationStage.h"
#include "UI/Stages/Workshop/Pages/ParameterPage.h"
#include "UI/Stages/Workshop/Pages/ProductionPage.h"
#include "UI/Widgets/ProgressBarProperties.h"
#include "UI/Widgets/Warning.h"

#include <map>

namespace corvane::data {
enum class Family;
}

namespace corvane::ui {

/// A figure that follows the design, such as the frame rate.
class Readout : public Node {
public:
    explicit Readout(std::string captionKey)
        : caption(Add<LocalizedText>("caption", std::move(captionKey))) {}

    /// `fill` runs from 0 to 1.
    void Show(std::string text, float fill);

    LocalizedText& caption;
    Text& value = Add<Text>("value");
    ProgressBarProperties& bar = Add<ProgressBarProperties>("bar");
};

class FamilyPages : public CreationStage {
    // Filled while `production` is initialised.
    std::map<std::string, DesignParameter*, std::less<>> controls_;

public:
    FamilyPages(data::Family family, data::ParameterList parameters);

    void SetupButtons() override;
    /// The design pages come first and the production page last.
    void ShowCategory(int page) { ShowPage(page); }
    void ShowInfo() { info.Activity(true); }
    void HideInfo() { info.Activity(false); }
    /// Runs `discard` if the player agrees to lose the design.
    void AskToDiscard(std::function<void()> discard);

    /// The control of a parameter, of a painted part or of the own OS. Throws `std::logic_error` if the
    /// pages have none.
    DesignParameter& Control(std::string_view name) const;

    /// Holds the 3D model, which only the first page shows.
    Node& modelAreal = Add("modelArea");
    /// Stands for the design on the other pages and in the help.
    Image& picture = Add<Image>("picture");
    /// Tells the player that the model can be turned.
    Node& arrow = Add("arrow");
    /// Its children are `Readout`s.
    Node& readouts = Add("readouts");
    Button& infoButton = Add<Button>("help");
    Warning& info = Add<Warning>("info");
    Warning& warning = Add<Warning>("warning");
    ProductionPage& production;

protected:
    void LateUpdate() override { RefreshModelVisibility(); }

private:
    ProductionPage& AddPages(data::Family family, data::ParameterList parameters);
    void RefreshModelVisibility();

    std::function<void()> discard_;
};

} // namespace corvane::ui
