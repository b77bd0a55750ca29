/*
 * Loads the portrait and logo lists and gives out names and icons. The constructor finds the
 * pictures, then `Init` publishes the object and its table reader through static pointers and
 * fills `humans`. Name lookups go through the static reader, so `Init` must come before them. The
 * language is read at each lookup, so a change affects the next name.
 */
#include "Data/CorvaneData.h"

#include "Engine/IResources.h"
#include "Engine/Random.h"
#include "Services/LocalizationManager.h"

namespace corvane::data {

namespace {

/// The pictures whose paths start with `prefix`, in the order of their numbers.
std::vector<Sprite> ListSprites(const std::string& prefix) {
    // Listing takes the folder alone, so `portraits/male-` lists `pictures/portraits` and the loop
    // filters by the full prefix. The root is cut from the stored paths.
    const std::string root = "pictures/";
    std::vector<Sprite> sprites;
    for (const std::string& path : Resources().List(root + prefix.substr(0, prefix.find('/'))))
        if (path.starts_with(root + prefix))
            sprites.push_back(path.substr(root.size()));
    // An empty list counts as broken content, and the error names the first picture expected.
    if (sprites.empty())
        throw ContentError(root + prefix + "00.svg", "the file is missing");
    return sprites;
}

// A missing table, row or column gives an empty name.
std::string NameAt(const std::string& table, int row) {
    return CorvaneData::csvReader->GetValueFromCsv(table, LocalizationManager::SelectedLanguage(), row)
        .value_or("");
}

// Row 0 is the header, so the draw starts at 1. With 200 names the call is `Range(1, 201)`.
int RandomRow(const std::string& table) {
    return Rng().Range(1,
                       CorvaneData::csvReader->GetMaxRow(table, LocalizationManager::SelectedLanguage()) + 1);
}

} // namespace

std::string CorvaneData::HumanData::GetFirstName(int index) const {
    return NameAt(firstNames, index);
}

std::string CorvaneData::HumanData::GetSecondName(int index) const {
    return NameAt(secondNames, index);
}

std::string CorvaneData::HumanData::GetRandomNickname() const {
    // Drawing the first name in its own statement fixes the order of the two random draws, which a
    // single `+` expression would leave open.
    const std::string first = GetFirstName(RandomRow(firstNames));
    return first + ' ' + GetSecondName(RandomRow(secondNames));
}

CorvaneData::CorvaneData()
    : malesIcons(ListSprites("portraits/male-")), femalesIcons(ListSprites("portraits/female-")),
      companyIcons(ListSprites("logos/logo-")) {}

CorvaneData::~CorvaneData() {
    // Another object may have been published since, and its pointers must survive the end of this
    // one.
    if (handler == this) {
        handler = nullptr;
        csvReader = nullptr;
    }
}

void CorvaneData::Init() {
    handler = this;
    csvReader = &reader_;
    // The icons are copied, so later changes to the lists do not reach `humans`.
    humans["male"] = {DataCSVReader::contentNameMalePath, DataCSVReader::contentSurnameMalePath, malesIcons};
    humans["female"] = {DataCSVReader::contentNameFemalePath, DataCSVReader::contentSurnameFemalePath,
                        femalesIcons};
}

void CorvaneData::ChangeLanguage(int value) {
    LocalizationManager::SetLanguage(value);
}

std::vector<Sprite> CorvaneData::playerIcons() const {
    std::vector<Sprite> all = malesIcons;
    all.insert(all.end(), femalesIcons.begin(), femalesIcons.end());
    return all;
}

const Sprite& CorvaneData::GetIcon(std::string_view sex, int index) const {
    // With 10 men, male index 12 is the woman at 2. A negative index becomes a huge position, and
    // `at` throws.
    const auto position = std::size_t(index);
    if (sex != "male")
        return femalesIcons.at(position);
    return position < malesIcons.size() ? malesIcons[position]
                                        : femalesIcons.at(position - malesIcons.size());
}

// For "male" this counts only the men, although `GetIcon` accepts higher indexes.
int CorvaneData::GetIconsCount(std::string_view sex) const {
    return int((sex == "male" ? malesIcons : femalesIcons).size());
}

std::string CorvaneData::GetRandomSex() {
    return Rng().Range(0, 2) == 1 ? "female" : "male";
}

} // namespace corvane::data
