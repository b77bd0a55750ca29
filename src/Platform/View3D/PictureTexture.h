// A material's picture or text as a texture: sharp, premultiplied, and white where there is neither.
#pragma once

#include <QQuick3DTextureData>

namespace corvane::platform {

class PictureTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString picture MEMBER picture_ NOTIFY contentChanged)
    Q_PROPERTY(QString text MEMBER text_ NOTIFY contentChanged)
    /// The shape of the surface that a text is laid out for.
    Q_PROPERTY(qreal aspect MEMBER aspect_ NOTIFY contentChanged)

public:
    PictureTexture();

signals:
    void contentChanged();

private:
    void Paint();

    QString picture_;
    QString text_;
    qreal aspect_ = 1;
    qint64 painted_ = 0;
};

} // namespace corvane::platform
