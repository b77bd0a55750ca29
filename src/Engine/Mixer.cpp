/*
 * Mixes one stereo frame at a time: `Mix` reads both channels at the current positions, then
 * `Advance` moves gains and positions on. Setters store only what is wanted, and the gains follow
 * during rendering. Public methods take the mutex, which is not recursive, so the private ones
 * count on it being held and must not call public ones.
 */
#include "Engine/Mixer.h"

namespace corvane {

namespace {

constexpr float FadeSeconds = 0.01f;
constexpr double DoublingSeconds = 0.04;

/// The smooth curve through four samples, `t` of the way from the second to the third.
float Interpolate(float a, float b, float c, float d, float t) {
    // Gives exactly `b` at 0 and `c` at 1, so neighbouring pieces join without a step.
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

void Mixer::PlayMusic(std::shared_ptr<const Wave> wave) {
    const std::lock_guard lock(mutex_);
    music_ = {std::move(wave)};
    // New music fades in from silence, as its first sample may be far from zero.
    LevelOf(Source::Music).gain = 0;
}

bool Mixer::HasMusic() const {
    const std::lock_guard lock(mutex_);
    return music_.wave != nullptr;
}

void Mixer::PlayOnce(Source source, std::shared_ptr<const Wave> wave) {
    const std::lock_guard lock(mutex_);
    const auto justBegun = [&](const Voice& voice) {
        // Positions count frames, so at a rate of 44100 a wave blocks its double for 1764 frames.
        return voice.wave == wave && voice.position < DoublingSeconds * wave->rate;
    };
    if (paused_ || std::ranges::any_of(voices_, justBegun))
        return;
    // Voices are kept in the order they began, so the first is the oldest.
    if (voices_.size() == MaxVoices)
        voices_.erase(voices_.begin());
    voices_.push_back({std::move(wave), source});
}

void Mixer::SetVolume(Source source, float volume) {
    const std::lock_guard lock(mutex_);
    LevelOf(source).volume = volume;
}

void Mixer::SetMuted(Source source, bool muted) {
    const std::lock_guard lock(mutex_);
    LevelOf(source).muted = muted;
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

float Mixer::Cutoff() const {
    const std::lock_guard lock(mutex_);
    return cutoff_;
}

void Mixer::SetCutoff(float cutoff) {
    const std::lock_guard lock(mutex_);
    cutoff_ = cutoff;
}

void Mixer::Render(std::span<float> stereo, int rate) {
    const std::lock_guard lock(mutex_);
    std::ranges::fill(stereo, 0.0f);
    for (LowPassFilter& filter : filters_)
        filter.Tune(cutoff_, rate);
    // While paused, the zeros filled in above remain and no position moves.
    for (std::size_t at = 0; !paused_ && at + 1 < stereo.size(); at += 2) {
        stereo[at] = Mix(0);
        stereo[at + 1] = Mix(1);
        Advance(rate);
    }
}

float Mixer::Mix(int channel) {
    // The filter comes before the gain, so it keeps following the music while that is muted.
    float sum =
        music_.wave ? filters_[channel].Filter(music_.Sample(channel)) * LevelOf(Source::Music).gain : 0;
    for (const Voice& voice : voices_)
        sum += voice.Sample(channel) * LevelOf(voice.source).gain;
    return std::clamp(sum, -1.0f, 1.0f);
}

void Mixer::Advance(int rate) {
    // At a rate of 48000 a step is 1/480, so going from 0 to 1 takes 480 frames. The clamp stops
    // at the target without overshooting.
    const float step = 1 / (FadeSeconds * float(rate));
    for (Level& level : levels_)
        level.gain = std::clamp(level.Target(), level.gain - step, level.gain + step);
    if (music_.wave)
        music_.Advance(rate);
    for (Voice& voice : voices_)
        voice.Advance(rate);
    std::erase_if(voices_, [](const Voice& voice) { return voice.Ended(); });
}

float Mixer::Voice::Sample(int channel) const {
    const std::size_t frames = wave->Frames();
    const auto whole = std::size_t(position);
    const auto at = [&](std::size_t frame) {
        // Sounds are silent outside their frames, while music wraps round, which keeps the curve
        // smooth across the loop.
        if (frame >= frames && source != Source::Music)
            return 0.0f;
        return float(wave->samples[frame % frames * wave->channels + channel % wave->channels]) / 32768;
    };
    // Stands for the frame before the first. With 100 frames it is 199: past the end for a sound,
    // frame 99 for music.
    const float before = at(whole > 0 ? whole - 1 : 2 * frames - 1);
    return Interpolate(before, at(whole), at(whole + 1), at(whole + 2), float(position - double(whole)));
}

void Mixer::Voice::Advance(int rate) {
    position += double(wave->rate) / rate;
    if (source == Source::Music && Ended())
        position = std::fmod(position, double(wave->Frames()));
}

} // namespace corvane
