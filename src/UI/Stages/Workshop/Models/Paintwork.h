// The colours that the families besides the smartphone come in, and the means to paint and brand a model.
#pragma once

#include "Engine/Sprite.h"
#include "Logic/Dynamic/Products/PartColors.h"
#include "UI/Stages/FamilyCaptions.h"
#include "UI/Stages/Workshop/Models/Trim.h"

#include <span>

namespace corvane::ui {

/// The paint of a laptop or a VR headset: black, silver, graphite, white, blue or red.
Color CaseColor(int level);
/// That paint in a body's own finish, except where the finish is what tells silver from white.
Material CaseMaterial(int level, Finish finish);
/// Dark grey or white, whichever stands out on that paint.
Color InkOnCase(int level);

/// The entry at `index`, or the nearest one: a saved level may be anything.
template <class List>
auto& NearestOf(List& list, int index) {
    const int last = int(std::size(list)) - 1;
    return list[std::size_t(index < 0 ? 0 : index > last ? last : index)];
}

/// Gives each painted part of a watch or a television its chosen colour.
template <class Palette>
void PaintParts(MeshObject& object, const logic::PartColors<Palette>& colors,
                std::span<const FamilyPaint> paints) {
    for (const auto& row : Palette::Parts)
        object.SetColor(trim::Painted + int(row.part), NearestOf(paints, colors.Get(row.part)).color);
}

/// The current company's logo; empty while there is no company.
Sprite CompanyLogo();

struct LogoPlace {
    float width;
    Vector3 position;
    /// Without it the logo faces +z.
    Vector3 rotation{0};
};

/// It starts hidden.
MeshObject& AddLogo(Object3D& parent, const LogoPlace& place);
/// Without a picture the logo stays hidden.
void ShowLogo(MeshObject& logo, const Sprite& picture, Color tint, bool wanted);

} // namespace corvane::ui
