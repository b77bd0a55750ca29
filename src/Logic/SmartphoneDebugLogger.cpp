/*
 * Logs the design and technology points of the workshop's phone each frame, and can add followers
 * to the company being played.
 */
#include "Logic/SmartphoneDebugLogger.h"

#include "Engine/Log.h"
#include "Logic/CorvaneLogic.h"

#include <fmt/core.h>

namespace corvane::logic {

void SmartphoneDebugLogger::GiveFans100M() {
    if (CorvaneLogic* logic = CorvaneLogic::handler; logic && logic->currentProfile)
        logic->SetFollowersPoints(logic->FollowersPoints() + 100'000'000);
}

void SmartphoneDebugLogger::Update() {
    if (!CorvaneLogic::handler)
        return;
    // The prototype belongs to the workshop, so unlike the followers it needs no current profile.
    const SmartphoneProduct& phone = CorvaneLogic::handler->workshop.smartphonePrototype;
    Log::Info(fmt::format("[Smartphone Debug] Technology Points: {}, Design Points: {}",
                          phone.technologyPoints, phone.designPoints));
}

} // namespace corvane::logic
