// The bridges of the widgets that only show something: texts, pictures, and numbers such as bars.
#pragma once

#include "Engine/Widgets.h"
#include "Platform/Bridge/NodeItem.h"

#include <QColor>
#include <QFont>

namespace corvane::platform {

class GraphicItem : public corvane::platform::NodeItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// The colour that the scene chooses.
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    /// The colour to draw with: the node's if it has one, otherwise `color`.
    Q_PROPERTY(QColor ink READ ink NOTIFY colorChanged)

public:
    QColor ink() const { return nodeColor_.isValid() ? nodeColor_ : color_; }

signals:
    void colorChanged();

protected:
    void Sync(Node& node) override;

private:
    QColor color_ = Qt::white;
    QColor nodeColor_;
};

/// Shows its node's text, or else the translation of `key`, or else the `text` given in the scene.
class TextItem : public corvane::platform::GraphicItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundText)
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
    Q_PROPERTY(QString key MEMBER key_ NOTIFY keyChanged)
    /// Take the place of {0}, {1}... in the key's text.
    Q_PROPERTY(QStringList values MEMBER values_ NOTIFY keyChanged)
    Q_PROPERTY(int size MEMBER size_ NOTIFY styleChanged)
    Q_PROPERTY(int weight MEMBER weight_ NOTIFY styleChanged)
    Q_PROPERTY(QFont font READ font NOTIFY fontChanged)
    /// The width of the longest line when nothing is wrapped or shrunk.
    Q_PROPERTY(qreal naturalWidth MEMBER naturalWidth_ NOTIFY naturalWidthChanged)

public:
    TextItem();
    ~TextItem() override { languageSubscription_.Cancel(); }

    const QString& text() const { return text_; }
    QFont font() const;

signals:
    void textChanged();
    void keyChanged();
    void styleChanged();
    void fontChanged();
    void naturalWidthChanged();

protected:
    void Sync(Node& node) override;
    bool Accepts(const Node& node) const override { return dynamic_cast<const Text*>(&node); }

private:
    void Translate();
    void Measure();

    QString text_;
    QString key_;
    QStringList values_;
    int size_ = 12;
    int weight_ = QFont::Medium;
    qreal naturalWidth_ = 0;
    Subscription languageSubscription_;
};

/// Shows its node's sprite, or else the `sprite` given in the scene.
class ImageItem : public corvane::platform::GraphicItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundImage)
    Q_PROPERTY(QString sprite MEMBER sprite_ NOTIFY spriteChanged)

signals:
    void spriteChanged();

protected:
    void Sync(Node& node) override;
    bool Accepts(const Node& node) const override { return dynamic_cast<const Image*>(&node); }

private:
    QString sprite_;
};

/// Hands a `Number` of any kind to the scene, which draws it as a shape of its own.
class BarItem : public corvane::platform::GraphicItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundBar)
    Q_PROPERTY(qreal value MEMBER value_ NOTIFY valueChanged)

signals:
    void valueChanged();

protected:
    void Sync(Node& node) override;
    bool Accepts(const Node& node) const override { return dynamic_cast<const Number*>(&node); }

private:
    qreal value_ = 0;
};

} // namespace corvane::platform
