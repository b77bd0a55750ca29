// Groups of options of which exactly one is chosen. The options are children named "0", "1" and so on.
#pragma once

#include "Services/LocalizedText.h"
#include "UI/Widgets/Parameter.h"

namespace corvane::ui {

class Option : public Button {
public:
    /// A locked option shows a lock and cannot be pressed.
    void Block(bool blocked);

    LocalizedText& caption = Add<LocalizedText>("caption");
    Node& blocking = AddHidden("blocking");
};

/// Which options are locked is up to the screen, through `Part(i).Block`.
class SwitchParameters : public DesignParameter {
public:
    /// A caption is a text key, or a text that is the same in every language.
    explicit SwitchParameters(const std::vector<std::string>& captions);

    void SetCurrent(int index) override;
    /// Goes back to the first option.
    void SetMaxCurrent(int count) override;
    void Click(int number) { SetCurrent(number); }

    Option& Part(int index) { return *parts_.at(std::size_t(index)); }
    int Count() const { return int(parts_.size()); }

private:
    std::vector<Option*> parts_;
};

/// A group whose first `MaxCurrent()` options are open, and at least one.
class OpenedChoice : public SwitchParameters {
public:
    explicit OpenedChoice(const std::vector<std::string>& captions);

    /// An index that is not open selects the nearest that is.
    void SetCurrent(int index) override;
    /// Keeps the selection if it stays open.
    void SetMaxCurrent(int count) override;
};

using SmartWatchChoice = OpenedChoice;
using TelevisionChoice = OpenedChoice;

} // namespace corvane::ui
