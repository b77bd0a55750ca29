/*
 * Checks saving and loading from the text in a slot to the repaired company in memory. The fixture
 * holds the files in memory, so a test can write any text into a slot, load it, and inspect the
 * files and the log afterwards. A loaded company is either complete, with values fitted to the
 * tables, or absent; a file that could not be read is moved to a numbered name before a new save
 * takes its place. The last test runs the television migration on a parsed document, with no slot
 * involved.
 */
#include "Logic/Savings.h"

#include "Engine/Json.h"
#include "Logic/Dynamic/NewCompany.h"
#include "Logic/Saves/TelevisionMigration.h"
#include "support/DataWorld.h"
#include "support/RichCompany.h"

#include <gmock/gmock.h>

namespace corvane::logic {
namespace {

struct SavingsTest : testing::Test, test::DataWorld {
    // Asking for a slot that has no file creates an empty one, so tests of a missing file must not
    // call this first.
    std::string& Slot(int index) { return files->contents[Savings::FileName(index)]; }

    std::shared_ptr<Profile> Load(int index) {
        std::shared_ptr<Profile> loaded;
        const int result = Savings::LoadGame(index, loaded);
        // The code and the pointer must agree: 0 with a company, -1 without one. An empty slot
        // gives -1 as well, and only the log tells it from a damaged file.
        EXPECT_EQ(result, loaded ? 0 : -1);
        return loaded;
    }

    std::string TextWith(const std::string& from, const std::string& to) {
        std::string text = json::ToText(company);
        // Replaces the first occurrence. If the text is not found, replace throws, so a renamed
        // key cannot leave a case undamaged without notice.
        return text.replace(text.find(from), from.size(), to);
    }

    std::shared_ptr<Profile> company = test::RichCompany({.devices = 12, .workers = 3, .busy = true});
};

TEST_F(SavingsTest, EveryKindOfRecordSurvivesByteForByte) {
    company->companyName = "Ünï \"東京\" \\";
    // This number fits in 64 bits but not exactly in a double, so it would change if it passed
    // through floating point on the way.
    company->moneyPoints = 9'223'372'000'000'000'000 - 1;
    company->team.HireWorker(5);
    ASSERT_EQ(Savings::SaveGame(0, *company), 0);
    const std::string first = Slot(0);
    const auto loaded = Load(0);
    ASSERT_TRUE(loaded) << log.back();
    ASSERT_EQ(Savings::SaveGame(0, *loaded), 0);
    EXPECT_TRUE(Slot(0) == first);
    // Equal texts alone would not notice a value that the first save had already changed.
    EXPECT_EQ(loaded->moneyPoints, company->moneyPoints);
}

// The included text is the initialiser of this constant, so it has to consist of string literals
// alone.
constexpr const char* SaveKeys =
#include "Logic/SaveKeys.inc"
    ;

/// One line for each kind of object in a save: its path, then its keys in order.
void ListKeys(json::Value value, const std::string& path, std::map<std::string, std::string>& keys) {
    if (value.IsArray())
        value.ForEachItem([&](json::Value item) { ListKeys(item, path + "[]", keys); });
    // Items of one array share a path, and the first object that has members decides its keys.
    // Later ones are skipped together with all they contain, so a kind of record found only inside
    // a later item would not be listed.
    if (!value.IsObject() || keys.contains(path))
        return;
    value.ForEachMember([&](std::string_view key, json::Value member) {
        (keys[path] += ' ') += key;
        ListKeys(member, path + '.' + std::string(key), keys);
    });
}

TEST_F(SavingsTest, TheKeysAndTheirOrderNeverChange) {
    std::map<std::string, std::string> keys;
    ListKeys(json::Document(json::ToText(company)).Root(), "save", keys);
    std::string listing;
    std::map<std::string, std::string> firstPathWith;
    for (const auto& [path, names] : keys) {
        // Paths come in sorted order. When another path already had the same keys in the same
        // order, only a reference to it is written, which keeps the listing short and stable.
        const auto [first, isNew] = firstPathWith.emplace(names, path);
        listing += path + ':' + (isNew ? names : " as " + first->second) + '\n';
    }
    EXPECT_EQ(listing, SaveKeys);
}

TEST_F(SavingsTest, AnEmptySlotIsNoFailure) {
    EXPECT_FALSE(Load(2));
    Savings::DeleteGame(2);
    EXPECT_THAT(log, testing::IsEmpty());
    Savings::SaveGame(2, *company);
    Savings::DeleteGame(2);
    EXPECT_FALSE(files->Exists(Savings::FileName(2)));
}

TEST_F(SavingsTest, ADamagedFileIsReportedAndSetAsideRatherThanOverwritten) {
    const std::string whole = json::ToText(company);
    // Three groups: texts that are no company or are cut short or zeroed, brackets nested so
    // deeply that a parser recursing without limit would exhaust the stack, and sound JSON with
    // one wrong part. In the last group the old value is often moved to an unknown key, "was", so
    // that the text still parses and only the missing part can cause the refusal.
    const std::string damaged[] = {
        "",
        "null",
        "{}",
        "[]",
        whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() - 1),
        std::string(whole.size(), '\0'),
        std::string(1'000'000, '['),
        std::string(200'000, '[') + std::string(200'000, ']'),
        TextWith("\"companyIcon\":4", "\"companyIcon\":\"4\""),
        TextWith("\"player\":", "\"player\":null,\"was\":"),
        TextWith("\"products\":", "\"produce\":"),
        TextWith("\"workers\":[", "\"workers\":[null,"),
        TextWith("\"MaxDayLevels\":", "\"was\":"),
        TextWith("\"televisionDesignVersion\":2", "\"televisionDesignVersion\":[]"),
    };
    for (int number = 1; const std::string& text : damaged) {
        SCOPED_TRACE(number);
        log.clear();
        Slot(1) = text;
        EXPECT_FALSE(Load(1));
        EXPECT_TRUE(Logged("Failed to load game: "));
        EXPECT_EQ(Savings::SaveGame(1, *NewCompany(1, "Ada", 0, "Acme", 0)), 0);
        // Earlier copies stay in place, so the name counts up by one with each round, and the
        // bytes must be those of the damaged text.
        EXPECT_TRUE(files->Read("profileSave1.json.unreadable-" + std::to_string(number++)) == text);
        EXPECT_TRUE(Load(1));
    }
}

TEST_F(SavingsTest, ACompanyThatOnlyLookedMissingIsSetAsideToo) {
    // As after a read that failed just once: the slot was shown empty, and the file is sound.
    const std::string sound = Slot(1) = json::ToText(company);
    const auto founded = NewCompany(1, "Ada", 0, "Acme", 0);
    EXPECT_EQ(Savings::SaveGame(1, *founded), 0);
    // The second save replaces a file that this company itself wrote, so no second copy may
    // appear.
    EXPECT_EQ(Savings::SaveGame(1, *founded), 0);
    EXPECT_TRUE(files->Read("profileSave1.json.unreadable-1") == sound);
    EXPECT_FALSE(files->Exists("profileSave1.json.unreadable-2"));
}

TEST_F(SavingsTest, AFullDiskLeavesTheOldFiles) {
    Savings::SaveGame(0, *company);
    Slot(1) = "damaged";
    const auto before = files->contents;
    files->failing = true;
    company->moneyPoints = 1;
    EXPECT_EQ(Savings::SaveGame(0, *company), -1);
    // Slot 1 holds a damaged file that cannot be set aside now, so the save has to fail rather
    // than write over it.
    EXPECT_EQ(Savings::SaveGame(1, *company), -1);
    Savings::DeleteGame(0);
    EXPECT_TRUE(files->contents == before);
    EXPECT_TRUE(Logged("Failed to save game: No space") && Logged("Failed to delete save file: "));

    files->failing = false;
    EXPECT_EQ(Savings::SaveGame(0, *company), 0);
    EXPECT_TRUE(Slot(0).find("\"moneyPoints\":1,") != std::string::npos)
        << "the save that failed is made again";
}

TEST_F(SavingsTest, ALoadedCompanyTakesItsSlotAndIndexesThatFit) {
    company->companyIcon = 999;
    company->team.player->icon = -4;
    company->team.workers[1]->icon = company->team.workers[1]->index = 70;
    company->office.Level = 99;
    // Button indexes outside the range are removed, not moved to the nearest valid one, so only
    // the 3 remains.
    company->marketing.ActiveAdvertisements[0].ActiveButtonsIndex = {-1, 3, 12};
    // Opened values are counts and end between 1 and the table's length, here 11. A product's
    // level is an index, so the 6 given to designMaterial below becomes 5, the last one.
    company->products.smartphonePropertiesOpened.layoutCaseWidth = 500;
    company->products.smartphonePropertiesOpened.othersOwnDevs7GInternet = 0;
    company->products.releasedSmartphones[0]->properties.designMaterial = 6;
    company->lastOSPrototype.features.opSystemDesign = -1;
    company->SmartphonePrototypeStructs[0].indexInReleasedProduct = company->productSalesProperties[0].index =
        50;
    company->SetCurrentMonth(13);
    Slot(2) = json::ToText(company);

    const auto loaded = Load(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->index, 2);
    EXPECT_EQ(loaded->companyIcon, int(data.companyIcons.size()) - 1);
    EXPECT_EQ(loaded->team.player->icon, 0);
    EXPECT_EQ(loaded->team.workers[1]->icon, data.GetIconsCount(loaded->team.workers[1]->sex) - 1);
    // The saved 70 is replaced by the worker's position in the list.
    EXPECT_EQ(loaded->team.workers[1]->index, 1);
    EXPECT_EQ(loaded->office.Level, 8);
    EXPECT_EQ(loaded->marketing.ActiveAdvertisements[0].ActiveButtonsIndex, std::vector{3});
    EXPECT_EQ(loaded->products.smartphonePropertiesOpened.layoutCaseWidth, 11);
    EXPECT_EQ(loaded->products.smartphonePropertiesOpened.othersOwnDevs7GInternet, 1);
    EXPECT_EQ(loaded->products.releasedSmartphones[0]->properties.designMaterial, 5);
    EXPECT_EQ(loaded->lastOSPrototype.features.opSystemDesign, 0);
    EXPECT_EQ(loaded->products.releasedSmartphones.size(), 3u);
    // Three smartphones are released, so 50 becomes 2, the index of the last.
    EXPECT_EQ(loaded->productSalesProperties[0].index, 2);
    EXPECT_EQ(loaded->CurrentMonth(), 12);
}

TEST_F(SavingsTest, OfficesOutOfOrderAreSortedAndTheBoughtOneOfTwoIsKept) {
    // Level 9 is beyond the eight offices and is dropped. Of the two with level 2 the paid one
    // stays, known by its rent of 7, and the selection moves with it from position 3 to position 1
    // once the list is sorted.
    company->office = {.OfficesList = {{.Level = 4, .Paid = true},
                                       {.Level = 2},
                                       {.Level = 9, .Paid = true},
                                       {.Level = 2, .CostForRent = 7, .Paid = true}},
                       .Level = 2,
                       .selectedIndex = 3};
    Slot(0) = json::ToText(company);
    const auto loaded = Load(0);
    ASSERT_TRUE(loaded);
    const std::vector<Office>& offices = loaded->office.OfficesList;
    ASSERT_EQ(offices.size(), 8u);
    for (int level = 1; const Office& office : offices)
        EXPECT_EQ(office.Level, level++);
    EXPECT_EQ(offices[1].CostForRent, 7);
    EXPECT_TRUE(offices[3].Paid);
    EXPECT_EQ(loaded->office.selectedIndex, 1);
    EXPECT_TRUE(Logged("(4 2 9 2)"));

    log.clear();
    company->office = Offices::CreateDefault();
    company->office.selectedIndex = 12;
    Slot(0) = json::ToText(company);
    EXPECT_EQ(Load(0)->office.selectedIndex, 0) << "a selection outside the list takes the first office";
    EXPECT_TRUE(log.empty());
}

TEST(TelevisionMigrationTest, OldScalesBecomeStands) {
    // The same levels serve as product levels, which are indexes, and as opened values, which are
    // counts, so they convert differently: with no version, bezelWidth 3 becomes stand 2 for a
    // product but an opened count of 3. The row with version 2 must come through unchanged.
    const struct {
        std::string version, levels;
        int stand, thickness, openedStand, openedThickness;
    } cases[] = {
        {"", R"({"bezelWidth":3,"thickness":4})", 2, 2, 3, 2},
        {"", R"({"bezelWidth":5,"thickness":1})", 3, 0, 4, 1},
        {R"("televisionDesignVersion":1,)", R"({"standType":3,"thickness":2})", 3, 2, 4, 2},
        {R"("televisionDesignVersion":2,)", R"({"standType":2,"thickness":2})", 2, 2, 2, 2},
    };
    for (const auto& c : cases) {
        const std::string set = R"({"properties":)" + c.levels + "}";
        json::Document save(R"({"products":{)" + c.version + R"("televisionPropertiesOpened":)" + c.levels +
                            R"(,"televisionInProduction":)" + set + R"(,"releasedTelevisions":[)" + set +
                            "]}}");
        // The migration rewrites the parsed document, so it has to run before Read fills the
        // products from it.
        MigrateTelevisionDesign(save);
        Products products;
        json::Read(save.Root()["products"], products);
        EXPECT_EQ(products.releasedTelevisions[0]->properties.standType, c.stand) << c.levels;
        EXPECT_EQ(products.releasedTelevisions[0]->properties.thickness, c.thickness);
        EXPECT_EQ(products.televisionInProduction->properties, products.releasedTelevisions[0]->properties);
        EXPECT_EQ(products.televisionPropertiesOpened.standType, c.openedStand);
        EXPECT_EQ(products.televisionPropertiesOpened.thickness, c.openedThickness);
        EXPECT_EQ(products.televisionDesignVersion, 2);
    }
}

} // namespace
} // namespace corvane::logic
