// A carousel of texts with a previous and a next arrow.
#pragma once

#include "UI/Widgets/Parameter.h"

namespace corvane::ui {

class TextParameter : public DesignParameter {
public:
    TextParameter();

    /// -1 shows the blocked look and raises nothing.
    void SetCurrent(int index) override;
    /// Opens the first `count` values and goes back to the first. `MaxCurrent()` is then `count` - 1.
    void SetMaxCurrent(int count) override;
    /// Caps the next arrow, and lowers an index above `limit` to it. A carousel starts with no cap.
    void SetLimit(int limit) override;
    void LoadValues(std::vector<std::string> values) override;

    void Swipe(int direction);
    void SetBlocking(bool blocking);

    Button& previous = Add<Button>("previous");
    Text& text = Add<Text>("value");
    Button& next = Add<Button>("next");
    Node& blocked = AddHidden("blocked");
    /// Shown when the next value exists but has not been opened yet.
    Node& nextLocked = AddHidden("nextLocked");

private:
    void RefreshNextArrow();

    std::vector<std::string> values_;
};

/// For carousels whose values may be text keys, which end in "_key".
namespace ParameterValueLocalization {

std::vector<std::string> Resolve(std::vector<std::string> values);
/// Loads the values in the selected language, keeping the carousel's index and opened range.
void Reload(TextParameter& arrow, std::vector<std::string> values);

} // namespace ParameterValueLocalization

} // namespace corvane::ui
