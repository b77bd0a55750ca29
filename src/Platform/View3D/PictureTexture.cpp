#include "Platform/View3D/PictureTexture.h"

#include "Platform/Disk/DiskFiles.h"

#include <QImageReader>
#include <QPainter>

namespace corvane::platform {

namespace {

constexpr QImage::Format Pixels = QImage::Format_RGBA8888_Premultiplied;
/// A picture has this many pixels for each unit of its own size, within these limits.
constexpr int Sharpness = 2;
constexpr int LongestSide = 1024;

/// A side of the texture: the power of two nearest to `length`, since older phones mipmap no others.
int TextureSide(int length) {
    int side = 1;
    while (side < LongestSide && side * 3 < length * 2)
        side *= 2;
    return side;
}

QSize TextureSize(QSize size) {
    return {TextureSide(size.width()), TextureSide(size.height())};
}

QImage Blank() {
    QImage image(1, 1, Pixels);
    image.fill(Qt::white);
    return image;
}

QImage Read(const QString& picture) {
    if (picture.isEmpty())
        return Blank();
    QImageReader reader(QString::fromStdString(ShareFolder()) + "/content/pictures/" + picture);
    reader.setScaledSize(TextureSize(reader.size() * Sharpness));
    const QImage image = reader.read();
    if (!image.isNull())
        return image.convertToFormat(Pixels).mirrored();
    qWarning() << "cannot read the picture" << picture;
    return Blank();
}

/// Kept for the program's life, so that textures can show their pixels without a copy of their own.
const QImage& Picture(const QString& picture) {
    static QHash<QString, QImage> pictures;
    const auto known = pictures.constFind(picture);
    return known != pictures.cend() ? *known : *pictures.insert(picture, Read(picture));
}

/// Laid out for a surface of the text's shape, and stretched to the texture's, which the surface undoes.
/// The shape may be anything a mesh gives, so the width is held to the texture's limits before it is rounded.
QImage Lettering(const QString& text, qreal aspect) {
    constexpr int Height = 160;
    const qreal width =
        std::isfinite(aspect) && aspect > 0 ? std::clamp(Height * aspect, 1.0, qreal(LongestSide)) : Height;
    const QSize laidOut(qRound(width), Height);
    QImage image(TextureSize(laidOut), Pixels);
    image.fill(Qt::transparent);
    QFont font("Inter", -1, QFont::Light);
    font.setPixelSize(Height * 3 / 4);
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    const int fitting = font.pixelSize() * laidOut.width() * 19 / 20 / std::max(textWidth, 1);
    font.setPixelSize(std::clamp(fitting, 1, font.pixelSize()));
    QPainter painter(&image);
    painter.scale(qreal(image.width()) / laidOut.width(), qreal(image.height()) / laidOut.height());
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect({}, laidOut), Qt::AlignCenter, text);
    painter.end();
    return image.mirrored();
}

} // namespace

PictureTexture::PictureTexture() {
    setFormat(RGBA8);
    Paint();
}

void PictureTexture::SetPart(ModelPart* part) {
    if (part_ == part)
        return;
    if (part_)
        disconnect(part_, nullptr, this, nullptr);
    part_ = part;
    // A part announces its texture once it has both its new shape and its new material, never in between.
    if (part_)
        connect(part_, &ModelPart::textureChanged, this, &PictureTexture::Paint);
    emit partChanged();
    Paint();
}

PictureTexture::Content PictureTexture::Wanted() const {
    if (!part_)
        return {};
    const QString text = part_->text();
    return {text.isEmpty() ? part_->picture() : QString(), text, text.isEmpty() ? 1 : part_->aspect()};
}

void PictureTexture::Paint() {
    const Content wanted = Wanted();
    if (std::exchange(painted_, wanted) == wanted)
        return;
    const QImage image =
        wanted.text.isEmpty() ? Picture(wanted.picture) : Lettering(wanted.text, wanted.aspect);
    setSize(image.size());
    const auto* bits = reinterpret_cast<const char*>(image.constBits());
    // The renderer reads the pixels on its own thread, after the next change, so only a picture that lasts
    // can be lent; a lettering is copied.
    setTextureData(wanted.text.isEmpty() ? QByteArray::fromRawData(bits, image.sizeInBytes())
                                         : QByteArray(bits, image.sizeInBytes()));
}

} // namespace corvane::platform
