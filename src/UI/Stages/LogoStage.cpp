/*
 * Shows the logo in scene number 1 only, holds it for 1.2 seconds and fades it out over 0.4. Run
 * starts the routine only if Init has left the stage active, so Init has to come first.
 */
#include "UI/Stages/LogoStage.h"

#include "Engine/Runtime.h"
#include "Services/Routines.h"

namespace corvane::ui {

namespace {

constexpr float ShowingTime = 1.2f;
constexpr float HidingTime = 0.4f;

} // namespace

void LogoStage::Init() {
    SetActive(Runtime::Current().SceneNumber() == 1);
}

void LogoStage::Run() {
    if (ActiveSelf())
        Routines::StartRoutine(ShowRoutine(ShowingTime, HidingTime));
}

Routine LogoStage::ShowRoutine(float showingTime, float hidingTime) {
    co_await Seconds{showingTime};
    co_await ActivityRoutine(0, hidingTime, Easing::Linear);
}

} // namespace corvane::ui
