// Saves the company being played every fifteen seconds, on every screen and whether or not its clock runs.
#pragma once

#include "Engine/Node.h"
#include "Engine/Time.h"
#include "Logic/Savings.h"

namespace corvane {

/// One serves the whole launch. It saves through the clock, which drops a company that is left or deleted.
class AutoSaveManager : public Node {
protected:
    void Update() override {
        secondsLeft_ -= Time::DeltaTime();
        if (secondsLeft_ > 0)
            return;
        secondsLeft_ = Interval;
        logic::SaveLogic::Save();
    }

private:
    static constexpr float FirstDelay = 5;
    static constexpr float Interval = 15;

    float secondsLeft_ = FirstDelay + Interval;
};

} // namespace corvane
