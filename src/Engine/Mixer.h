// Adds the music and the sounds up into one stereo stream. It outlives the scene, so the music never
// restarts.
#pragma once

#include "Engine/LowPassFilter.h"
#include "Engine/Wave.h"

#include <array>
#include <memory>
#include <mutex>
#include <span>

namespace corvane {

/// The game steers it from the main thread while the output calls `Render` from its own.
class Mixer {
public:
    /// What plays on a source shares its volume and its mute switch.
    enum class Source { Music, Sounds, Cash };
    /// One more sound ends the oldest.
    static constexpr std::size_t MaxVoices = 12;

    /// Loops it through the low-pass filter.
    void PlayMusic(std::shared_ptr<const Wave> wave);
    bool HasMusic() const;
    /// A wave that has only just begun is not doubled, which would only make it louder.
    void PlayOnce(Source source, std::shared_ptr<const Wave> wave);

    void SetVolume(Source source, float volume);
    /// A muted source plays on unheard.
    void SetMuted(Source source, bool muted);
    /// Holds everything where it is.
    void SetPaused(bool paused);
    /// Of the music's filter, in hertz.
    float Cutoff() const;
    void SetCutoff(float cutoff);

    /// Fills `stereo` with the next samples, left and right in turn, between -1 and 1.
    void Render(std::span<float> stereo, int rate);

private:
    struct Level {
        float volume = 1;
        bool muted = false;
        /// Follows the two above within milliseconds, since a jump would click.
        float gain = 0;

        float Target() const { return muted ? 0 : volume; }
    };

    struct Voice {
        std::shared_ptr<const Wave> wave;
        Source source = Source::Music;
        /// In frames of the wave.
        double position = 0;

        float Sample(int channel) const;
        void Advance(int rate);
        bool Ended() const { return position >= double(wave->Frames()); }
    };

    Level& LevelOf(Source source) { return levels_[std::size_t(source)]; }
    float Mix(int channel);
    void Advance(int rate);

    mutable std::mutex mutex_;
    std::array<Level, 3> levels_;
    Voice music_;
    std::vector<Voice> voices_;
    std::array<LowPassFilter, 2> filters_;
    float cutoff_ = 5000;
    bool paused_ = false;
};

} // namespace corvane
