// The bridge of a 3D model: it says when the model's look has changed, and passes a finger on to it.
#pragma once

#include "Engine/Scene3D/DrawList.h"
#include "Platform/Bridge/NodeItem.h"

namespace corvane::platform {

class ModelItem : public corvane::platform::NodeItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoundModel)

public:
    ~ModelItem() override { looks_.Cancel(); }

    Model3D* Model() const { return NodeAs<Model3D>(); }
    virtual Drawing GetDrawing() const { return Drawing::Live; }

    Q_INVOKABLE void press(qreal x, qreal y);
    Q_INVOKABLE void drag(qreal x, qreal y);

signals:
    /// At most once a frame, and only while the model is shown.
    void lookChanged();

protected:
    void Sync(Node& node) override;
    bool Accepts(const Node& node) const override { return dynamic_cast<const Model3D*>(&node); }

private:
    Subscription looks_;
};

} // namespace corvane::platform
