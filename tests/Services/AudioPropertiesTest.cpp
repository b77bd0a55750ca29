/*
 * Renders the game's mixed sound into memory and measures it, so that volumes, muting, muffling
 * and the music's position can be checked without a sound device. Launch builds a runtime around a
 * one-button scene and hands it a Speaker, which keeps the mixer it is given. Listen then pulls
 * samples out of that mixer, and Peak and VolumeOf reduce them to a loudness. Advance moves the
 * game's clock and Listen the rendered sound, so a test has to drive both.
 */
#include "Services/AudioProperties.h"

#include "Engine/Mixer.h"
#include "Engine/Widgets.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct Speaker : IAudioOutput {
    void Play(std::shared_ptr<Mixer> played) override { mixer = std::move(played); }

    std::shared_ptr<Mixer> mixer;
};

struct AudioTest : testing::Test, test::TestWorld {
    AudioTest() { Launch(); }

    void Launch() {
        // The old runtime goes before the new one is built. The assignment alone would build first
        // and destroy after, leaving two runtimes on the same files and speaker for a moment.
        runtime.reset();
        runtime = std::make_unique<Runtime>(
            PlatformServices{.files = files, .resources = resources, .system = system, .audio = speaker});
        // The scene owns the node, so the plain pointer in audio lasts only as long as the scene;
        // the builder sets it whenever it runs.
        runtime->LoadScene([this] {
            auto scene = std::make_unique<Node>();
            audio = &scene->Add<AudioProperties>("audio");
            scene->Add<Button>("button");
            return scene;
        });
        Advance(0.2f);
    }

    std::vector<float> Listen(float seconds) {
        // Two floats to a frame, left and right: 0.1 s is 3200 frames and 6400 floats.
        std::vector<float> stereo(2 * std::size_t(seconds * 32000));
        speaker->mixer->Render(stereo, 32000);
        return stereo;
    }

    float Peak(float seconds) {
        // For a range, minmax returns values and not references, so the temporary vector may end
        // with this line. A wave may swing further down than up, hence both ends count.
        const auto [low, high] = std::ranges::minmax(Listen(seconds));
        return std::max(-low, high);
    }

    /// A clip's peak once the volume has settled, as a share of the file's own.
    float VolumeOf(AudioClip clip) {
        audio->PlaySound(clip);
        Listen(1.5f);
        audio->PlaySound(clip);
        const std::string path = "sounds/" + std::string(clip) + ".wav";
        const auto [low, high] = std::ranges::minmax(Wave::Parse(resources->Require(path), path).samples);
        // Brings the file's 16-bit peak to the mixer's scale. A rendered peak of 0.08 from a file
        // that peaks at 16384 gives 0.08 * 32768 / 16384 = 0.16.
        return Peak(1.5f) * 32768 / float(std::max<int>(-low, high));
    }

    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    AudioProperties* audio = nullptr;
};

TEST_F(AudioTest, EveryClipPlaysAtItsVolume) {
    using A = AudioProperties;
    // Peak measures the whole mix, so music would add to each clip.
    audio->MusicMute(0);
    EXPECT_NEAR(VolumeOf(A::cashSound), 0.16, 0.001);
    EXPECT_NEAR(VolumeOf(A::buttonSound), 0.5, 0.001);
    for (const AudioClip clip : {A::notificationSound, A::failSound, A::reviewSound, A::vacationSound,
                                 A::designAndTechnologyBubbles})
        EXPECT_NEAR(VolumeOf(clip), 1, 0.001) << clip;
    for (const auto& family : {A::sicknessSounds, A::conflictSounds, A::dismissalSounds})
        for (const AudioClip clip : family)
            EXPECT_NEAR(VolumeOf(clip), 1, 0.001) << clip;
}

TEST_F(AudioTest, MusicAndSoundsAreMutedApart) {
    audio->MusicMute(0);
    EXPECT_EQ(Peak(0.1f), 0);
    Tap("button");
    EXPECT_GT(Peak(0.2f), 0.1f);

    audio->SoundsMute(0);
    // Gives the mix 0.1 s to take up the mute before new sounds start.
    Listen(0.1f);
    Tap("button");
    audio->PlaySound(AudioProperties::cashSound);
    EXPECT_EQ(Peak(0.2f), 0);
    audio->MusicMute(1);
    EXPECT_GT(Peak(0.5f), 0.02f);
    system->PauseChanged(true);
    EXPECT_EQ(Peak(0.2f), 0);
}

TEST_F(AudioTest, MufflingGlidesOnFromWhereItIs) {
    audio->SetMuffled(true);
    Advance(0.08f);
    // 2750 is half way from 5000 to 500. Turning back starts there and takes its first step within
    // the call: 2975 is 2750 plus a tenth of the 2250 still to go.
    EXPECT_NEAR(speaker->mixer->Cutoff(), 2750, 1);
    audio->SetMuffled(false);
    EXPECT_NEAR(speaker->mixer->Cutoff(), 2975, 1);
    Advance(0.22f);
    EXPECT_EQ(speaker->mixer->Cutoff(), 5000);

    audio->SetMuffled(true);
    Advance(0.22f);
    EXPECT_EQ(speaker->mixer->Cutoff(), 500);
    runtime->RequestSceneReload();
    Advance(0.3f);
    EXPECT_EQ(speaker->mixer->Cutoff(), 5000);
}

TEST_F(AudioTest, MusicGoesOnThroughAReload) {
    Listen(1);
    // Samples from 1.0 s to 1.1 s after a launch. The second launch plays the same first second,
    // then reloads without rendering, so music that started over would give other samples here.
    const std::vector<float> undisturbed = Listen(0.1f);
    Launch();
    Listen(1);
    runtime->RequestSceneReload();
    Advance(0.3f);
    EXPECT_EQ(Listen(0.1f), undisturbed);
}

TEST_F(AudioTest, MissingAndBrokenFilesPlayNothing) {
    // No value stands for a missing file, and "RIFF" for one that breaks off after the first four
    // bytes of its header. Both are set before Launch so that the new runtime meets them from its
    // start.
    resources->overrides = {{"sounds/music.wav", std::nullopt}, {"sounds/button.wav", "RIFF"}};
    Launch();
    Tap("button");
    EXPECT_EQ(Peak(0.2f), 0);
    EXPECT_TRUE(Logged("sounds/music.wav"));
    EXPECT_TRUE(Logged("sounds/button.wav"));
}

} // namespace
} // namespace corvane
