// Smart watches and televisions are painted part by part: the colours chosen, and those unlocked.
#pragma once

#include "Data/Properties/SmartWatchProperties.h"
#include "Data/Properties/TelevisionProperties.h"

namespace corvane::json {
class Fields;
}

namespace corvane::logic {

/// A colourable part, with the keys under which its colour and its unlocks are saved.
template <class Part>
struct PaintedPart {
    Part part;
    std::string_view colorKey;
    std::string_view maskKey;
};

struct SmartWatchPalette {
    using Part = data::SmartWatchPart;
    static constexpr int ColorCount = 9;
    static constexpr std::array<PaintedPart<Part>, 5> Parts{{
        {Part::Strap, "strapColor", "strap"},
        {Part::Case, "caseColor", "body"},
        {Part::Buttons, "buttonsColor", "buttons"},
        {Part::Connectors, "connectorsColor", "connectors"},
        {Part::SideProtection, "sideProtectionColor", "sideProtection"},
    }};
};

struct TelevisionPalette {
    using Part = data::TelevisionPart;
    static constexpr int ColorCount = 3;
    static constexpr std::array<PaintedPart<Part>, 3> Parts{{
        {Part::Frame, "frameColor", "frame"},
        {Part::BackCover, "backCoverColor", "backCover"},
        {Part::Stand, "standColor", "stand"},
    }};
};

/// A design's colour for each part. A part or colour outside the palette throws `std::out_of_range`.
template <class Palette>
class PartColors {
public:
    using Part = typename Palette::Part;

    int Get(Part part) const;
    void Set(Part part, int value);
    /// Brings the colours of a loaded product into the palette.
    void Clamp();

    void Describe(json::Fields& fields);
    bool operator==(const PartColors&) const = default;

private:
    std::array<int, Palette::Parts.size()> colors_{};
};

/// The colours that a company may use on each part. Colour 0 is always open; the rest are bought in order.
template <class Palette>
class ColorUnlocks {
public:
    using Part = typename Palette::Part;

    ColorUnlocks() { masks_.fill(1); }

    /// Bit c stands for colour c.
    int Mask(Part part) const;
    bool IsOpen(Part part, int color) const;
    /// Whether this is the part's next colour to buy.
    bool CanUnlock(Part part, int color) const;
    bool Allows(const PartColors<Palette>& colors) const;
    /// Asks for no order. Throws `std::out_of_range` for a colour outside the palette.
    void Open(Part part, int color);

    void Describe(json::Fields& fields);

private:
    std::array<int, Palette::Parts.size()> masks_;
};

using SmartWatchColors = PartColors<SmartWatchPalette>;
using TelevisionColors = PartColors<TelevisionPalette>;
using SmartWatchColorUnlocks = ColorUnlocks<SmartWatchPalette>;
using TelevisionColorUnlocks = ColorUnlocks<TelevisionPalette>;

} // namespace corvane::logic
