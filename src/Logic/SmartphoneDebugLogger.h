// A developer's aid that no shipped scene holds: add it to one to watch the phone's points, frame by frame.
#pragma once

#include "Engine/Node.h"

namespace corvane::logic {

class SmartphoneDebugLogger : public Node {
public:
    /// Enough followers to try out the late game.
    void GiveFans100M();

protected:
    void Update() override;
};

} // namespace corvane::logic
