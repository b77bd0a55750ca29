#include "Platform/Disk/DiskFiles.h"
#include "Platform/OffscreenQml.h"
#include "support/TestWorld.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace corvane::platform {
namespace {

/// The tabs of the scene, drawn on their own. Their items look for a running game, so there is an empty one.
struct TabsTest : testing::TestWithParam<const char*>, test::TestWorld {
    static void SetUpTestSuite() { OffscreenQml::Start(); }
    static void TearDownTestSuite() { OffscreenQml::Stop(); }

    QQmlEngine engine;
};

TEST_P(TabsTest, AChosenTabIsLitAtOnceAndAnotherDarkAtOnce) {
    QQmlComponent component(
        &engine, QUrl::fromLocalFile(QString::fromStdString(ShareFolder()) + "/scene/" + GetParam()));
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

INSTANTIATE_TEST_SUITE_P(Scene, TabsTest, testing::Values("controls/Tab.qml", "improvements/BranchTab.qml"));

} // namespace
} // namespace corvane::platform
