/*
 * Hands routines to the running game's host, or returns a default handle when there is none.
 */
#include "Services/Routines.h"

#include "Engine/Runtime.h"

namespace corvane::Routines {

RoutineHandle StartRoutine(Routine routine) {
    return Runtime::Exists() ? Runtime::Current().routines.Start(std::move(routine)) : RoutineHandle();
}

void StopRoutine(RoutineHandle handle) {
    handle.Stop();
}

} // namespace corvane::Routines
