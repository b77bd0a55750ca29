// The bridge of a 3D model: it says when the model's look has changed, and passes a finger on to it.
#pragma once

#include "Engine/Scene3D/Model3D.h"
#include "Platform/Bridge/NodeItem.h"

namespace corvane::platform {

class ModelItem : public NodeItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundModel)
    /// Set for a still picture, which takes no notice of transient effects.
    Q_PROPERTY(bool still MEMBER still_)

public:
    ~ModelItem() override { looks_.Cancel(); }

    Model3D* Model() const { return NodeAs<Model3D>(); }
    bool Still() const { return still_; }

    /// Equal for models that look alike in a still picture.
    Q_INVOKABLE QString stillKey() const;
    Q_INVOKABLE void press(qreal x, qreal y);
    Q_INVOKABLE void drag(qreal x, qreal y);

signals:
    /// At most once a frame, and only while the model is shown.
    void lookChanged();

protected:
    void Sync(Node& node) override;
    bool Accepts(const Node& node) const override { return dynamic_cast<const Model3D*>(&node); }

private:
    bool still_ = false;
    Subscription looks_;
};

} // namespace corvane::platform
