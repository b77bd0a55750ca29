// The way into the game for the program, the driver and the tests alike.
#pragma once

namespace corvane {

class Runtime;

/// Starts what outlives a scene and builds the first one. Throws `ContentError` if a content file is bad.
void Launch(Runtime& runtime);

} // namespace corvane
