/*
 * Builds meshes on demand and drops them when their source values change. GetMesh runs the builder
 * once and keeps the result; Rebuild discards it and raises Changed, so the next GetMesh builds a
 * new object. The shaped and variant objects give the base a builder that reads their current
 * weights or variant, so a setter stores the new value first and then calls Rebuild.
 */
#include "Engine/Scene3D/MeshObject.h"

#include <algorithm>

namespace corvane {

MeshObject::MeshObject(std::function<Mesh()> build, Materials materials)
    : build_(std::move(build)), materials_(std::move(materials)) {}

std::shared_ptr<const Mesh> MeshObject::GetMesh() const {
    if (!mesh_)
        mesh_ = std::make_shared<const Mesh>(build_());
    return mesh_;
}

void MeshObject::SetParameter(int slot, const std::string& name, float value) {
    const auto [entry, added] = materials_.at(slot).parameters.try_emplace(name, value);
    if (added)
        Changed();
    Change(entry->second, value);
}

void MeshObject::Rebuild() {
    mesh_.reset();
    Changed();
}

// The base is constructed before shapeNames_ and weights_, so the builder must not run until
// GetMesh asks. weights_ takes its size from shapeNames_, which must stay declared first.
ShapedObject::ShapedObject(std::vector<std::string> shapeNames, std::function<Mesh(const Shapes&)> build,
                           Materials materials)
    : MeshObject([this, build = std::move(build)] { return build(Fractions()); }, std::move(materials)),
      shapeNames_(std::move(shapeNames)), weights_(shapeNames_.size()) {}

void ShapedObject::SetBlendShapeWeight(int index, float weight) {
    if (std::exchange(weights_.at(index), weight) != weight)
        Rebuild();
}

ShapedObject::Shapes ShapedObject::Fractions() const {
    Shapes fractions = weights_;
    for (float& fraction : fractions)
        fraction /= 100;
    return fractions;
}

VariantObject::VariantObject(int count, std::function<Mesh(int)> build, Materials materials)
    : MeshObject([this, build = std::move(build)] { return build(variant_); }, std::move(materials)),
      count_(count) {}

void VariantObject::Show(int variant) {
    variant = std::clamp(variant, 0, count_ - 1);
    if (std::exchange(variant_, variant) != variant)
        Rebuild();
    SetActive(true);
}

} // namespace corvane
