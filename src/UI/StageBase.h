// The base of every screen and page: it is shown or hidden, at once or with a fade.
#pragma once

#include "Architecture/IStage.h"
#include "Engine/Widgets.h"
#include "Services/Easings.h"

namespace corvane::ui {

class StageBase : public Node {
public:
    /// Leaves the opacity as it is.
    virtual void Activity(bool status) { SetActive(status); }
    /// Fades to the opacity `result`. Anything but exactly 1 ends with the screen hidden.
    void Activity(float result, float duration, Easing easing);

protected:
    Routine ActivityRoutine(float result, float duration, Easing easing);
};

/// A screen that starts hidden and has nothing to do in the first frame, as most do.
class Stage : public StageBase, public IStage {
public:
    void Init() override { SetActive(false); }
    void Run() override {}
};

/// A screen with a back button at its top left, which the scene draws as a `StageFrame`.
class FramedStage : public Stage {
public:
    /// A screen with pages of its own goes back one and returns true. Otherwise `back` closes the screen.
    virtual bool StepBack() { return false; }

    Button& back = Add<Button>("back");
};

} // namespace corvane::ui
