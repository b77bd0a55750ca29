/*
 * Copies colours, texts, sprites and numbers from nodes into the properties that the scene draws
 * with. TextItem also works without a node, translating its key, and its signals form a chain: a
 * new key leads to a new text, a new style to a new font, and both of these to a new measurement.
 */
#include "Platform/Bridge/GraphicItems.h"

#include "Engine/Runtime.h"

#include <QFontMetricsF>

namespace corvane::platform {

namespace {

/// Chinese, Japanese and Korean share characters but draw them differently.
QString EastAsianFamily(const std::string& language) {
    // Every language but Japanese and Korean gets the simplified Chinese family, which does no
    // harm to Latin text because font() names Inter first.
    return language == "ja" ? "Noto Sans CJK JP" : language == "ko" ? "Noto Sans CJK KR" : "Noto Sans CJK SC";
}

} // namespace

void GraphicItem::Sync(Node& node) {
    const std::optional<Color>& color = static_cast<Graphic&>(node).GetColor();
    // A node without a colour yields an invalid QColor, which makes ink fall back to the scene's
    // colour.
    Assign(nodeColor_, color ? QColor::fromRgbF(color->r, color->g, color->b, color->a) : QColor(),
           &GraphicItem::colorChanged);
    NodeItem::Sync(node);
}

TextItem::TextItem() {
    connect(this, &TextItem::keyChanged, &TextItem::Translate);
    connect(this, &TextItem::styleChanged, &TextItem::fontChanged);
    connect(this, &TextItem::fontChanged, &TextItem::Measure);
    connect(this, &TextItem::textChanged, &TextItem::Measure);
    languageSubscription_ = Runtime::Current().translator.Changed.Add([this] {
        Translate();
        // The font depends on the language through its East Asian family, so a text that comes
        // from a node needs this signal too.
        emit fontChanged();
    });
}

QFont TextItem::font() const {
    QFont font({"Inter", EastAsianFamily(Runtime::Current().translator.language)});
    font.setPixelSize(size_);
    font.setWeight(QFont::Weight(weight_));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void TextItem::Sync(Node& node) {
    Assign(text_, QString::fromStdString(static_cast<Text&>(node).Value()), &TextItem::textChanged);
    GraphicItem::Sync(node);
}

void TextItem::Translate() {
    // A bound node's text takes precedence, so a change of key or language must not overwrite it.
    if (key_.isEmpty() || BoundNode())
        return;
    std::vector<std::string> arguments;
    for (const QString& value : values_)
        arguments.push_back(value.toStdString());
    const std::string text = Runtime::Current().translator.translate(key_.toStdString(), arguments);
    Assign(text_, QString::fromStdString(text), &TextItem::textChanged);
}

void TextItem::Measure() {
    qreal width = 0;
    // A longest line of 80.2 pixels gives 81 + 1 = 82, and a text without any lines gives 0.
    for (const QString& line : text_.split('\n', Qt::SkipEmptyParts))
        width = std::max(width, std::ceil(QFontMetricsF(font()).horizontalAdvance(line)) + 1);
    Assign(naturalWidth_, width, &TextItem::naturalWidthChanged);
}

void ImageItem::Sync(Node& node) {
    Assign(sprite_, QString::fromStdString(static_cast<Image&>(node).Value()), &ImageItem::spriteChanged);
    GraphicItem::Sync(node);
}

void BarItem::Sync(Node& node) {
    const float value = static_cast<Number&>(node).Value();
    // NaN never equals itself, so without this check Assign would signal a change at every Sync.
    Assign(value_, std::isfinite(value) ? value : 0, &BarItem::valueChanged);
    GraphicItem::Sync(node);
}

} // namespace corvane::platform
