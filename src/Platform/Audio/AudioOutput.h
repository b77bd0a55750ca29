// Plays the mixer on the system's default device, and stays silent if there is none.
#pragma once

#include "Engine/IAudioOutput.h"

class QThread;

namespace corvane::platform {

/// The device is opened and fed on a thread of its own: a slow sound server does not delay the first frame,
/// and a long frame leaves no gap in the music. It must end before the Qt application does.
class AudioOutput : public IAudioOutput {
public:
    AudioOutput();
    ~AudioOutput() override;

    void Play(std::shared_ptr<Mixer> mixer) override;

private:
    void Stop();

    std::unique_ptr<QThread> thread_;
};

} // namespace corvane::platform
