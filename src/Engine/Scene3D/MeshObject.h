// The objects that draw a mesh: a fixed one, one that follows blend shapes, and one of a list of variants.
#pragma once

#include "Engine/Scene3D/Material.h"
#include "Engine/Scene3D/Mesh.h"
#include "Engine/Scene3D/Object3D.h"

namespace corvane {

/// Its mesh is built when it is first drawn, so a model that nobody looks at costs next to nothing.
class MeshObject : public Object3D {
public:
    using Materials = std::vector<Material>;

    MeshObject(std::function<Mesh()> build, Materials materials);

    /// A changed mesh is a new object, so a view can tell by the pointer.
    std::shared_ptr<const Mesh> GetMesh() const;

    int SlotCount() const { return int(materials_.size()); }
    const Material& GetMaterial(int slot = 0) const { return materials_.at(slot); }
    void SetMaterial(int slot, Material material) { Change(materials_.at(slot), std::move(material)); }
    void SetColor(int slot, Color color) { Change(materials_.at(slot).color, color); }
    void SetPicture(int slot, std::string picture) {
        Change(materials_.at(slot).picture, std::move(picture));
    }
    void SetText(int slot, std::string text) { Change(materials_.at(slot).text, std::move(text)); }
    void SetParameter(int slot, const std::string& name, float value);

protected:
    void Rebuild();

private:
    std::function<Mesh()> build_;
    Materials materials_;
    mutable std::shared_ptr<const Mesh> mesh_;
};

/// A mesh with named blend shapes, whose weights run from 0 to 100. Shapes are not added up from stored
/// offsets: the builder runs again with the new weights, so they may depend on each other.
class ShapedObject : public MeshObject {
public:
    /// Each shape's weight as a fraction: 1 is the full shape.
    using Shapes = std::vector<float>;

    ShapedObject(std::vector<std::string> shapeNames, std::function<Mesh(const Shapes&)> build,
                 Materials materials);

    float BlendShapeWeight(int index) const { return weights_.at(index); }
    void SetBlendShapeWeight(int index, float weight);
    Shapes Fractions() const;

private:
    std::vector<std::string> shapeNames_;
    std::vector<float> weights_;
};

/// Shows one of a number of meshes that share their material slots. It starts with the first.
class VariantObject : public MeshObject {
public:
    VariantObject(int count, std::function<Mesh(int)> build, Materials materials);

    /// Activates the object. An index outside the list gives the nearest variant.
    void Show(int variant);
    int Variant() const { return variant_; }

private:
    int count_;
    int variant_ = 0;
};

} // namespace corvane
