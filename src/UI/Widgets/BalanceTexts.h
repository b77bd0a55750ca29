// The money and research points in a screen's header. Unlike the game screen's counters, they show a debt.
#pragma once

#include "Engine/Widgets.h"

#include <cstdint>

namespace corvane::ui {

class BalanceTexts {
public:
    /// Adds the texts "money" and "research" to the screen.
    explicit BalanceTexts(Node& screen);

    void Show(std::int64_t money, float research);

private:
    Text& moneyText_;
    Text& enhanceText_;
};

} // namespace corvane::ui
