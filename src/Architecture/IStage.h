// What the screen registry asks of every screen.
#pragma once

namespace corvane {

class IStage {
public:
    /// Sets the screen's first state, once, while the controller is created.
    virtual void Init() = 0;
    /// The screen's start, in the controller's first frame.
    virtual void Run() = 0;

protected:
    ~IStage() = default;
};

} // namespace corvane
