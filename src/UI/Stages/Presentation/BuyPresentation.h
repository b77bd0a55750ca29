// The offer of a paid presentation, which turns money into followers.
#pragma once

#include "Engine/Widgets.h"

#include <cstdint>

namespace corvane::ui {

/// The price is fixed when the panel is shown. Every press buys again, into debt if need be.
class BuyPresentation : public Node {
public:
    BuyPresentation();

    Text& price5PercentText = Add<Text>("price");
    Text& fansGainText = Add<Text>("followers");
    Button& buyButton = Add<Button>("buy");

protected:
    void OnEnable() override;

private:
    void Recalculate();
    void RefreshStaticTexts();
    void Buy();

    std::int64_t price5_ = 0;
    int fansGain_ = 0;
};

} // namespace corvane::ui
