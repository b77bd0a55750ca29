/*
 * Tests when preferences reach their file and what survives a relaunch. Setters change values in
 * memory, Frame writes them if something changed, and Relaunch reads them back; the fake files
 * count writes and can be made to fail.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const std::string File = "preferences.json";

struct PreferencesTest : testing::Test, test::TestWorld {};

TEST_F(PreferencesTest, ALazyValueCostsNoWriteOfItsOwnYetOutlivesTheLaunch) {
    Frame();
    const int writes = files->writes[File];
    // Does not cause a write by itself; the value is still saved by the time of the relaunch.
    Prefs().SetLazily("money", 7);
    Frame();
    EXPECT_EQ(files->writes[File], writes);
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("money"), 7);
}

TEST_F(PreferencesTest, KeepTheirTypesOverALaunchAndAreWrittenOnlyAfterAChange) {
    Prefs().SetInt("a/b \"電\"", -3);
    Prefs().SetFloat("whole", 2);
    Prefs().SetFloat("tenth", 0.1f);
    Prefs().SetString("text", "one\ntwo");
    Frame();
    // Setting an equal value is no change, so the four setters above share the single write.
    Prefs().SetFloat("whole", 2);
    Frame();
    EXPECT_EQ(files->writes[File], 1);

    Relaunch();
    EXPECT_EQ(Prefs().GetInt("a/b \"電\""), -3);
    EXPECT_EQ(Prefs().GetFloat("whole"), 2);
    EXPECT_EQ(Prefs().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs().GetString("text"), "one\ntwo");
    EXPECT_EQ(Prefs().GetInt("text", 7), 7);
}

TEST_F(PreferencesTest, AnUnreadableFileGivesTheDefaults) {
    // The last text breaks off after a complete "a", which must not be kept either.
    for (const char* json : {"", "[1]", R"({"a": 1, "b)"}) {
        log.clear();
        files->contents[File] = json;
        EXPECT_FALSE(Preferences(*files).HasKey("a"));
        EXPECT_TRUE(Logged(File)) << json;
    }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndMadeUpFor) {
    files->failing = true;
    Prefs().SetInt("a", 1);
    // Many frames may retry within this second, but only one message is allowed.
    Advance(1);
    EXPECT_EQ(log.size(), 1u);
    files->failing = false;
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("a"), 1);
}

} // namespace
} // namespace corvane
