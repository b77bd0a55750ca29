/*
 * Finds a node by its path, finds the item that draws it, and then either sends Qt events to the
 * window or compares what is drawn with what the script expects. Reveal is the shared step: it
 * scrolls lists until the node has an item in view, so hidden means not drawn even after
 * scrolling. Most inputs then step game time, so that the next command meets their result.
 * Failures leave through Fail as exceptions. Monkey draws its inputs from the seeded `random_`,
 * whose sequence runs on from one call to the next.
 */
#include "drive/Player.h"

#include "Platform/Bridge/ControlItems.h"
#include "Platform/Bridge/GraphicItems.h"
#include "drive/Items.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <iostream>

namespace corvane::drive {

namespace {

// Long enough for a popup to fade in or out before the next command.
constexpr float SecondsAfterInput = 0.3f;

// Being `[[noreturn]]`, it lets a function such as NodeAt end without a return value.
[[noreturn]] void Fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

/// The control that a press at the item's centre works, if it can be used.
platform::ControlItem* UsableControl(QQuickItem& item) {
    QQuickItem* hit = InputAt(*item.window()->contentItem(), Bounds(item).center());
    // The climb from the pressed item stops at the first bound control, which may be a part of
    // `item` and not `item` itself. If something else takes the press, the loop does not run at
    // all.
    for (; hit && (hit == &item || item.isAncestorOf(hit)); hit = hit->parentItem())
        if (auto* control = qobject_cast<platform::ControlItem*>(hit); control && control->BoundNode())
            return static_cast<Control*>(control->BoundNode())->CanBeUsed() ? control : nullptr;
    return nullptr;
}

/// Why a press at the control's centre would do nothing, for the report of a screen with no way out.
QString WhyUnusable(QQuickItem& item) {
    // The casts are unchecked: the item must be a NodeItem bound to a Control.
    const Node& node = *static_cast<platform::NodeItem&>(item).BoundNode();
    if (!static_cast<const Control&>(node).Interactable())
        return "not interactable";
    // The nearest hidden or blocking ancestor is the one named. The scene test waits for the
    // topmost node, when no ancestor has explained the failure.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (!above->ActiveSelf())
            return QString::fromStdString("under the hidden " + above->Path());
        if (above->InputBlocked())
            return QString::fromStdString("input blocked at " + above->Path());
        if (!above->Parent() && !node.TakesInput())
            return "out of the scene";
    }
    const QQuickItem* cover = InputAt(*item.window()->contentItem(), Bounds(item).center());
    return cover ? "covered by " + PathOf(*cover) : "takes no input";
}

const char* KindOf(const Node& node) {
    // The first match wins, so a type that derives from another in this chain has to stand before
    // it.
    return dynamic_cast<const Button*>(&node)       ? "button"
           : dynamic_cast<const Slider*>(&node)     ? "slider"
           : dynamic_cast<const InputField*>(&node) ? "field"
           : dynamic_cast<const Text*>(&node)       ? "text"
           : dynamic_cast<const Image*>(&node)      ? "image"
           : dynamic_cast<const Bar*>(&node)        ? "bar"
           : dynamic_cast<const Dial*>(&node)       ? "dial"
           : dynamic_cast<const Number*>(&node)     ? "number"
                                                    : "node";
}

} // namespace

Node& Player::NodeAt(const QString& path) {
    // Searches the current scene on each call, so a node made by an earlier command is found.
    if (Node* node = Runtime::Current().Scene()->Find(path.toStdString()))
        return *node;
    Fail("there is no " + path);
}

platform::NodeItem* Player::Reveal(Node& node) {
    // An inner list may exist only once the outer one has made its row, so each pass scrolls one
    // list and settles to let it make items. Three passes allow for lists nested three deep.
    for (int depth = 0; depth < 3 && !ItemOf(Root(), node) && ScrollToRow(Root(), node); ++depth)
        game_.Settle();
    if (platform::NodeItem* item = ItemOf(Root(), node)) {
        ScrollIntoView(*item);
        game_.Settle();
    }
    // Looked up again, because settling after the scroll can change which item draws the node.
    // Null means that it is not drawn.
    return ItemOf(Root(), node);
}

platform::NodeItem& Player::Shown(const QString& path) {
    // A path that does not exist already fails in NodeAt, so the message below is only for a node
    // that exists.
    platform::NodeItem* item = Reveal(NodeAt(path));
    if (!item)
        Fail(path + " is hidden");
    return *item;
}

platform::NodeItem& Player::Touchable(const QString& path) {
    platform::NodeItem& item = Shown(path);
    const QPointF centre = Bounds(item).center();
    // Tested before Reaches, which would also fail for a point out of view but could not say why.
    if (!Viewport(item).contains(centre))
        Fail(path + " is off the screen");
    if (!Reaches(item, centre)) {
        const QQuickItem* cover = InputAt(Root(), centre);
        Fail(cover ? path + " is covered by " + PathOf(*cover) : path + " takes no input");
    }
    return item;
}

void Player::Click(QPointF point) {
    QTest::mouseClick(&game_.Window(), Qt::LeftButton, {}, point.toPoint());
}

void Player::Swipe(QPointF from, QPointF to) {
    constexpr int Steps = 8;
    QTest::mousePress(&game_.Window(), Qt::LeftButton, {}, from.toPoint());
    // Eight moves of 0.02 seconds make a swipe of 0.16 seconds of game time. The last move lands
    // on `to` before the release.
    for (int step = 1; step <= Steps; ++step) {
        QTest::mouseMove(&game_.Window(), (from + (to - from) * step / Steps).toPoint());
        game_.Advance(0.02f);
    }
    QTest::mouseRelease(&game_.Window(), Qt::LeftButton, {}, to.toPoint());
}

void Player::SendText(const QString& text) {
    // Goes by code point and not by QChar, so a character made of a surrogate pair arrives in one
    // event. The window passes the event to whichever item has the focus.
    for (const char32_t character : text.toStdU32String()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(&game_.Window(), &press);
    }
}

void Player::Tap(const QString& path) {
    Click(Bounds(Touchable(path)).center());
    game_.Advance(SecondsAfterInput);
}

void Player::Type(const QString& path, const QString& text) {
    Tap(path);
    // Without the focus in a text input, the select-all, backspace and text below would go to some
    // other item.
    if (!game_.Window().activeFocusItem()->inherits("QQuickTextInput"))
        Fail(path + " did not take the keyboard");
    // Clears the old text, so that what is typed replaces it and is not added to it.
    QTest::keySequence(&game_.Window(), QKeySequence::SelectAll);
    QTest::keyClick(&game_.Window(), Qt::Key_Backspace);
    SendText(text);
    game_.Advance(SecondsAfterInput);
}

void Player::Slide(const QString& path, qreal value) {
    platform::NodeItem& slider = Touchable(path);
    // The track leaves this margin at both ends. With a width of 220 and an inset of 10, a value
    // of 0.25 aims at 10 + 200 * 0.25 = 60, 0 aims at 8 and 1 at 212.
    const qreal inset = slider.property("inset").toReal();
    // Aiming just past an end makes sure of reaching it.
    const qreal x = inset + (slider.width() - 2 * inset) * value + (value <= 0 ? -2 : value >= 1 ? 2 : 0);
    // The press starts at the slider's centre, the point that Touchable has checked.
    Swipe(Bounds(slider).center(), slider.mapToScene({x, slider.height() / 2}));
    game_.Advance(SecondsAfterInput);
}

void Player::Drag(const QString& path, QPointF distance) {
    platform::NodeItem& item = Touchable(path);
    const QPointF centre(item.width() / 2, item.height() / 2);
    // Both ends are mapped from the item's own coordinates, so on an item drawn at twice its size
    // a distance of 10 moves the pointer 20 pixels.
    Swipe(item.mapToScene(centre), item.mapToScene(centre + distance));
    game_.Advance(SecondsAfterInput);
}

void Player::Key(const QString& name) {
    const QKeySequence keys(name);
    // Text that Qt cannot read as a key gives an empty sequence or an unknown key. Only the first
    // key of the sequence is checked.
    if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown)
        Fail("there is no key " + name);
    QTest::keySequence(&game_.Window(), keys);
    game_.Advance(SecondsAfterInput);
}

void Player::Monkey(int inputs) {
    // A screen that offers nothing to press this long, game time included, has no way out.
    constexpr int StuckInputs = 60;
    int stuck = 0;
    for (int input = 1; input <= inputs; ++input) {
        // Gathered anew for each input, since the time stepped below, or a restart, can destroy
        // the items that these pointers name.
        const Items targets = Targets();
        const bool anyUsable =
            std::ranges::any_of(targets, [](QQuickItem* item) { return UsableControl(*item); });
        // Counts inputs in a row with nothing usable: one usable control sets it back to 0, and
        // the 60th without any fails. Until then inputs go on, as an Escape, a swipe or time may
        // free the screen.
        if (stuck = anyUsable ? 0 : stuck + 1; stuck == StuckInputs)
            Fail("nothing can be pressed on " + FrontScreen() + Unusable(targets));
        RandomInput(input, targets);
        // A draw of 0 gives a long wait of 5 seconds. The other waits are short, so that inputs
        // also land in the middle of fades.
        game_.Advance(random_.Range(0, 25) == 0 ? 5 : random_.Range(0.02f, SecondsAfterInput));
        if (game_.HasQuit()) {
            if (game_.GetOptions().verbose)
                std::cout << "monkey " << input << ": the game quit, and starts again" << std::endl;
            game_.Restart();
        }
    }
}

Items Player::Targets() {
    Items targets = FrontItems(Root());
    // Unusable controls stay in, because Monkey has to tell a screen of dead controls from a
    // usable one and report each of them.
    targets.removeIf([](QQuickItem* item) {
        return !qobject_cast<platform::ControlItem*>(item) ||
               !Viewport(*item).contains(Bounds(*item).center());
    });
    return targets;
}

QString Player::Unusable(const Items& targets) {
    const QRectF root = Bounds(Root());
    QString report = QString("\nthe window %1x%2, its content %3x%4 at %5,%6")
                         .arg(game_.Window().width())
                         .arg(game_.Window().height())
                         .arg(root.width())
                         .arg(root.height())
                         .arg(root.x())
                         .arg(root.y());
    for (QQuickItem* item : targets)
        if (auto* bound = qobject_cast<platform::NodeItem*>(item); bound && bound->BoundNode())
            report += "\n  " + PathOf(*item) + ": " + WhyUnusable(*item);
    return report;
}

QString Player::FrontScreen() {
    QStringList paths;
    // Keeps the part before the first slash, so "Shop/List/Row" counts as "Shop", named once
    // however many of its items are drawn.
    for (QQuickItem* item : FrontItems(Root()))
        if (auto* bound = qobject_cast<platform::NodeItem*>(item); bound && bound->BoundNode())
            paths << QString::fromStdString(bound->BoundNode()->Path()).section('/', 0, 0);
    paths.removeDuplicates();
    return paths.isEmpty() ? "an empty window" : paths.join(", ");
}

void Player::RandomInput(int input, const Items& targets) {
    // Said before it is done, so that an input that brings the game down is the last one in the log.
    const auto say = [&](const QString& what) {
        if (game_.GetOptions().verbose)
            std::cout << "monkey " << input << ": " << what.toStdString() << std::endl;
    };
    const auto pointIn = [this](QRectF area) {
        return area.topLeft() + QPointF(area.width() * random_.Value(), area.height() * random_.Value());
    };
    const auto where = [](QPointF point) {
        return QString("%1,%2").arg(qRound(point.x())).arg(qRound(point.y()));
    };
    // One pixel in from each edge, so that Click's rounding cannot put a point outside the window.
    const QRectF window = Bounds(Root()).adjusted(1, 1, -1, -1);
    const int choice = random_.Range(0, 40);
    if (choice == 0) {
        say("key Escape");
        return QTest::keyClick(&game_.Window(), Qt::Key_Escape);
    }
    // With no targets, whatever is not an Escape becomes a swipe. The pick below therefore has at
    // least one target to choose from.
    if (choice <= 2 || targets.isEmpty()) {
        const QPointF from = pointIn(window);
        const QPointF to = pointIn(window);
        say("swipe from " + where(from) + " to " + where(to));
        return Swipe(from, to);
    }
    QQuickItem& target = *targets[random_.Range(0, int(targets.size()))];
    // Cut to the window but not to clipping ancestors or covers, so the tap may land on another
    // item than the one logged.
    const QPointF point = pointIn(Bounds(target) & window);
    const QStringList words{"Aster", " 7", "Нова", "星", "<b>{0}/\"", "#_"};
    if (!qobject_cast<platform::FieldItem*>(&target)) {
        say("tap " + PathOf(target) + " at " + where(point));
        return Click(point);
    }
    const QString& word = words[random_.Range(0, int(words.size()))];
    say("tap " + PathOf(target) + " at " + where(point) + " and type \"" + word + '"');
    // Unlike Type, it neither checks the focus nor clears the field, so the word is added to what
    // is there.
    Click(point);
    SendText(word);
}

void Player::Until(const QString& path, float seconds) {
    const auto shown = [name = path.toStdString()] {
        // Looked up at each check, as the node may not exist when the wait begins. This asks
        // whether the node is active, not whether an item draws it.
        const Node* node = Runtime::Current().Scene()->Find(name);
        return node && node->ActiveInHierarchy();
    };
    if (!game_.Advance(seconds, shown))
        Fail(QString("%1 was not shown within %2 seconds").arg(path).arg(seconds));
    // Gives a popup that has just become active the time to fade in.
    game_.Advance(SecondsAfterInput);
}

void Player::Expect(const QString& path, const QString& text, bool shown) {
    // Everything is escaped first and only the stars are turned back into wildcards. The pattern
    // must match a whole text: "Lv *" matches "Lv 12" but not "My Lv 12". A star also spans line
    // breaks.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(text).replace("\\*", ".*")),
        QRegularExpression::DotMatchesEverythingOption);
    // The path must be shown even when the text is to be absent, so a hidden node fails both ways.
    const QStringList texts = TextsOf(Shown(path));
    if ((texts.indexOf(pattern) >= 0) != shown)
        Fail(QString("%1 shows \"%2\"").arg(path, texts.join("\", \"")));
}

void Player::ExpectOpacity(const QString& path, qreal opacity) {
    const platform::NodeItem& item = Shown(path);
    const QVariant ink = item.property("ink");
    // An item without an `ink` colour counts as opaque. Opacity 0.5 under a parent at 0.8 gives
    // 0.4.
    qreal drawn = ink.isValid() ? ink.value<QColor>().alphaF() : 1;
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        drawn *= above->opacity();
    if (std::abs(drawn - opacity) > 0.005)
        Fail(QString("%1 is drawn at %2").arg(path).arg(drawn, 0, 'f', 2));
}

void Player::ExpectShown(const QString& path, bool shown) {
    if (shown) {
        Shown(path);
        return;
    }
    // A row that was removed counts as hidden, but only where its list exists, so that a typo fails.
    if (const qsizetype slash = path.lastIndexOf('/'); slash > 0)
        NodeAt(path.left(slash));
    // Reveal scrolls to the node first, so a row that is merely out of view still counts as shown.
    if (Node* node = Runtime::Current().Scene()->Find(path.toStdString()); node && Reveal(*node))
        Fail(path + " is shown");
}

void Player::ExpectAnyShown(const QStringList& paths) {
    if (paths.size() == 1)
        return ExpectShown(paths.front(), true);
    // Every path must exist, so that a typo fails.
    std::vector<Node*> nodes;
    // All paths are resolved before the first Reveal, so a wrong one fails even if an earlier one
    // is shown.
    for (const QString& path : paths)
        nodes.push_back(&NodeAt(path));
    if (std::ranges::none_of(nodes, [this](Node* node) { return Reveal(*node) != nullptr; }))
        Fail("none of " + paths.join(", ") + " is shown");
}

void Player::ExpectSelected(const QString& path) {
    // An item without the property reads as not selected.
    if (!Shown(path).property("selected").toBool())
        Fail(path + " is not selected");
}

void Player::List() {
    for (QQuickItem* item : FrontItems(Root())) {
        auto* bound = qobject_cast<platform::NodeItem*>(item);
        if (!bound || !bound->BoundNode())
            continue;
        const std::string kind = KindOf(*bound->BoundNode());
        // A plain node prints no texts, because they would repeat those of the items under it.
        const std::string texts = kind == "node" ? "" : TextsOf(*item).join(" | ").toStdString();
        std::cout << bound->BoundNode()->Path() << '\t' << kind << '\t' << texts
                  << (UsableControl(*item) == item ? "\tpressable\n" : "\n");
    }
}

} // namespace corvane::drive
