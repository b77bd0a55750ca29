/*
 * Fills the card of an advertising channel with its picture, name and boosts, and writes the
 * boosts as percentages.
 */
#include "UI/Stages/Marketing/ChannelCard.h"

#include "Engine/Numbers.h"
#include "Logic/Marketing/Campaigns.h"
#include "Services/Functions.h"

namespace corvane::ui {

namespace {

constexpr int PictureCount = 12;

std::string PercentText(float percent) {
    const int whole = RoundToInt(percent);
    // Up to 9'999 the number is written out, and from 10'000 on CutIntValue formats it.
    return "+" + (whole < 10'000 ? std::to_string(whole) : Functions::CutIntValue(whole)) + "%";
}

} // namespace

void BoostTexts::Show(float salesBoost, float followersBoost) {
    // The sales boost is a fraction and the followers boost already a percentage, so 0.25 and 25
    // both read "+25%".
    sales.Set(PercentText(salesBoost * 100));
    followers.Set(PercentText(followersBoost));
}

// The pictures repeat after twelve, so index 13 shows the same one as index 1.
Sprite ChannelCard::Picture(int index) {
    return "marketing/channel-" + Functions::ToBinaryStroke(index % PictureCount) + ".svg";
}

void ChannelCard::Show(const logic::AdvertisementType& type, int index) {
    picture.Set(Picture(index));
    name.Set(type.DisplayName());
    const logic::campaigns::Boosts brought = logic::campaigns::ChannelBoosts(type);
    boosts.Show(brought.sales, brought.followers);
    analysed.SetActive(type.analysisDone);
}

} // namespace corvane::ui
