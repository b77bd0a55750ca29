/*
 * Feeds one slot of a mesh to Qt Quick 3D as vertex and index buffers, and exposes its place and
 * material as properties. `Show` compares a new entry with what the part holds and uploads, places
 * or restyles only where they differ. The finish is fixed at construction, so `CanShow` must hold
 * for an entry before it is passed to `Show`.
 */
#include "Platform/View3D/ModelPart.h"

#include "Platform/View3D/ToQt.h"

namespace corvane::platform {

namespace {

// Indexed by the value of `Finish`, so the names must stand in the enum's order; the assertion
// checks only their number.
constexpr const char* FinishNames[] = {"Plastic", "Metal",  "Glass", "Ceramic", "Carbon", "Titanium",
                                       "Chrome",  "Rubber", "Paper", "Leather", "Fabric", "Grille",
                                       "Lens",    "Screen", "Print", "Foil",    "Glow",   "Scan"};
static_assert(std::size(FinishNames) == int(Finish::Scan) + 1);

template <class T>
QByteArray Bytes(const std::vector<T>& values) {
    // This constructor copies the memory, so the bytes outlive the temporary mesh they come from.
    return {reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T))};
}

} // namespace

ModelPart::ModelPart(Finish finish) : material_{finish} {
    setStride(sizeof(Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
}

bool ModelPart::CanShow(const Drawn& drawn) const {
    return drawn.object->GetMaterial(drawn.slot).finish == material_.finish;
}

void ModelPart::Show(const Drawn& drawn) {
    // Worked out before the mesh and slot are overwritten, since `Holds` compares against them.
    const bool reshaped = !Holds(drawn);
    if (reshaped) {
        mesh_ = drawn.mesh;
        slot_ = drawn.slot;
        Upload();
    }
    // The stored matrix starts as all zeros, so the first real transform counts as a change.
    if (transform_ != drawn.transform)
        Place(drawn.transform);
    const Material& material = drawn.object->GetMaterial(slot_);
    const bool restyled = material != material_;
    if (restyled) {
        material_ = material;
        emit materialChanged();
    }
    if (reshaped || restyled)
        emit textureChanged();
    SetUsed(true);
}

void ModelPart::SetUsed(bool used) {
    if (std::exchange(used_, used) != used)
        emit usedChanged();
}

void ModelPart::Upload() {
    const Mesh own = mesh_->Slot(slot_);
    const Bounds bounds = own.GetBounds();
    setVertexData(Bytes(own.vertices));
    setIndexData(Bytes(own.triangles[0]));
    setBounds(ToQt(bounds.low), ToQt(bounds.high));
    update();
    // A shape 4 wide and 2 high gives 2; one without height gives 1 instead of dividing by zero.
    aspect_ = bounds.Size().y > 0 ? bounds.Size().x / bounds.Size().y : 1;
    emit shapeChanged();
}

void ModelPart::Place(const glm::mat4& transform) {
    transform_ = transform;
    // The first three columns are the scaled axes and the fourth is the position: an axis of (0,
    // 2, 0) gives a scale of 2 and the direction (0, 1, 0).
    const QVector3D axes[] = {ToQt(transform[0]), ToQt(transform[1]), ToQt(transform[2])};
    position_ = ToQt(transform[3]);
    scale_ = {axes[0].length(), axes[1].length(), axes[2].length()};
    rotation_ = QQuaternion::fromAxes(axes[0].normalized(), axes[1].normalized(), axes[2].normalized());
    emit placeChanged();
}

QString ModelPart::finish() const {
    return FinishNames[int(material_.finish)];
}

QVector4D ModelPart::color() const {
    const Color& color = material_.color;
    return {color.r, color.g, color.b, color.a};
}

QVariantMap ModelPart::parameters() const {
    QVariantMap parameters;
    for (const auto& [name, value] : material_.parameters)
        parameters[QString::fromStdString(name)] = value;
    return parameters;
}

} // namespace corvane::platform
