/*
 * Writes money and research points into two texts that it adds to a screen, passing the fractional
 * research through ToLong first.
 */
#include "UI/Widgets/BalanceTexts.h"

#include "Engine/Numbers.h"
#include "Services/Functions.h"

namespace corvane::ui {

BalanceTexts::BalanceTexts(Node& screen)
    : moneyText_(screen.Add<Text>("money")), enhanceText_(screen.Add<Text>("research")) {}

void BalanceTexts::Show(std::int64_t money, float research) {
    moneyText_.Set(Functions::CutIntValue(money));
    enhanceText_.Set(Functions::CutIntValue(ToLong(research)));
}

} // namespace corvane::ui
