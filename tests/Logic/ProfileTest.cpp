/*
 * Checks the parts of a company's profile on their own: offices, smartphone snapshots,
 * notifications, opened options and an old JSON key. Most objects are built by hand and changed
 * through one method, and the resulting order or content is compared. Only the new company needs
 * the data tables.
 */
#include "Engine/Json.h"
#include "Logic/Dynamic/NewCompany.h"
#include "support/DataWorld.h"

#include <gmock/gmock.h>

namespace corvane::logic {
namespace {

using testing::ElementsAre;

TEST(ProfileTest, MissingOfficesAreAppendedAndSavedOnesKept) {
    Offices offices{.OfficesList = {{.Level = 3, .CostForRent = 1}}};
    // The saved office keeps its place and its rent, and the missing levels follow in rising
    // order, so level 1 ends up second, paid and selected as by default.
    offices.EnsureDefaults();
    std::vector<int> levels;
    for (const Office& office : offices.OfficesList)
        levels.push_back(office.Level);
    EXPECT_THAT(levels, ElementsAre(3, 1, 2, 4, 5, 6, 7, 8));
    EXPECT_EQ(offices.OfficesList[0].CostForRent, 1);
    EXPECT_TRUE(offices.OfficesList[1].Paid && offices.OfficesList[1].Selected);
}

TEST(ProfileTest, SnapshotsAreFoundByTheirReleasedIndex) {
    const auto snapshot = [](int index, const char* name) {
        return SmartphonePrototypeStruct{{.productName = name, .indexInReleasedProduct = index}};
    };
    Profile profile;
    profile.SmartphonePrototypeStructs = {snapshot(4, "a"), snapshot(0, "b")};
    profile.ChangeSmartphonePrototypeStruct(snapshot(0, "changed"));
    // No snapshot has index 1, so neither this change nor the removal after it may do anything.
    // The vector does have a position 1 at that time, which would be hit if the number were taken
    // as a position.
    profile.ChangeSmartphonePrototypeStruct(snapshot(1, "stranger"));
    profile.RemoveSmartphonePrototypeStruct(1);
    profile.RemoveSmartphonePrototypeStruct(4);
    EXPECT_THAT(profile.SmartphonePrototypeStructs,
                ElementsAre(testing::Field(&ProductFigures::productName, "changed")));
}

TEST(ProfileTest, DeletingACardRemovesOnlyTheFirstEqualOne) {
    const NotificationStruct card{.textTitle = "News"};
    // An empty description is not equal to one that was never set, so this card must survive
    // although its title is the same.
    const NotificationStruct other{.textTitle = "News", .description = ""};
    Notifications list{{other, card, card}};
    list.DeleteNotificationStruct(card);
    EXPECT_THAT(list.notificationStructs, ElementsAre(other, card));
}

TEST(ProfileTest, ANewCompanyHasTheFirstOptionOfEachGroupAndTheFreeItems) {
    const test::DataWorld world;
    const auto company = NewCompany(1, "Ada", 0, "Acme", 0);
    Products& products = company->products;
    EXPECT_EQ(products.switchLayoutScreenResolutionOpened(), 2);
    EXPECT_EQ(products.switchOpSystemTypeOpened(), 1);
    // Comparing addresses proves that the name and number lead to the field itself, so that
    // writing through the result changes the company.
    EXPECT_EQ(&products.SwitchOpened("packageMaterial", 2), &products.switchPackageMaterialLeatherOpened);
    EXPECT_THROW(products.SwitchOpened("packageStyle", 3), std::out_of_range);
}

TEST(ProfileTest, HeadphonesStillReadTheirOldBatteryKey) {
    auto levels = json::FromText<data::HeadphonesProperties<int>>(R"({"batteryType":2})");
    EXPECT_EQ(levels.energyEfficiency, 2);
    EXPECT_THAT(json::ToText(levels), Not(testing::HasSubstr("batteryType")));
}

} // namespace
} // namespace corvane::logic
