// The scene's one sound component: the clips that screens play, the mute switches and the music's muffling.
#pragma once

#include "Engine/Node.h"

#include <array>
#include <map>

namespace corvane {

class Mixer;
struct Wave;

/// The name of a WAV file in content/sounds.
using AudioClip = std::string_view;

/// Every button's press plays `buttonSound` by itself.
class AudioProperties : public Node {
public:
    static constexpr AudioClip buttonSound = "button";
    static constexpr AudioClip cashSound = "cash";
    static constexpr AudioClip notificationSound = "notification";
    static constexpr AudioClip failSound = "fail";
    static constexpr AudioClip reviewSound = "review";
    static constexpr AudioClip vacationSound = "vacation";
    static constexpr AudioClip designAndTechnologyBubbles = "bubble";
    static constexpr std::array<AudioClip, 2> sicknessSounds{"sickness-0", "sickness-1"};
    static constexpr std::array<AudioClip, 2> conflictSounds{"conflict-0", "conflict-1"};
    static constexpr std::array<AudioClip, 2> dismissalSounds{"dismissal-0", "dismissal-1"};
    static constexpr AudioClip music = "music";

    static constexpr float normalCutoffFrequency = 5000;
    static constexpr float muffledCutoffFrequency = 500;
    /// The glide is over in a fifth of a second.
    static constexpr float transitionSpeed = 5;

    AudioProperties();

    /// Plays it once, over whatever is playing. A missing clip plays nothing.
    void PlaySound(AudioClip clip);
    /// The two switches of the settings: 0 mutes.
    void MusicMute(int on);
    void SoundsMute(int on);
    /// Glides the music to how it would sound from the next room, or back.
    void SetMuffled(bool muffled);
    bool IsMuffled() const { return isMuffled_; }

    /// Raised by `PlaySound`, heard or not.
    Event<AudioClip> Played;

protected:
    void Start() override;

private:
    Routine ChangeCutoffFrequencyCoroutine(float targetCutoffFrequency);
    Routine StartMusic();
    std::shared_ptr<const Wave> WaveOf(AudioClip clip);

    Mixer& mixer_;
    std::map<std::string, std::shared_ptr<const Wave>> waves_;
    RoutineHandle currentCoroutine_;
    bool isMuffled_ = false;
};

} // namespace corvane
