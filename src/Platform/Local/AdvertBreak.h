// What the game shows in place of a rewarded video: a countdown that the player may close at any time.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::platform {

/// It runs while it is shown, and hides itself.
class AdvertBreak : public Node {
public:
    static constexpr float Duration = 15;

    AdvertBreak();

    /// True if the countdown ran out.
    Event<bool> Ended;

protected:
    void OnEnable() override { ShowTime(0); }
    void Update() override;

private:
    void ShowTime(float elapsed);
    void End(bool finished);

    Text& seconds_ = Add<Text>("seconds");
    Bar& progress_ = Add<Bar>("progress");
    float elapsed_ = 0;
};

} // namespace corvane::platform
