// Holds the texts in content/ against each other, and against the code and the scene that name them.
#include "Data/DataCSVCache.h"
#include "Services/LocalizationManager.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
using Names = std::set<std::string>;

// The position in this list is also the position of a language's text in each row. The first is
// the English that the others are compared with.
constexpr auto& Codes = LocalizationManager::LanguageCodes;

/// What stands between each `open` and the next `close`.
Texts Enclosed(std::string_view text, std::string_view open, char close) {
    Texts pieces;
    for (std::size_t start = text.find(open); start != text.npos; start = text.find(open, start)) {
        start += open.size();
        // Without a closing character the piece runs to the end of the text; `start` then lies
        // past the end, and the next search finds nothing. "{a} of {b}" gives "a" and "b".
        const std::size_t end = std::min(text.find(close, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// A set, because a translation may name its placeholders in another order or repeat one.
Names Placeholders(std::string_view text) {
    const Texts found = Enclosed(text, "{", '}');
    return {found.begin(), found.end()};
}

/// Every string literal in the code, the scene and the balance tables.
Names Literals() {
    // `canonical` resolves symbolic links before `parent_path` steps up, so a linked content
    // folder still leads to the tree that holds the sources.
    const fs::path root = fs::canonical(platform::ShareFolder() + "/content").parent_path();
    Names literals;
    for (const char* folder : {"src", "scene", "content/balance"})
        for (const fs::path& path : fs::recursive_directory_iterator(root / folder)) {
            std::ifstream file(path);
            // The recursive walk also yields directories, which the file check skips. Quotes are
            // paired within one line, so a literal has to open and close on the same line to be
            // found whole.
            for (std::string line; fs::is_regular_file(path) && std::getline(file, line);)
                for (std::string& literal : Enclosed(line, "\"", '"'))
                    literals.insert(std::move(literal));
        }
    return literals;
}

/// An abbreviation stays as it is everywhere, and a short term may in the languages that use Latin letters.
bool MayStayEnglish(const std::string& english, std::string_view language) {
    static const Names brands{"Wi-Fi", "Bluetooth", "Ethernet", "eARC", "eSIM + LTE"};
    if (brands.contains(english) ||
        std::ranges::none_of(english, [](char c) { return c >= 'a' && c <= 'z'; }))
        return true;
    // Fewer than two spaces means at most two words: "Smart Watch" may stay in German, but not in
    // Russian.
    const bool latin = language != "ru" && language != "zh" && language != "ja" && language != "ko";
    return latin && std::ranges::count(english, ' ') < 2;
}

void ExpectTranslated(const std::string& where, const Texts& texts) {
    // Checked first and fatally, since the loop uses the same index for `texts` and `Codes`.
    ASSERT_EQ(texts.size(), Codes.size()) << where;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(where + " in " + std::string(Codes[i]));
        EXPECT_NE(texts[i], "");
        // A placeholder missing from a translation, or misspelt in it, would never be filled in.
        EXPECT_EQ(Placeholders(texts[i]), Placeholders(texts[0]));
        EXPECT_FALSE(i > 0 && texts[i] == texts[0] && !MayStayEnglish(texts[0], Codes[i])) << "is English";
    }
}

struct TextsTest : testing::Test, test::TestWorld {
    const LocalizationManager::KeyTable keys = LocalizationManager::LoadLocalization();
    data::DataCSVCache tables;

    // Reads columns until the table has no more. An empty result means that the row does not
    // exist, which is how the loops below find the end of a table.
    Texts Row(const std::string& table, int row) {
        Texts cells;
        while (const auto cell = tables.GetValueFromCsv(table, int(cells.size()), row))
            cells.push_back(*cell);
        return cells;
    }

    /// Whether it starts as the keys of some area do, or ends as those of the balance tables.
    bool LooksLikeKey(const std::string& literal) const {
        // "menu_play" has the area "menu_". Without an underscore `find` returns `npos`, adding 1
        // wraps to 0, and the empty area is turned down below.
        const std::string area = literal.substr(0, literal.find('_') + 1);
        if (area.size() < 2 || area == literal || literal.find_first_of(" ./") != literal.npos)
            return false;
        // The keys are sorted, so if any begins with the area, the first one not less than it
        // does.
        const auto next = keys.lower_bound(area);
        return literal.ends_with("_key") || (next != keys.end() && next->first.starts_with(area));
    }
};

TEST_F(TextsTest, EveryKeyIsTranslated) {
    for (const auto& [key, texts] : keys)
        ExpectTranslated(key, texts);
}

TEST_F(TextsTest, NoKeyIsDefinedTwice) {
    Names seen;
    for (const std::string& path : resources->List("text"))
        for (const std::string& key : Enclosed(resources->Require(path), "<Key Name=\"", '"'))
            EXPECT_TRUE(seen.insert(key).second) << key << " again in " << path;
    // Equal sizes show that the loader kept as many keys as the files define.
    EXPECT_EQ(seen.size(), keys.size());
}

// Works in both directions: a key that no literal names is unused, and a literal that looks like a
// key must have a text or be listed here.
TEST_F(TextsTest, TheGameNamesEveryKeyAndNoOther) {
    // Icons, and a preference, that only look like keys.
    const Names others{
        "family_restroom",     "phone_in_talk", "settings_ethernet", "settings_input_antenna",
        "settings_input_hdmi", "rate_app_done", "vpn_key",           "settings_input_component"};
    const Names literals = Literals();
    for (const auto& [key, texts] : keys)
        EXPECT_TRUE(literals.contains(key)) << key << " is unused";
    for (const std::string& literal : literals)
        EXPECT_FALSE(LooksLikeKey(literal) && !keys.contains(literal) && !others.contains(literal))
            << literal << " has no text";
}

TEST_F(TextsTest, EveryCellOfEveryTableIsTranslated) {
    const Texts paths = resources->List("CSV");
    // Adding or removing a table means changing this number, so one that goes missing is noticed.
    EXPECT_EQ(paths.size(), 68u);
    for (const fs::path path : paths) {
        const std::string table = path.stem();
        // Row 0 is not checked. If `row` is still 1 after the loop, not a single row was read.
        int row = 1;
        for (Texts cells; !(cells = Row(table, row)).empty(); ++row)
            ExpectTranslated(table + " row " + std::to_string(row), cells);
        EXPECT_GT(row, 1) << table << " is empty";
    }
}

// Four reviewers may give one grade, and each draws from the whole table: with six sentences an echo is rare.
TEST_F(TextsTest, EveryGradeOfEveryDeviceHasSixDifferentReviewsInEachLanguage) {
    for (const char* device : {"Smartphone", "Headphones", "Laptop", "SmartWatch", "Television", "VR"})
        for (int grade = 1; grade <= 10; ++grade) {
            // Gives names such as "reviewsOnLaptop7", sixty tables in all.
            const std::string table = std::string("reviewsOn") + device + std::to_string(grade);
            // One set for each language: repeated sentences collapse, so its size is the number of
            // different reviews. Two English sentences translated alike would count as one in that
            // language.
            std::vector<Names> lines(Codes.size());
            int row = 1;
            for (Texts cells; !(cells = Row(table, row)).empty(); ++row)
                for (std::size_t language = 0; language < cells.size() && language < lines.size(); ++language)
                    lines[language].insert(cells[language]);
            for (std::size_t language = 0; language < Codes.size(); ++language)
                EXPECT_GE(lines[language].size(), 6u) << table << " in " << Codes[language];
        }
}

} // namespace
} // namespace corvane
