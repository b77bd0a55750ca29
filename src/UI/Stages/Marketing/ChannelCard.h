// An advertising channel as the three marketing pages show it.
#pragma once

#include "UI/Widgets/PurchaseParameterButton.h"

namespace corvane::logic {
struct AdvertisementType;
}

namespace corvane::ui {

/// A sales and a followers boost, both written in percent.
class BoostTexts : public Node {
public:
    void Show(float salesBoost, float followersBoost);

    Text& sales = Add<Text>("sales");
    Text& followers = Add<Text>("followers");
};

/// A channel's picture and name, and what it brings at present.
class ChannelCard : public Node {
public:
    static Sprite Picture(int index);

    void Show(const logic::AdvertisementType& type, int index);

    Image& picture = Add<Image>("picture");
    Text& name = Add<Text>("name");
    BoostTexts& boosts = Add<BoostTexts>("boosts");
    /// Shown while an analysis strengthens the channel.
    Node& analysed = AddHidden("analysed");
};

/// On the campaign page it is chosen for the next launch.
class CampaignChannel : public ChannelCard {
public:
    Button& button = Add<Button>("button");
    Text& price = Add<Text>("price");
    Node& lockIcon = Add<Node>("LockIcon");
    Node& checkIcon = AddHidden("CheckIcon");
};

/// On the advertising page it is studied.
class StudyChannel : public ChannelCard {
public:
    PurchaseParameterButton& buy = Add<PurchaseParameterButton>("buy");
    Node& studied = AddHidden("studied");
};

} // namespace corvane::ui
