/*
 * Checks which language a start selects, how keys turn into texts, and how the XML tables are read
 * or refused. Locales and tables are fed in through the test world's system and resources. The
 * selected language is kept across a relaunch in the preferences, so a first start has to be
 * staged by clearing them. Language 0 is English, and indices run to 13.
 */
#include "Services/LocalizationManager.h"

#include "Services/LocalizedText.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

struct LocalizationTest : testing::Test, test::TestWorld {};

TEST_F(LocalizationTest, OnlyTheFirstStartTakesTheSystemLanguage) {
    // The region counts for Chinese: zh_CN has a language of its own, while zh_TW falls to 0 like
    // the unsupported locales. A bare "id" without a region is accepted.
    const std::pair<const char*, int> cases[] = {{"pt_BR", 3}, {"zh_CN", 10}, {"zh_TW", 0},
                                                 {"sv_SE", 0}, {"C", 0},      {"id", 13}};
    for (const auto& [locale, language] : cases) {
        // Without this the language saved by the case before would be kept.
        Prefs().DeleteAll();
        system->language = locale;
        Relaunch();
        EXPECT_EQ(LocalizationManager::SelectedLanguage(), language) << locale;
    }
    // The last case left 13 saved, and a German system must not replace it.
    system->language = "de_DE";
    Relaunch();
    EXPECT_EQ(LocalizationManager::SelectedLanguage(), 13);
}

TEST_F(LocalizationTest, TextsFollowTheLanguageAndFallBackToTheirKey) {
    const auto& text = Scene().AddHidden<LocalizedText>("text", "menu_tagline");
    const std::string english = text.Value();
    // One step back from 0 wraps round to 13, and the step forward wraps to 0 again.
    LocalizationManager::PreviousLanguage();
    EXPECT_EQ(text.Value(), LocalizationManager::GetTranslate("menu_tagline", 13));
    EXPECT_NE(text.Value(), english);
    LocalizationManager::NextLanguage();
    EXPECT_EQ(text.Value(), english);

    // 14 is one past the last language, so the key itself comes back.
    EXPECT_EQ(LocalizationManager::GetTranslate("menu_tagline", 14), "menu_tagline");
    EXPECT_EQ(Translate("no_such_key"), "no_such_key");
    LocalizationManager::SetLanguage(99);
    EXPECT_EQ(text.Value(), english);
}

TEST_F(LocalizationTest, ALaterKeyWinsAndKeepsItsWholeText) {
    // The later entry replaces the earlier one whole: three texts become two, with no leftover
    // third. A comment inside a text does not split it, a comment between texts is not counted,
    // and an empty element still takes up its place, so later languages keep their index.
    resources->overrides["text/menu.xml"] = R"(<Keys>
        <Key Name="k"><Translates><a>1</a><a>2</a><a>3</a></Translates></Key>
        <Key Name="k"><Translates><a>R&amp;<!-- research -->D</a><!-- gap --><b/></Translates></Key></Keys>)";
    EXPECT_THAT(LocalizationManager::LoadLocalization()["k"], testing::ElementsAre("R&D", ""));
}

TEST_F(LocalizationTest, ABrokenTableIsNamed) {
    // In turn: XML that is never closed, a wrong root element, and a key without its translations.
    for (const char* xml : {"<Keys><Key>", "<Other/>", "<Keys><Key Name='k'/></Keys>"}) {
        resources->overrides["text/menu.xml"] = xml;
        EXPECT_THAT(LocalizationManager::LoadLocalization,
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("text/menu.xml")));
    }
}

TEST(Translations, PlaceholdersAreFilledOnceAndGapsFallBackToEnglish) {
    // The value put in for {1} is itself "{0}" and must not be filled again. {2} has no value and
    // the last brace is unclosed, so both stay as they are.
    EXPECT_EQ(FillPlaceholders("{1} {0} {2} {", {"a", "{0}"}), "{0} a {2} {");
    const Translations yes{{"Yes", "Sí"}};
    EXPECT_EQ(yes.In(1) + yes.In(2) + yes.In(-1) + yes.In(14), "SíYesYesYes");
}

} // namespace
} // namespace corvane
