// What selling and buying shares have in common: a slider that picks a percentage, and its price.
#pragma once

#include "UI/StageBase.h"

#include <cstdint>

namespace corvane::ui {

class FinancesStage;

class SharesPage : public StageBase {
public:
    explicit SharesPage(FinancesStage& screen);

    void SetPriceOfAllShares(std::int64_t value);

protected:
    /// Shows `count` percent, of which up to `maxValue` may be traded, and puts the slider back to 1.
    void ChangeValueAndTexts(int count, int maxValue);
    /// 0 when nothing may be traded.
    int ChosenCountShares() const;
    std::int64_t Price() const;

    FinancesStage& financesStage_;
    Button& button_ = Add<Button>("trade");

private:
    void ChangeSliderText();

    Slider& slider_ = Add<Slider>("slider");
    Text& countText_ = Add<Text>("count");
    Text& percentText_ = Add<Text>("percent");
    Text& priceText_ = Add<Text>("price");
    Node& noShares_ = AddHidden("none");
    std::int64_t priceOfAllShares_ = 0;
    int maxValue_ = 0;
};

} // namespace corvane::ui
