/*
 * Counts frame time down and, at zero, passes the company being played to the save code; while
 * none is being played, the countdown just starts over.
 */
#include "Logic/Saves/AutoSaveManager.h"

#include "Engine/Runtime.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Savings.h"

namespace corvane::logic {

void AutoSaveManager::Install() {
    if (!instance_)
        instance_ = Runtime::Current().Persistent().Add<AutoSaveManager>("autoSave");
}

void AutoSaveManager::Update() {
    secondsLeft_ -= Time::DeltaTime();
    if (secondsLeft_ > 0)
        return;
    // The first wait is 5 + 15 = 20 seconds, later ones are 15.
    secondsLeft_ = Interval;
    if (const CorvaneLogic* logic = CorvaneLogic::handler; logic && logic->currentProfile)
        Savings::SaveGame(logic->currentProfile->index, *logic->currentProfile);
}

} // namespace corvane::logic
