/*
 * Fills one row and shows either a medal or a number for its place. Show does not touch the place,
 * so a reused row also needs ShowPlace or ShowEstimatedPlace, or it keeps the old one.
 */
#include "UI/Stages/Ranking/LeaderboardViewItem.h"

#include "Data/CorvaneData.h"
#include "Engine/Strings.h"
#include "Services/Functions.h"

#include <algorithm>

namespace corvane::ui {

namespace {

constexpr std::size_t LongestName = 64;
constexpr int NoMedal = -1;

std::string OneLine(const std::string& name) {
    // Decoded before the cut, so that the limit counts characters and cannot split one in the
    // middle of its bytes.
    std::u32string characters = Decode(name).substr(0, LongestName);
    std::ranges::replace_if(
        characters, [](char32_t one) { return one < ' ' || IsWhiteSpace(one); }, ' ');
    return Encode(characters);
}

} // namespace

void LeaderboardViewItem::Show(const std::optional<leaderboard::UserData>& user, std::string score, bool own,
                               bool last) {
    const std::vector<Sprite>& logos = data::CorvaneData::handler->companyIcons;
    const auto logo = std::size_t(user ? user->avatar : 0);
    // A number outside the list, or a negative one made huge by the cast, gives the first logo, so
    // the list must not be empty.
    avatar_.Set(logos[logo < logos.size() ? logo : 0]);
    textName_.Set(user ? OneLine(user->company) : "");
    textScore_.Set(std::move(score));
    own_.SetActive(own);
    last_.SetActive(last);
}

void LeaderboardViewItem::ShowPlace(int place) {
    // Place 2 gives index 1, silver; place 4 gets its number.
    SetPlace(std::to_string(place), place <= int(medals_.size()) ? place - 1 : NoMedal);
}

void LeaderboardViewItem::ShowEstimatedPlace(int place) {
    SetPlace(Functions::Grouped(place), NoMedal);
}

void LeaderboardViewItem::SetPlace(std::string text, int medal) {
    textPlace_.Set(std::move(text));
    textPlace_.SetActive(medal == NoMedal);
    medalsParent_.SetActive(medal != NoMedal);
    for (Node* one : medals_)
        one->SetActive(one->SiblingIndex() == medal);
}

} // namespace corvane::ui
