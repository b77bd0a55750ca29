/*
 * Routes clips, music and the mute switches to the runtime's mixer, and moves the mixer's cutoff
 * when the music is muffled. The mixer belongs to the runtime and not to this node, so music and
 * cutoff can outlast a scene, and Start adapts to what it finds there.
 */
#include "Services/AudioProperties.h"

#include "Engine/Log.h"
#include "Engine/Mixer.h"
#include "Engine/Numbers.h"
#include "Engine/Runtime.h"
#include "Engine/Widgets.h"

namespace corvane {

namespace {

using Source = Mixer::Source;

constexpr float CashVolume = 0.16f;
constexpr float ButtonVolume = 0.5f;

/// Null if the file cannot be read, or if there is no output to hear it on.
std::shared_ptr<const Wave> Load(AudioClip clip) {
    if (!Runtime::Current().platform.audio)
        return nullptr;
    try {
        const std::string path = "sounds/" + std::string(clip) + ".wav";
        return std::make_shared<Wave>(Wave::Parse(Resources().Require(path), path));
    } catch (const ContentError& error) {
        Log::Warning(error.what());
        return nullptr;
    }
}

} // namespace

AudioProperties::AudioProperties() : mixer_(*Runtime::Current().mixer) {
    Button::AnyPressed.Add(*this, [this] { PlaySound(buttonSound); });
    System().PauseChanged.Add(*this, [this](bool paused) { mixer_.SetPaused(paused); });
}

void AudioProperties::PlaySound(AudioClip clip) {
    const Source source = clip == cashSound ? Source::Cash : Source::Sounds;
    // Volume is set per source, so each play sets it anew: a clip after a button press brings it
    // from 0.5 back to 1. Cash has a source of its own, so its 0.16 leaves the other clips alone.
    mixer_.SetVolume(source, clip == cashSound ? CashVolume : clip == buttonSound ? ButtonVolume : 1);
    if (std::shared_ptr<const Wave> wave = WaveOf(clip))
        mixer_.PlayOnce(source, std::move(wave));
    Played(clip);
}

void AudioProperties::MusicMute(int on) {
    mixer_.SetMuted(Source::Music, on == 0);
}

void AudioProperties::SoundsMute(int on) {
    mixer_.SetMuted(Source::Sounds, on == 0);
    mixer_.SetMuted(Source::Cash, on == 0);
}

void AudioProperties::SetMuffled(bool muffled) {
    isMuffled_ = muffled;
    // Two glides at once would both write the cutoff each frame.
    currentCoroutine_.Stop();
    // An inactive node only remembers the flag, for Start to apply.
    if (ActiveInHierarchy())
        currentCoroutine_ = StartCoroutine(
            ChangeCutoffFrequencyCoroutine(muffled ? muffledCutoffFrequency : normalCutoffFrequency));
}

void AudioProperties::Start() {
    // The filter is still as the last scene left it.
    if (!currentCoroutine_)
        SetMuffled(isMuffled_);
    if (!mixer_.HasMusic())
        StartCoroutine(StartMusic());
}

Routine AudioProperties::ChangeCutoffFrequencyCoroutine(float targetCutoffFrequency) {
    // The glide starts from wherever the cutoff stands, so one that is turned back halfway does
    // not jump. From 5000 to 500, a tenth of a second makes `elapsed` 0.1 * 5 = 0.5 and the cutoff
    // 2750.
    const float start = mixer_.Cutoff();
    for (float elapsed = 0; std::abs(mixer_.Cutoff() - targetCutoffFrequency) > 0.01f;) {
        elapsed += Time::DeltaTime() * transitionSpeed;
        mixer_.SetCutoff(Lerp(start, targetCutoffFrequency, elapsed));
        co_await NextFrame{};
    }
    mixer_.SetCutoff(targetCutoffFrequency);
}

Routine AudioProperties::StartMusic() {
    // The first picture does not wait for the one large file.
    co_await RealSeconds{0.1f};
    mixer_.PlayMusic(Load(music));
}

std::shared_ptr<const Wave> AudioProperties::WaveOf(AudioClip clip) {
    // A failed load is kept as null too, so a missing file is tried and warned about once.
    const auto [entry, isNew] = waves_.try_emplace(std::string(clip));
    if (isNew)
        entry->second = Load(clip);
    return entry->second;
}

} // namespace corvane
