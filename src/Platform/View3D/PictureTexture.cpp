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
QImage Lettering(const QString& text, qreal aspect) {
    constexpr int Height = 160;
    const QSize laidOut(std::clamp(qRound(Height * aspect), 1, LongestSide), Height);
    QImage image(TextureSize(laidOut), Pixels);
    image.fill(Qt::transparent);
    QFont font("Inter", -1, QFont::Light);
    font.setPixelSize(Height * 3 / 4);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    const int fitting = font.pixelSize() * laidOut.width() * 19 / 20 / std::max(width, 1);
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
    connect(this, &PictureTexture::contentChanged, this, &PictureTexture::Paint);
    Paint();
}

void PictureTexture::Paint() {
    const QImage image = text_.isEmpty() ? Picture(picture_) : Lettering(text_, aspect_);
    if (std::exchange(painted_, image.cacheKey()) == image.cacheKey())
        return;
    setSize(image.size());
    const auto* bits = reinterpret_cast<const char*>(image.constBits());
    // The renderer reads the pixels on its own thread, after the next change, so only a picture that lasts
    // can be lent; a lettering is copied.
    setTextureData(text_.isEmpty() ? QByteArray::fromRawData(bits, image.sizeInBytes())
                                   : QByteArray(bits, image.sizeInBytes()));
}

} // namespace corvane::platform
