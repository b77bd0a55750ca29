/*
 * Plays companies from founding to deletion, mostly through the taps a player makes, and looks at
 * the slot's file to see what was kept. A visit begins with Found or Play, changes the company and
 * ends by logging out, quitting or restarting; Continue opens the slot again. The live company,
 * the text on screen and a copy loaded with Savings::LoadGame are held against each other, so a
 * change that reached only one of them shows up. Some tests reach into files->contents to clear,
 * tear or drop a save.
 */
#include "Engine/ISecrets.h"
#include "Engine/Json.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"
#include "UI/CorvaneUI.h"
#include "UI/Stages/Savings/SavingsStage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

struct CompanyLife : testing::Test, GameWorld {
    // Needs the slots on screen and a company in slot 0. The first tap only raises the question;
    // the file goes on the second.
    void DeleteFirstSlot() {
        Tap("saving/slots/0/filled/delete");
        Tap("saving/slots/deletion/confirm");
    }

    const std::string file = logic::Savings::FileName(0);
};

TEST_F(CompanyLife, ANewCompanyIsOnDiskAtOnceWithItsFreeItems) {
    Found(1, "Nimbus");
    EXPECT_EQ(TextAt("game/currencies/money"), "50M");
    // Month and year are read as one text, "01" followed by "2010".
    EXPECT_EQ(TextAt("game/calendar/month") + TextAt("game/calendar/year"), "012010");

    std::shared_ptr<logic::Profile> saved;
    ASSERT_EQ(logic::Savings::LoadGame(1, saved), 0);
    EXPECT_EQ(saved->companyName, "Nimbus");
    EXPECT_TRUE(saved->products.headphonesWirelessOpened);
    EXPECT_EQ(saved->products.smartphonePropertiesOpened["opSystemEncryption"], 1);
    // Of each chain of options only the first is open, and the highest resolution, which nothing sells.
    for (const data::Parameter& chain : saved->products.smartphonePropertiesOpened.Parameters()) {
        if (!chain.IsChoice())
            continue;
        // The resolution chain counts two: its first option and the 10k one checked below.
        EXPECT_EQ(saved->products.OpenedOptions(chain.name), chain.name == "layoutScreenResolution" ? 2 : 1)
            << chain.name;
    }
    EXPECT_TRUE(saved->products.switchLayoutScreenResolution10kOpened);
    // The company was founded in slot 1, so slot 0 must have stayed without a file.
    EXPECT_FALSE(files->Exists(file));
}

TEST_F(CompanyLife, ContinuingOpensTheFreeItemsAndEndsTheTeamBonus) {
    // The save is changed before the game loads it: free items are closed in it and the team bonus
    // is raised. A buff of 1 afterwards means no bonus.
    Play("company.json", [](logic::Profile& old) {
        old.products.headphonesWirelessOpened = old.products.switchLayoutScreenResolution10kOpened = false;
        old.products.smartphonePropertiesOpened["layoutScreenIslands"] = 0;
        old.team.IncreaseBuff();
    });
    EXPECT_TRUE(Company().products.headphonesWirelessOpened);
    EXPECT_TRUE(Company().products.switchLayoutScreenResolution10kOpened);
    EXPECT_EQ(Company().products.smartphonePropertiesOpened["layoutScreenIslands"], 1);
    EXPECT_EQ(Company().team.teamParametersBuff, 1);
}

TEST_F(CompanyLife, BlankAndForbiddenNamesAreReplaced) {
    // The list is read loosely: split at commas and line ends, trimmed, and compared without
    // regard to case, in Cyrillic too. Its empty entries must be dropped, since an empty word is
    // found in every name and would censor " Rot ten" as well. Parts of a name count, so
    // "SoROTTENly" and "Неплохо" are caught, while the blank inside "Rot ten" lets it through.
    resources->overrides["text/BlacklistWords.txt"] = " , ,\r\n rotten ,, ПЛОХ\n";
    const std::pair<std::string, std::string> cases[]{{"   ", "Company name"},
                                                      {"SoROTTENly", "Censored"},
                                                      {"Неплохо", "Censored"},
                                                      {" Rot ten", " Rot ten"}};
    for (const auto& [typed, kept] : cases) {
        // Slot 0 must be empty again before the next name can be founded in it.
        files->contents.clear();
        Restart();
        Found(0, typed);
        EXPECT_EQ(Company().companyName, kept);
    }
}

TEST_F(CompanyLife, StandInNamesAreTheSameInEveryLanguage) {
    resources->overrides["text/BlacklistWords.txt"] = "rotten\n";
    struct Case {
        int language;
        std::string player, company, keptPlayer, keptCompany;
    };
    // A blank name and a forbidden one get different replacements, and neither is translated. The
    // request and the slot's card must carry the same replacement as the company itself.
    for (const Case& one : {Case{1, "", "Rotten Inc", "Name", "Censored"},
                            Case{8, "rotten", " ", "Censored", "Company name"}}) {
        files->contents.clear();
        // Emptied each round so that sent.at(0) below is the request of this round's company.
        http->sent.clear();
        Restart();
        runtime->platform.settings.Set("ratingServerUrl", "https://ratings.test/api");
        LocalizationManager::SetLanguage(one.language);
        Tap("main/play");
        Tap("saving/slots/0/empty");
        Game().ui.savings.creation.playerName.inputField.Type(one.player);
        Game().ui.savings.creation.companyName.inputField.Type(one.company);
        Tap("saving/creation/create");
        Frame();
        EXPECT_EQ(Company().team.player->nickname, one.keptPlayer);
        EXPECT_EQ(Company().companyName, one.keptCompany);
        EXPECT_EQ(http->sent.at(0).body, R"({"company":")" + one.keptCompany + R"(","avatar":0})");
        LogOut();
        Tap("main/play");
        EXPECT_EQ(TextAt("saving/slots/0/filled/name"), one.keptCompany);
    }
    // The language is set through a static call, so it is put back for the tests that follow.
    LocalizationManager::SetLanguage(0);
}

TEST_F(CompanyLife, TheAnalysesChannelNamesAreInTheFoundersLanguage) {
    LocalizationManager::SetLanguage(1);
    Found(0, "");
    // Analyses are saved under these names, so they stay as they were when the company was founded.
    LocalizationManager::SetLanguage(0);
    const auto& channels = Company().marketing.AdvertisementTypes;
    ASSERT_EQ(channels.size(), 12);
    EXPECT_EQ(channels.front().analysisText, "Televisión");
    EXPECT_EQ(channels.back().analysisText, "Influencer");
}

TEST_F(CompanyLife, OnlyOneCompanyStartsInAScene) {
    Tap("main/play");
    // Slot 2 is empty, so there is nothing to continue and no company may appear.
    Game().ContinueProfile(2);
    EXPECT_FALSE(Game().HasCompany());
    Tap("saving/back");

    Play();
    // With Aster already playing, both calls must do nothing; a creation let through would replace
    // the company in slot 0.
    Game().ContinueProfile(0);
    Game().CreateProfile(0, "Other", 0, "Other", 0);
    EXPECT_EQ(Company().companyName, "Aster");
}

TEST_F(CompanyLife, EveryVisitPaysOneSalaryAMonthAndLogOutKeepsTheProgress) {
    Play();
    // Each visit plays 28 days, one whole month, so the company is found in months 2, 3 and 4.
    for (int month = 2; month <= 4; ++month) {
        int paydays = 0;
        Game().logic.PaySalaryWorkersEvent += [&](std::int64_t) { ++paydays; };
        Days(28);
        Game().AddMoney(123);
        const std::int64_t money = Company().moneyPoints;
        LogOut();
        EXPECT_TRUE(Shown("main"));
        EXPECT_FALSE(Shown("logo"));
        Continue();
        EXPECT_EQ(paydays, 1);
        // The sum was read before logging out, so equality means that the 123 was kept and that
        // loading paid no salary a second time.
        EXPECT_EQ(Company().moneyPoints, money);
        EXPECT_EQ(Company().CreationMonth(), month);
    }
}

TEST_F(CompanyLife, QuittingFromTheSettingsWritesTheCompany) {
    Play();
    Game().AddMoney(123);
    const std::int64_t money = Company().moneyPoints;
    Tap("game/menu/settings");
    Tap("settings/company/quit");
    EXPECT_TRUE(system->quit);
    std::shared_ptr<logic::Profile> saved;
    ASSERT_EQ(logic::Savings::LoadGame(0, saved), 0);
    EXPECT_EQ(saved->moneyPoints, money);
}

// A save that would write the text already in the slot leaves the file alone.
TEST_F(CompanyLife, IsSavedWhenTheAppIsLeftAndEveryFifteenSecondsButNeverTwiceTheSame) {
    system->FocusChanged(false);
    EXPECT_EQ(Saves(), 0);
    Play();
    Tap("game/menu/company");
    // Written straight into the field, past AddMoney, so that the next save has a new text to
    // write.
    const auto change = [this] { ++Company().moneyPoints; };
    const auto onDisk = [this] {
        return json::FromText<std::shared_ptr<logic::Profile>>(
            files->contents.at(logic::Savings::FileName(0)));
    };
    const int before = Saves();
    // Only two of the four calls save: losing focus in the first round and being paused in the
    // second. Regaining focus and ending a pause write nothing, although the money has changed.
    // The last change comes just before the pause, so the disk must hold the latest sum.
    for (const bool value : {false, true}) {
        change();
        system->FocusChanged(value);
        change();
        system->PauseChanged(value);
    }
    EXPECT_EQ(Saves() - before, 2);
    EXPECT_EQ(onDisk()->moneyPoints, Company().moneyPoints);
    change();
    Advance(19);
    EXPECT_EQ(Saves() - before, 2);
    Advance(17);
    EXPECT_EQ(Saves() - before, 3) << "two autosaves, the second with nothing new";
    EXPECT_EQ(onDisk()->moneyPoints, Company().moneyPoints);
    change();
    // One change and two losses of focus make one write: the second finds the same text in the
    // slot.
    system->FocusChanged(false);
    system->FocusChanged(false);
    EXPECT_EQ(Saves() - before, 4);
    files->contents.erase(logic::Savings::FileName(0));
    system->FocusChanged(false);
    EXPECT_EQ(Saves() - before, 5) << "a slot that went missing is written again";

    Game().LogOutProfile();
    // Read after logging out, so a save made by leaving is not counted. The 16 seconds outlast one
    // autosave period and must pass without a write.
    const int left = Saves();
    Advance(16);
    EXPECT_EQ(Saves(), left);
    Continue();
    Tap("game/menu/company");
    const int back = Saves();
    change();
    Advance(15);
    EXPECT_EQ(Saves(), back + 1);
}

TEST_F(CompanyLife, ACompanyDeletedAtGameOverIsNeverWrittenAgain) {
    Play();
    Game().DeleteProfileGameOver();
    // Losing focus, 40 seconds of play and logging out would save a living company; none of them
    // may bring the file back.
    system->FocusChanged(false);
    Tap("game/speed/play");
    Advance(40);
    LogOut();
    EXPECT_FALSE(files->Exists(file));
}

TEST_F(CompanyLife, DeletingAsksFirstAndSparesOnlyTheKeptPreferences) {
    Play();
    LogOut();
    Secrets().Set("AccessToken", "token");
    Prefs().SetString("company", "Aster");
    Tap("main/play");
    Tap("saving/slots/0/filled/delete");
    Tap("saving/slots/deletion/cancel");
    EXPECT_TRUE(files->Exists(file));

    DeleteFirstSlot();
    EXPECT_FALSE(files->Exists(file));
    EXPECT_TRUE(Shown("saving/slots/0/empty"));
    EXPECT_EQ(Secrets().Get("AccessToken"), "token");
    EXPECT_EQ(Prefs().GetString("company"), "Aster");
    // Deletion clears the preference that belongs to the company played, while the token and the
    // "company" preference above survive.
    EXPECT_FALSE(Prefs().HasKey("LastMoneyPoints"));
}

TEST_F(CompanyLife, TheCardsTellOfAFailedDeletionAndAnUnreadableFile) {
    Play();
    LogOut();
    files->contents[logic::Savings::FileName(1)] = "{ torn";
    Tap("main/play");
    EXPECT_TRUE(Shown("saving/slots/1/unreadable"));
    EXPECT_FALSE(Shown("saving/slots/2/unreadable"));

    // Set only after the company has been saved and listed, so that just the deletion fails. The
    // card must then stay filled.
    files->failing = true;
    DeleteFirstSlot();
    EXPECT_TRUE(Shown("saving/slots/0/filled"));
}

TEST_F(CompanyLife, MoneySaturatesAndPointsStopAtZero) {
    constexpr auto Most = std::numeric_limits<std::int64_t>::max();
    Play();
    // Adding the largest int64 to a company that has money would overflow, so the sum is held at
    // MaxMoney.
    Game().AddMoney(Most);
    EXPECT_EQ(Company().moneyPoints, logic::CorvaneLogic::MaxMoney);
    // 999.9 is cut to 999 on screen, not rounded up to 1000.
    Game().AddEnhance(999.9f);
    EXPECT_EQ(TextAt("game/currencies/research"), "999");

    // Three such payments run past the smallest int64, so the sum must saturate deep below zero
    // and not wrap round to a positive one. The points go 999.9, 599.9, 199.9 and then stop at 0.
    // Screen and preference both give the debt as 0.
    for (int i = 0; i < 3; ++i)
        Game().PayInMoneyAndEnhance(Most, 400);
    EXPECT_LT(Company().moneyPoints, -Most / 2);
    EXPECT_EQ(Company().enhancePoints, 0);
    EXPECT_EQ(TextAt("game/currencies/money"), "0");
    EXPECT_EQ(Prefs().GetString("LastMoneyPoints"), "0");
}

} // namespace

} // namespace corvane::test
