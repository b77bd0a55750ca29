// Pieces of the game screen as its scene draws them: the sales chart and the stack of notices.
#include "Platform/Bridge/GraphicItems.h"
#include "Platform/Disk/DiskFiles.h"
#include "Platform/OffscreenQml.h"
#include "UI/Stages/Game/Sales/ProductSales.h"
#include "UI/Stages/Game/StateBubbles.h"
#include "support/TestWorld.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace corvane::platform {
namespace {

struct GameSceneTest : testing::Test, test::TestWorld {
    GameSceneTest() {
        runtime->translator.translate = [](std::string_view key, const auto&) { return std::string(key); };
    }

    static void SetUpTestSuite() { OffscreenQml::Start(); }
    static void TearDownTestSuite() { OffscreenQml::Stop(); }

    /// The scene's file, drawing `node` as a list's delegate would.
    std::unique_ptr<QQuickItem> Draw(const QString& file, Node& node) {
        QQmlComponent component(&engine, QUrl::fromLocalFile(scene + file));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{"node", QVariant::fromValue(Ref<Node>(&node))}}));
        EXPECT_TRUE(made) << component.errorString().toStdString();
        NodeItem::SyncChanged();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(made.release()));
    }

    /// The items below `root` that draw the children of `node`, in their order.
    template <class Item>
    static std::vector<Item*> ItemsOf(QQuickItem& root, const Node& node) {
        QList<QQuickItem*> all{&root};
        for (qsizetype i = 0; i < all.size(); ++i)
            all += all[i]->childItems();
        std::vector<Item*> items;
        for (const Node* child : node.Children())
            for (QQuickItem* item : all)
                if (auto* bound = qobject_cast<Item*>(item); bound && bound->BoundNode() == child)
                    items.push_back(bound);
        return items;
    }

    const QString scene = QString::fromStdString(ShareFolder()) + "/scene/game/";
    QQmlEngine engine;
};

// A bar is 32 units for the best week or the least scale, and a week that sold nothing has none.
TEST_F(GameSceneTest, AWeeksBarStandsByItsCopies) {
    auto& card = Scene().Add<ui::ProductSales>("card");
    struct Case {
        std::vector<int> weeks;
        std::vector<double> heights;
    };
    for (const Case& each :
         {Case{{100, 300}, {32 * 100 / 300.0, 32}}, {{50}, {32 * 50 / 175.0}}, {{0, 175, 0}, {0, 32, 0}}}) {
        card.UpdateSnapshot("Halo", 0, 0, 0, each.weeks);
        // Past the card's growth.
        Advance(1);
        const auto drawn = Draw("production/SalesCard.qml", card);
        const auto bars = ItemsOf<BarItem>(*drawn, card.container);
        ASSERT_EQ(bars.size(), each.weeks.size());
        for (std::size_t week = 0; week < bars.size(); ++week) {
            EXPECT_NEAR(bars[week]->height(), each.heights[week], 0.01) << week;
            EXPECT_EQ(bars[week]->isVisible(), each.weeks[week] > 0) << week;
        }
    }
}

// Nine notices stand in nine slots 40 apart, and a tenth is dropped.
TEST_F(GameSceneTest, NineNoticesStandInTheirSlots) {
    auto& stack = Scene().Add<ui::StateBubbles>("stateBubbles");
    stack.Pause(false);
    for (int bubble = 0; bubble < 10; ++bubble)
        stack.AddMoney(false, 16'000, "Rent:");
    Advance(3);
    const auto drawn = Draw("StateBubbles.qml", stack);
    const auto bubbles = ItemsOf<NodeItem>(*drawn, stack);
    ASSERT_EQ(bubbles.size(), ui::StateBubbles::SlotCount);
    for (std::size_t slot = 0; slot < bubbles.size(); ++slot) {
        EXPECT_NEAR(bubbles[slot]->y(), 40.0 * double(slot), 0.1) << slot;
        EXPECT_TRUE(bubbles[slot]->isVisible()) << slot;
    }
}

} // namespace
} // namespace corvane::platform
