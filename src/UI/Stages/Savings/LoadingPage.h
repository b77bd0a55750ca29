// The list of save slots, each of them empty or a card of its company.
#pragma once

#include "Services/LocalizedText.h"
#include "UI/StageBase.h"
#include "UI/Widgets/Warning.h"

#include <cstdint>

namespace corvane::logic {
class Profile;
}

namespace corvane::ui {

/// The card of a saved company.
class Filled : public Node {
public:
    void Setup(const std::string& companyName, const Sprite& companyIcon, int month, int year,
               std::int64_t money, float followers, float enhancePoints);

    Text& textCompanyName = Add<Text>("name");
    Image& imageCompanyIcon = Add<Image>("logo");
    Text& textMonth = Add<Text>("month");
    Text& textYear = Add<Text>("year");
    Text& textMoneyValue = Add<Text>("money");
    Text& textFollowersValue = Add<Text>("followers");
    Text& textEnhancePointsValue = Add<Text>("research");
    Button& resume = Add<Button>("continue");
    Button& remove = Add<Button>("delete");
};

class SlotCard : public Node {
public:
    Button& empty = Add<Button>("empty");
    /// Shown on an empty card whose file is there but cannot be read.
    Node& unreadable = AddHidden("unreadable");
    Filled& filled = AddHidden<Filled>("filled");
};

class LoadingPage : public StageBase {
public:
    static constexpr int SlotCount = 3;

    LoadingPage();

    SlotCard& Slot(int index) { return *slots_.at(std::size_t(index)); }
    void SetupProfile(bool exist, int index, const logic::Profile* profile,
                      const std::vector<Sprite>& companyIcons);
    void ShowUnreadable(int index) { Slot(index).unreadable.SetActive(true); }
    void AskToDelete(int index);

    Warning& warning = Add<Warning>("deletion");
    Button& confirmDeletion = warning.AddCloseButton("confirm");

private:
    LocalizedText& question_ = warning.Add<LocalizedText>("question");
    std::vector<SlotCard*> slots_;
};

} // namespace corvane::ui
