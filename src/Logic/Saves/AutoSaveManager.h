// Saves the company being played every 15 seconds, on every screen and whether or not its clock runs.
#pragma once

#include "Engine/Node.h"

namespace corvane::logic {

class AutoSaveManager : public Node {
public:
    /// Each scene calls this. The first call creates the one manager, which outlives the scene.
    static void Install();

private:
    static constexpr float StartDelay = 5;
    static constexpr float Interval = 15;

    void Update() override;

    static inline Ref<AutoSaveManager> instance_;
    float secondsLeft_ = StartDelay + Interval;
};

} // namespace corvane::logic
