// A part's picture or text as a texture: sharp, premultiplied, and white where there is neither.
#pragma once

#include "Platform/View3D/ModelPart.h"

#include <QPointer>
#include <QQuick3DTextureData>

namespace corvane::platform {

class PictureTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    /// The part whose picture, or whose text laid out for its shape, this shows. Without one it is blank.
    Q_PROPERTY(corvane::platform::ModelPart* part READ part WRITE SetPart NOTIFY partChanged)

public:
    PictureTexture();

    ModelPart* part() const { return part_; }
    void SetPart(ModelPart* part);

signals:
    void partChanged();

private:
    /// What the pixels show. A picture's pixels do not depend on the shape.
    struct Content {
        QString picture;
        QString text;
        qreal aspect = 1;

        bool operator==(const Content&) const = default;
    };

    Content Wanted() const;
    void Paint();

    QPointer<ModelPart> part_;
    std::optional<Content> painted_;
};

} // namespace corvane::platform
