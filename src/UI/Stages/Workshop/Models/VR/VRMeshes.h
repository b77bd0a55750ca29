// The four kinds of headset, in the slots of Trim.h. Each looks along +z.
#pragma once

#include "UI/Stages/Workshop/Models/Paintwork.h"

namespace corvane::ui::vr {

struct Body {
    Mesh (*build)();
    Finish finish;
    /// What glows in its glass.
    const char* picture;
    /// On a painted face.
    LogoPlace logo;
};

/// In the order of `VRFormFactor`.
std::span<const Body> Bodies();

} // namespace corvane::ui::vr
