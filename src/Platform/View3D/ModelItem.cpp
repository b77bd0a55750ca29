#include "Platform/View3D/ModelItem.h"

namespace corvane::platform {

namespace {

/// Measured as on a typical phone, a drag turns a model as far in a small window as in a large one.
Vector2 InPhonePixels(qreal x, qreal y) {
    constexpr float PixelsPerUnit = 4;
    return Vector2{float(x), float(y)} * PixelsPerUnit;
}

} // namespace

void ModelItem::press(qreal x, qreal y) {
    if (Model() && Model()->TakesInput())
        Model()->PointerPressed(InPhonePixels(x, y));
}

void ModelItem::drag(qreal x, qreal y) {
    if (Model() && Model()->TakesInput())
        Model()->PointerDragged(InPhonePixels(x, y));
}

void ModelItem::Sync(Node& node) {
    NodeItem::Sync(node);
    looks_.Cancel();
    looks_ = Model()->LookChanged.Add([this](bool lasting) {
        if (lasting || GetDrawing() == Drawing::Live)
            MarkChanged();
    });
    if (node.ActiveInHierarchy())
        emit lookChanged();
}

} // namespace corvane::platform
