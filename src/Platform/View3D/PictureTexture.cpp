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

QImage Blank() {
    QImage image(1, 1, Pixels);
    image.fill(Qt::white);
    return image;
}

QImage Read(const QString& picture) {
    if (picture.isEmpty())
        return Blank();
    QImageReader reader(QString::fromStdString(ShareFolder()) + "/content/pictures/" + picture);
    reader.setScaledSize((reader.size() * Sharpness).boundedTo({LongestSide, LongestSide}));
    const QImage image = reader.read();
    if (!image.isNull())
        return image.convertToFormat(Pixels).mirrored();
    qWarning() << "cannot read the picture" << picture;
    return Blank();
}

const QImage& Picture(const QString& picture) {
    static QHash<QString, QImage> pictures;
    const auto known = pictures.constFind(picture);
    return known != pictures.cend() ? *known : *pictures.insert(picture, Read(picture));
}

QImage Lettering(const QString& text, qreal aspect) {
    constexpr int Height = 160;
    QImage image(std::clamp(qRound(Height * aspect), 1, LongestSide), Height, Pixels);
    image.fill(Qt::transparent);
    QFont font("Inter", -1, QFont::Light);
    font.setPixelSize(Height * 3 / 4);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    const int fitting = font.pixelSize() * image.width() * 19 / 20 / std::max(width, 1);
    font.setPixelSize(std::clamp(fitting, 1, font.pixelSize()));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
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
    setTextureData({reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()});
}

} // namespace corvane::platform
