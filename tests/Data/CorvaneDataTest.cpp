/*
 * Tests the game's data as it is read from CSV and JSON text and again when Validate compares the
 * loaded costs. Tests that need other text put it in resources->overrides under the file's path
 * before the read, while the validation test edits the loaded numbers in place. The last test
 * walks the flat parameter list of a properties object on its own.
 */
#include "Services/LocalizationManager.h"
#include "support/DataWorld.h"

#include <gmock/gmock.h>
#include <set>

namespace corvane::data {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct CorvaneDataTest : testing::Test, test::DataWorld {};

TEST_F(CorvaneDataTest, TheFoundersPortraitsRunOnFromTheMenIntoTheWomen) {
    const int men = data.GetIconsCount("male");
    EXPECT_GE(men, 16);
    EXPECT_GE(data.companyIcons.size(), 20u);
    EXPECT_EQ(data.GetIcon("male", 3), "portraits/male-03.svg");
    // The women's numbers start again at 0, so with 16 men the overall index 18 means number 2 of
    // the women.
    EXPECT_EQ(data.PlayerIcon(men + 2), "portraits/female-02.svg");
    EXPECT_EQ(data.playerIcons().at(men + 2), data.GetIcon("anything else", 2));
    EXPECT_THROW(data.GetIcon("male", -1), std::out_of_range);
}

TEST_F(CorvaneDataTest, NamesComeFromEveryRowButTheHeader) {
    resources->overrides["CSV/contentNameMale.csv"] = "en\nAl\nBo\n";
    resources->overrides["CSV/contentSurnameMale.csv"] = "en\nCox\nDay\n";
    std::set<std::string> drawn;
    // Two first names and two surnames give four pairs, and with even odds 60 draws miss one in
    // less than one run in a million.
    for (int draw = 0; draw < 60; ++draw)
        drawn.insert(data.humans["male"].GetRandomNickname());
    EXPECT_THAT(drawn, testing::ElementsAre("Al Cox", "Al Day", "Bo Cox", "Bo Day"));
}

TEST_F(CorvaneDataTest, EveryLanguageHasThirtyNamesOfEachKind) {
    // GetMaxRow gives the index of the last filled row and the header is row 0, so 30 means thirty
    // names below it.
    for (const auto& [sex, human] : data.humans)
        for (const std::string& table : {human.firstNames, human.secondNames})
            for (int language = 0; language < LocalizationManager::TotalLanguages; ++language)
                EXPECT_GE(data.csvReader->GetMaxRow(table, language), 30) << table << ' ' << language;
}

TEST_F(CorvaneDataTest, ABrokenBalanceFileStopsTheStartAndNamesTheCulprit) {
    const struct {
        std::string file, after, from, to, message;
    } cases[] = {
        {"smartphone", "\"designMaterial\"", "\"design\": [1, ", "\"design\": [",
         "Smartphone.designMaterial: inconsistent array lengths"},
        {"smartphone", "\"opSystemWellness\"", "\"technology\": [", "\"technology\": [-",
         "Smartphone.opSystemWellness: invalid value -"},
        {"smartphone", "\"layoutCaseWidth\"", "\"money\": [0", "\"money\": [3e9",
         "Smartphone.layoutCaseWidth: invalid value"},
        {"smartphone", "\"designColorBlack\"", "\"opened\": 1", "\"opened\": 2",
         "Smartphone.designColorBlack: invalid maxValue/opened/control"},
        {"smartphone", "", "\"packageStyle\"", "\"packageStile\"", "no parameter named packageStile"},
        {"laptop", "\"ram\"", "\"labels\"", "\"lables\"", "ram: labels is missing"},
        {"laptop", "\"ram\"", "\"opened\": ", "\"opened\": -", "Laptop.ram: invalid max/opened"},
        {"vr", "\"bodyType\"", "\"opened\": 1", "\"opened\": 2", "VR baseline must unlock only ARGlasses"},
        {"smartwatch", "\"colors\"", "\"money\": [", "\"money\": [1, ",
         "SmartWatch colors: expected nine costs"},
        {"hr", "\"autoRefresh\"", "\"research\": [", "\"research\": [1, ",
         "HR.autoRefresh: inconsistent array lengths"},
    };
    for (const auto& c : cases) {
        const std::string path = "balance/" + c.file + ".json";
        std::string text = resources->Require(path);
        // Replaces the first `from` found behind `after`, so equal text in an earlier parameter
        // stays intact. If a file no longer holds the text, find gives npos and replace throws, so
        // a stale case fails instead of testing an unchanged file.
        resources->overrides[path] = text.replace(text.find(c.from, text.find(c.after)), c.from.size(), c.to);
        EXPECT_THAT([] { Balance(); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(path), HasSubstr(c.message))));
        // Otherwise the next case would start from text that is already broken, and the first
        // fault could hide the second.
        resources->overrides.clear();
    }
}

// All three faults exist at once, yet each Validate call must report the one in its own family.
TEST_F(CorvaneDataTest, UpgradesMustCostSomethingAndUnitCostsMatchThePoints) {
    data.headphonesImprove.enhanceCosts.audioBass[2] = 0;
    data.laptopImprove.moneyCosts.touchscreen[0] = 0;
    data.television.baseCosts.ram[1] += 0.01f;
    const std::pair<Family, const char*> cases[] = {
        {Family::Headphones, "Headphones.audioBass[2]: regular upgrade must cost money and research"},
        {Family::Laptop, "Laptop.touchscreen[0]: upgrades must cost money and EP"},
        {Family::Television, "Television.ram[1]: inconsistent production cost"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { data.Validate(c.first); }, ThrowsMessage<std::logic_error>(HasSubstr(c.second)));
}

TEST(PropertiesTest, TheSmartphonesFlatListReachesEveryFieldOnce) {
    SmartphoneProperties<int> levels;
    // Adding instead of assigning exposes a field that is reached twice, as it would hold the sum
    // of two positions. The field at index 45 holds 46, and the nested opSystemProperties go on
    // from 47.
    for (const Parameter& parameter : levels.Parameters())
        levels[parameter] += parameter.index + 1;
    EXPECT_EQ(levels.opSystemType, 46);
    EXPECT_EQ(levels.opSystemProperties.ComposeLevels().front(), 47);
    EXPECT_EQ(levels["opSystemEncryption"], 66);
    EXPECT_EQ(levels.othersProcessorType, 67);
    EXPECT_EQ(levels.packageColorChrome, 108);
    EXPECT_EQ(levels[OpSystemProperties<int>::Parameters()["opSystemAppsPlay"]], 48);
    EXPECT_THROW(levels["OpSystemType"], std::out_of_range);
}

} // namespace
} // namespace corvane::data
