// The hands and eyes of a script: real input to the window, and checks against what it draws.
#pragma once

#include "Engine/Random.h"
#include "Platform/Bridge/NodeItem.h"
#include "drive/Game.h"
#include "drive/Items.h"

namespace corvane::drive {

/// Whatever cannot be done, or is not so, throws `std::runtime_error`.
class Player {
public:
    explicit Player(Game& game) : game_(game), random_(game.GetOptions().seed) {}

    void Tap(const QString& path);
    void Type(const QString& path, const QString& text);
    void Slide(const QString& path, qreal value);
    /// The distance is in the scene's units.
    void Drag(const QString& path, QPointF distance);
    void Key(const QString& name);
    void Monkey(int inputs);

    void Until(const QString& path, float seconds);
    /// `*` in the text stands for anything. Not `shown`, no text at or under the path may match.
    void Expect(const QString& path, const QString& text, bool shown = true);
    /// Its own, that of each item above it, and its colour's alpha, to two decimals.
    void ExpectOpacity(const QString& path, qreal opacity);
    void ExpectShown(const QString& path, bool shown);
    /// At least one of them is drawn.
    void ExpectAnyShown(const QStringList& paths);
    void ExpectSelected(const QString& path);
    void List();

private:
    QQuickItem& Root() { return *game_.Window().contentItem(); }
    Node& NodeAt(const QString& path);
    platform::NodeItem* Reveal(Node& node);
    platform::NodeItem& Shown(const QString& path);
    platform::NodeItem& Touchable(const QString& path);

    void Swipe(QPointF from, QPointF to);
    void Click(QPointF point);
    void SendText(const QString& text);
    /// The controls of the front screen whose centre can be seen, usable or not.
    Items Targets();
    /// The top-level nodes that the front screen draws.
    QString FrontScreen();
    /// Each target, and why it cannot be pressed.
    QString Unusable(const Items& targets);
    /// With `--verbose`, prints what it is about to do under the input's number.
    void RandomInput(int input, const Items& targets);

    Game& game_;
    Random random_;
};

} // namespace corvane::drive
