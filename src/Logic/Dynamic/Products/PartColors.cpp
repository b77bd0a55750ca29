/*
 * Stores part colours and unlock masks in arrays indexed by the part's enum value. Setting or
 * opening a colour outside the palette throws, while asking about one just answers no. Loading
 * writes to the arrays directly and bypasses the check in Set, which is why Clamp exists.
 */
#include "Logic/Dynamic/Products/PartColors.h"

#include "Engine/Json.h"

#include <algorithm>
#include <stdexcept>

namespace corvane::logic {

namespace {

template <class Palette>
std::size_t IndexOf(typename Palette::Part part) {
    // A negative part turns into a huge unsigned number, so this one comparison rejects it too.
    if (std::size_t(part) >= Palette::Parts.size())
        throw std::out_of_range("part");
    return std::size_t(part);
}

template <class Palette>
bool Holds(int color) {
    return color >= 0 && color < Palette::ColorCount;
}

} // namespace

template <class Palette>
int PartColors<Palette>::Get(Part part) const {
    return colors_[IndexOf<Palette>(part)];
}

template <class Palette>
void PartColors<Palette>::Set(Part part, int value) {
    if (!Holds<Palette>(value))
        throw std::out_of_range("value");
    colors_[IndexOf<Palette>(part)] = value;
}

template <class Palette>
void PartColors<Palette>::Clamp() {
    for (int& color : colors_)
        color = std::clamp(color, 0, Palette::ColorCount - 1);
}

template <class Palette>
void PartColors<Palette>::Describe(json::Fields& fields) {
    for (const auto& row : Palette::Parts)
        fields(row.colorKey, colors_[IndexOf<Palette>(row.part)]);
}

template <class Palette>
int ColorUnlocks<Palette>::Mask(Part part) const {
    return masks_[IndexOf<Palette>(part)];
}

template <class Palette>
bool ColorUnlocks<Palette>::IsOpen(Part part, int color) const {
    // Holds comes first to keep the shift within the palette. The added 1 keeps colour 0 open even
    // if the loaded mask is 0.
    return Holds<Palette>(color) && ((Mask(part) | 1) & (1 << color)) != 0;
}

template <class Palette>
bool ColorUnlocks<Palette>::CanUnlock(Part part, int color) const {
    // Finds the lowest closed colour: mask 5 has colours 0 and 2 open, so the next is 1. With the
    // whole palette open the search stops at ColorCount, which Holds then refuses.
    int next = 0;
    while (IsOpen(part, next))
        ++next;
    return color == next && Holds<Palette>(color);
}

template <class Palette>
bool ColorUnlocks<Palette>::Allows(const PartColors<Palette>& colors) const {
    return std::ranges::all_of(Palette::Parts,
                               [&](const auto& row) { return IsOpen(row.part, colors.Get(row.part)); });
}

template <class Palette>
void ColorUnlocks<Palette>::Open(Part part, int color) {
    if (!Holds<Palette>(color))
        throw std::out_of_range("color");
    constexpr int wholePalette = (1 << Palette::ColorCount) - 1;
    // The shift binds tighter than the ors. On a television, opening colour 2 with mask 1 gives 5;
    // the final and with 7 drops bits beyond the three colours.
    masks_[IndexOf<Palette>(part)] = (Mask(part) | 1 << color | 1) & wholePalette;
}

template <class Palette>
void ColorUnlocks<Palette>::Describe(json::Fields& fields) {
    for (const auto& row : Palette::Parts)
        fields(row.maskKey, masks_[IndexOf<Palette>(row.part)]);
}

// The member definitions are visible only here, so a new palette needs its own lines or its users
// will not link.
template class PartColors<SmartWatchPalette>;
template class PartColors<TelevisionPalette>;
template class ColorUnlocks<SmartWatchPalette>;
template class ColorUnlocks<TelevisionPalette>;

} // namespace corvane::logic
