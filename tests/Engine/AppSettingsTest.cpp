/*
 * Tests merging JSON settings over earlier ones: later files win key by key, and a faulty file is
 * rejected whole. Each test starts from Shipped, so the second Merge is the one under test.
 */
#include "Engine/AppSettings.h"
#include "Engine/IResources.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

AppSettings Shipped() {
    AppSettings settings;
    settings.Merge(R"({"tvUrl": "https://tv.example", "ratingServerUrl": ""})", "settings.json");
    return settings;
}

TEST(AppSettingsTest, AnOwnFileReplacesOnlyTheKeysThatItNames) {
    AppSettings settings = Shipped();
    settings.Merge(R"({"ratingServerUrl": "http://127.0.0.1:8080/api", "extra": "kept"})", "own.json");
    EXPECT_EQ(settings.Get("tvUrl"), "https://tv.example");
    EXPECT_EQ(settings.Get("ratingServerUrl"), "http://127.0.0.1:8080/api");
    EXPECT_EQ(settings.Get("extra"), "kept");
    EXPECT_EQ(settings.Get("pcVRUrl"), "");
}

TEST(AppSettingsTest, AFaultyFileIsNamedAndChangesNothing) {
    // The first text has a good tvUrl before the bad number, so values must not be applied until
    // the entire file is checked. The last is valid JSON but a list, not an object.
    for (const char* json :
         {R"({"tvUrl": "https://other.example", "pcVRUrl": 3})", "{ torn", R"(["tvUrl"])"}) {
        SCOPED_TRACE(json);
        AppSettings settings = Shipped();
        try {
            settings.Merge(json, "own.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("own.json: "));
        }
        EXPECT_EQ(settings.Get("tvUrl"), "https://tv.example");
    }
}

} // namespace
} // namespace corvane
