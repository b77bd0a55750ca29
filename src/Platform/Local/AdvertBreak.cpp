/*
 * Adds up frame time while the display shows what is left, and ends in one event, by the button or
 * by time.
 */
#include "Platform/Local/AdvertBreak.h"

#include "Engine/Numbers.h"
#include "Engine/Time.h"

namespace corvane::platform {

AdvertBreak::AdvertBreak() {
    Add<Button>("close").Clicked += [this] { End(false); };
}

void AdvertBreak::Update() {
    ShowTime(elapsed_ + Time::DeltaTime());
    if (elapsed_ >= Duration)
        End(true);
}

void AdvertBreak::ShowTime(float elapsed) {
    elapsed_ = elapsed;
    // Rounded up, so 14.2 seconds left reads 15.
    seconds_.Set(std::to_string(CeilToInt(Duration - elapsed)));
    progress_.Set(elapsed / Duration);
}

void AdvertBreak::End(bool finished) {
    SetActive(false);
    Ended(finished);
}

} // namespace corvane::platform
