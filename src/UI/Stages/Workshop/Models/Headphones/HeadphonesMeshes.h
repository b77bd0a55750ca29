// The variants of each part of the headphones, from the plainest to the finest, in the slots of Trim.h.
#pragma once

#include "Engine/Scene3D/Mesh.h"

#include <span>

namespace corvane::ui::headphones {

using Variants = std::span<Mesh (*const)()>;

// In the space of the right cup: z points away from the head, y up and -x to the wearer's front. The cushion
// lies below z = 0, the centre piece reaches to `CupDepth` and the back cover stands on that.
inline constexpr float CupRadius = 0.37f;
inline constexpr float CupDepth = 0.17f;
/// The holders run around the cup at this distance from its axis.
inline constexpr float YokeRadius = 0.425f;

Variants Cushions();
Variants CentrePieces();
Variants BackCovers();
Variants Buttons();
Variants Holders();
Variants Microphones();

// In the model's space.
Variants Headbands();
/// The right one.
Variants HeadbandEnds();
Mesh Cable();

/// From the space of the right cup to the model's.
Mesh OnRightCup(const Mesh& mesh);

} // namespace corvane::ui::headphones
