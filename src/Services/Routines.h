// The host of routines that must go on while the object that started them is hidden.
#pragma once

#include "Engine/Routine.h"

namespace corvane::Routines {

/// Runs the first step before it returns. Without a running game the routine never runs.
RoutineHandle StartRoutine(Routine routine);
void StopRoutine(RoutineHandle handle);

} // namespace corvane::Routines
