// How long the current frame lasts and how long the game has run.
#pragma once

namespace corvane::Time {

/// Seconds of game time in this frame: the real time, but never more than a third of a second.
float DeltaTime();
float UnscaledDeltaTime();
double Elapsed();

} // namespace corvane::Time
