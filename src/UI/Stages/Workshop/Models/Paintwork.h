// The colours that the families besides the smartphone come in, and the means to paint and brand a model.
#pragma once

#include "Engine/Scene3D/MeshObject.h"
#include "Engine/Sprite.h"

#include <array>
#include <span>

namespace corvane::ui {

/// Laptops and VR headsets: black, silver, graphite, white, blue, red.
extern const std::array<Color, 6> CaseColors;

/// The entry at `index`, or the nearest one: a saved level may be anything.
template <class List>
auto& NearestOf(List& list, int index) {
    const int last = int(std::size(list)) - 1;
    return list[std::size_t(index < 0 ? 0 : index > last ? last : index)];
}

struct MaterialSlot {
    MeshObject* renderer;
    int slot;
};

/// Each slot keeps its finish.
void Paint(std::span<const MaterialSlot> slots, Color color);

/// The current company's logo; empty while there is no company.
Sprite CompanyLogo();
/// A square that faces +z, for a logo. It starts hidden.
MeshObject& AddLogo(Object3D& parent, float width);
/// Without a picture the logo stays hidden.
void ShowLogo(MeshObject& logo, const Sprite& picture, Color tint, bool wanted);

} // namespace corvane::ui
