// The loudspeaker.
#pragma once

#include <memory>

namespace corvane {

class Mixer;

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Plays what the mixer renders from now on, in place of an earlier one. It must return at once.
    virtual void Play(std::shared_ptr<Mixer> mixer) = 0;
};

} // namespace corvane
