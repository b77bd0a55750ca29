// What a surface is made of. How each finish answers the light is up to the shaders in scene/view3d.
#pragma once

#include "Engine/Geometry.h"

#include <map>
#include <string>

namespace corvane {

/// Grain and weave are sized for a model about two units across.
enum class Finish {
    Plastic,
    Metal,
    Glass,
    Ceramic,
    Carbon,
    Titanium,
    Chrome,
    Rubber,
    Paper,
    Leather,
    Fabric,
    /// Perforated, as in front of a speaker.
    Grille,
    /// The glass of a `Lens`, with the optics drawn behind it in `color`.
    Lens,
    /// A lit `picture` behind glass.
    Screen,
    /// A `picture` or a `text` on a see-through ground, tinted with `color` and unlit: logos, shadows.
    Print,
    /// A print that shines like metal foil.
    Foil,
    /// A print that adds its light to what lies behind it.
    Glow,
    /// The line and the glyph of a face scan.
    Scan,
};

/// A value: every object has its own, so changing one model never changes another.
struct Material {
    Finish finish = Finish::Plastic;
    Color color;
    /// A path under content/pictures.
    std::string picture;
    /// Drawn in place of a picture, centred and as large as fits.
    std::string text;
    /// Numbers that the finish's shader reads by name.
    std::map<std::string, float> parameters;

    bool operator==(const Material&) const = default;
};

} // namespace corvane
