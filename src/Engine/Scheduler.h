// Keeps the started routines and resumes each when what it waits for has come.
#pragma once

#include "Engine/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace corvane {

struct FrameTime {
    std::int64_t frame = 0;
    float delta = 0;
    float realDelta = 0;
    double elapsed = 0;
    double realElapsed = 0;
};

class Scheduler {
public:
    explicit Scheduler(const FrameTime& time) : time_(time) {}

    /// Runs the first step before it returns. `announce` gets the handle before that step.
    RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& announce = {});
    void ResumeTimed() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }
    void StopAll();

private:
    void Resume(bool endOfFrame);

    const FrameTime& time_;
    std::vector<std::shared_ptr<detail::RunningRoutine>> routines_;
};

} // namespace corvane
