// One material slot of one mesh, as Qt Quick 3D draws it: its geometry, its place and its material's values.
#pragma once

#include "Engine/Scene3D/DrawList.h"

#include <QQuaternion>
#include <QQuick3DGeometry>
#include <QVector4D>

namespace corvane::platform {

class ModelPart : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ModelParts makes them")
    /// The name of a `Finish`. It never changes, so neither does the part's shader.
    Q_PROPERTY(QString finish READ finish CONSTANT)
    Q_PROPERTY(bool used MEMBER used_ NOTIFY usedChanged)
    Q_PROPERTY(QVector3D position MEMBER position_ NOTIFY placeChanged)
    Q_PROPERTY(QQuaternion rotation MEMBER rotation_ NOTIFY placeChanged)
    Q_PROPERTY(QVector3D scale MEMBER scale_ NOTIFY placeChanged)
    /// The width over the height, seen from the front.
    Q_PROPERTY(qreal aspect READ aspect NOTIFY shapeChanged)
    Q_PROPERTY(QVector4D color READ color NOTIFY materialChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY materialChanged)
    Q_PROPERTY(QString text READ text NOTIFY materialChanged)
    Q_PROPERTY(QVariantMap parameters READ parameters NOTIFY materialChanged)

public:
    explicit ModelPart(Finish finish);

    bool CanShow(const Drawn& drawn) const;
    /// True if showing it takes no new geometry.
    bool Holds(const Drawn& drawn) const {
        return CanShow(drawn) && mesh_ == drawn.mesh && slot_ == drawn.slot;
    }
    void Show(const Drawn& drawn);
    void SetUsed(bool used);

    QString finish() const;
    qreal aspect() const { return aspect_; }
    QVector4D color() const;
    QString picture() const { return QString::fromStdString(material_.picture); }
    QString text() const { return QString::fromStdString(material_.text); }
    QVariantMap parameters() const;

signals:
    void usedChanged();
    void placeChanged();
    void shapeChanged();
    void materialChanged();
    /// The picture, the text or the shape that a text is laid out for has changed. Raised once a change,
    /// after the part holds its new shape and its new material both, so that its texture is never painted for
    /// a mix.
    void textureChanged();

private:
    void Upload();
    void Place(const glm::mat4& transform);

    std::shared_ptr<const Mesh> mesh_;
    int slot_ = 0;
    Material material_;
    glm::mat4 transform_{0};
    QVector3D position_;
    QQuaternion rotation_;
    QVector3D scale_;
    qreal aspect_ = 1;
    bool used_ = false;
};

} // namespace corvane::platform
