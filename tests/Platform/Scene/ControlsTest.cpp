#include "Platform/Disk/DiskFiles.h"
#include "Platform/OffscreenQml.h"
#include "support/TestWorld.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace corvane::platform {
namespace {

/// Controls of the scene, drawn on their own. Their items look for a running game, so there is an empty one.
struct ControlsTest : testing::TestWithParam<const char*>, test::TestWorld {
    static void SetUpTestSuite() { OffscreenQml::Start(); }
    static void TearDownTestSuite() { OffscreenQml::Stop(); }

    static QUrl Scene(const QString& file) {
        return QUrl::fromLocalFile(QString::fromStdString(ShareFolder()) + "/scene/" + file);
    }

    static std::string Text(const QVariant& colour) {
        return colour.value<QColor>().name(QColor::HexArgb).toStdString();
    }

    /// An item written here, with the scene's folder of that name imported.
    std::unique_ptr<QObject> Make(const char* folder, const QString& item) {
        QQmlComponent component(&engine);
        component.setData(
            QString("import QtQuick\nimport \"%1\"\n%2").arg(Scene(folder).toString(), item).toUtf8(),
            Scene(QString(folder) + "/"));
        std::unique_ptr<QObject> made(component.create());
        EXPECT_TRUE(made) << component.errorString().toStdString();
        return made;
    }

    /// A colour of the theme, by name, as `Text` writes it.
    std::string Theme(const char* name) {
        const std::unique_ptr<QObject> colour =
            Make("controls", QString("QtObject { property color value: Theme.%1 }").arg(name));
        return colour ? Text(colour->property("value")) : "";
    }

    QQmlEngine engine;
};

TEST_P(ControlsTest, AChosenTabIsLitAtOnceAndAnotherDarkAtOnce) {
    QQmlComponent component(&engine, Scene(GetParam()));
    const std::unique_ptr<QObject> tab(component.createWithInitialProperties({{"selected", true}}));
    ASSERT_TRUE(tab) << component.errorString().toStdString();
    auto* highlight = tab->findChild<QQuickItem*>("highlight");
    ASSERT_TRUE(highlight);

    // Nothing runs between these lines that could step an animation.
    for (const bool selected : {false, true}) {
        tab->setProperty("selected", selected);
        EXPECT_EQ(highlight->opacity(), selected ? 1 : 0) << "selected " << selected;
    }
}

// The tabs are drawn in the game's own colours: the chosen one white on the accent, the others in the
// secondary ink, rather than dark on a pale highlight.
TEST_P(ControlsTest, TabsAreDrawnInTheThemesColours) {
    QQmlComponent component(&engine, Scene(GetParam()));
    const std::unique_ptr<QObject> tab(component.createWithInitialProperties({{"selected", true}}));
    ASSERT_TRUE(tab) << component.errorString().toStdString();
    EXPECT_EQ(Text(tab->findChild<QQuickItem*>("highlight")->property("color")), Theme("accentDeep"));
    for (const auto& [selected, ink] : {std::pair{true, "text"}, {false, "secondary"}}) {
        tab->setProperty("selected", selected);
        EXPECT_EQ(Text(tab->property("ink")), Theme(ink)) << "selected " << selected;
    }
}

// So are the buttons, such as the speed controls, and a carousel's arrow that leads nowhere.
TEST_F(ControlsTest, ButtonsAndArrowsAreDrawnInTheThemesColours) {
    struct Case {
        const char* file;
        QVariantMap state;
        const char* ink;
    };
    for (const auto& [file, state, ink] :
         {Case{"controls/IconButton.qml", {{"selected", true}}, "accentOnWhite"},
          {"controls/IconButton.qml", {{"interactable", false}}, "disabled"},
          {"controls/Arrow.qml", {{"interactable", false}}, "raised"},
          {"controls/Arrow.qml", {}, "text"}}) {
        QQmlComponent component(&engine, Scene(file));
        const std::unique_ptr<QObject> item(component.createWithInitialProperties(state));
        ASSERT_TRUE(item) << component.errorString().toStdString();
        const auto* glyph = item->findChild<QObject*>("glyph");
        EXPECT_EQ(Text(glyph ? glyph->property("color") : item->property("ink")), Theme(ink))
            << file << " " << ink;
    }
}

// And the leaderboard's boards: the chosen one's caption white, the others' secondary. A board chosen on
// its own has no list to tell, which the log says.
TEST_F(ControlsTest, BoardCaptionsAreDrawnInTheThemesColours) {
    const std::unique_ptr<QObject> board = Make("ranking", "RankingStage.Board {}");
    ASSERT_TRUE(board);
    const auto* caption = board->findChild<QObject*>("caption");
    ASSERT_TRUE(caption);
    for (const auto& [selected, ink] : {std::pair{false, "secondary"}, {true, "text"}}) {
        board->setProperty("selected", selected);
        EXPECT_EQ(Text(caption->property("color")), Theme(ink)) << "selected " << selected;
    }
}

INSTANTIATE_TEST_SUITE_P(Scene, ControlsTest,
                         testing::Values("controls/Tab.qml", "improvements/BranchTab.qml"));

} // namespace
} // namespace corvane::platform
