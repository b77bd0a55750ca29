/*
 * Walks a model's tree from the top, multiplying transforms on the way down, and records an entry
 * for each material slot that has triangles. StillKey folds the still version of that list,
 * together with the framing, into one number. A deferred model hands over the key it was given
 * instead, so it need not be built.
 */
#include "Engine/Scene3D/DrawList.h"

#include "Engine/Scene3D/DeferredModel.h"

#include <glm/gtc/matrix_transform.hpp>

namespace corvane {

namespace {

glm::mat4 LocalTransform(const Object3D& object) {
    const Vector3 angles = glm::radians(object.LocalRotation());
    // Each step is multiplied on the right, so a point is scaled first, then turned by yaw, z, y
    // and x, and moved last. Yaw is negated: a positive one turns clockwise seen from the tip of
    // the y axis.
    glm::mat4 transform = glm::translate(glm::mat4(1), object.LocalPosition());
    for (const auto& [angle, axis] : {std::pair{angles.x, AxisX},
                                      {angles.y, AxisY},
                                      {angles.z, AxisZ},
                                      {-glm::radians(object.Yaw()), AxisY}})
        if (angle != 0)
            transform = glm::rotate(transform, angle, axis);
    return glm::scale(transform, object.LocalScale());
}

struct Collector {
    Drawing drawing;
    std::vector<Drawn> list;

    void AddSlots(const MeshObject& object, const glm::mat4& transform) {
        const auto mesh = object.GetMesh();
        // Empty slots are passed over without renumbering, so `slot` still selects the right
        // material.
        for (int slot = 0; slot < int(mesh->triangles.size()); ++slot)
            if (!mesh->triangles[slot].empty())
                list.push_back({&object, slot, mesh, transform});
    }

    void AddChildren(const Object3D& object, const glm::mat4& transform) {
        // A child that is not an Object3D is skipped together with everything below it.
        for (const Node* child : object.Children())
            if (const auto* spatial = dynamic_cast<const Object3D*>(child))
                Add(*spatial, transform);
    }

    void Add(const Object3D& object, const glm::mat4& parent) {
        // Returning here drops the whole subtree. The model itself never passes this test, as
        // DrawList begins with its children.
        if (!object.ActiveSelf() || (object.Transient() && drawing == Drawing::Still))
            return;
        const glm::mat4 transform = parent * LocalTransform(object);
        if (const auto* meshObject = dynamic_cast<const MeshObject*>(&object))
            AddSlots(*meshObject, transform);
        if (const auto* twin = dynamic_cast<const Twin*>(&object))
            Add(twin->original, transform);
        AddChildren(object, transform);
    }
};

struct Hasher {
    std::size_t value = 0;

    // Multiplying before adding makes the order of the pieces count.
    void AddText(std::string_view text) { value = value * 1'000'003 + std::hash<std::string_view>()(text); }

    /// For values made of numbers alone.
    template <class T>
    void Add(const T& first, std::size_t count = 1) {
        // Hashes raw bytes, so T must have no padding, and `first` must begin `count` adjacent
        // elements.
        AddText({reinterpret_cast<const char*>(&first), count * sizeof(T)});
    }

    void AddMaterial(const Material& material) {
        Add(material.finish);
        Add(material.color);
        AddText(material.picture);
        AddText(material.text);
        for (const auto& [name, number] : material.parameters)
            Add(number);
    }
};

} // namespace

std::vector<Drawn> DrawList(const Model3D& model, Drawing drawing) {
    Collector collector{drawing};
    collector.AddChildren(model, LocalTransform(model));
    // A member of a local is not moved on return by itself, so without the move the list would be
    // copied.
    return std::move(collector.list);
}

std::size_t StillKey(const Model3D& model) {
    if (const auto* deferred = dynamic_cast<const DeferredModel*>(&model))
        return deferred->Key();
    Hasher hasher;
    hasher.Add(model.GetFraming());
    for (const Drawn& drawn : DrawList(model, Drawing::Still)) {
        hasher.Add(drawn.transform);
        // The list holds only slots with triangles, so there is a first vertex to take.
        hasher.Add(drawn.mesh->vertices.front(), drawn.mesh->vertices.size());
        hasher.AddMaterial(drawn.object->GetMaterial(drawn.slot));
    }
    return hasher.value;
}

} // namespace corvane
