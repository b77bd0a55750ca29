/*
 * Tests the mixer by rendering stereo samples without a sound device and comparing them with
 * values worked out from the input waves. Each Render continues where the last one stopped, so the
 * calls also act as the clock. The final test covers parsing of WAV files.
 */
#include "Engine/Mixer.h"

#include "Engine/IResources.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Three times the rate of Tone, whose waves must therefore be resampled; Constant uses this rate
// directly.
constexpr int Rate = 48000;

/// A second of it at 16 kHz and half of full scale.
std::shared_ptr<Wave> Tone(double hertz) {
    auto wave = std::make_shared<Wave>(Wave{.rate = 16000});
    for (int frame = 0; frame < wave->rate; ++frame)
        wave->samples.push_back(std::int16_t(16384 * std::sin(2 * std::numbers::pi * hertz * frame / 16000)));
    return wave;
}

std::shared_ptr<Wave> Constant(std::int16_t sample) {
    return std::make_shared<Wave>(Wave{Rate, 1, std::vector<std::int16_t>(Rate, sample)});
}

std::vector<float> Render(Mixer& mixer, double seconds) {
    std::vector<float> stereo(2 * std::size_t(seconds * Rate));
    mixer.Render(stereo, Rate);
    return stereo;
}

TEST(Mixer, LoopsMusicAtItsPitchWithoutASeam) {
    Mixer mixer;
    mixer.PlayMusic(Tone(100));
    Render(mixer, 0.5);
    // The tone lasts one second, so this stretch from 0.5 to 1.5 seconds crosses the point where
    // it loops.
    const std::vector<float> stereo = Render(mixer, 1);
    // Three samples of a pure tone give the third from the first two.
    const double factor = 2 * std::cos(2 * std::numbers::pi * 100 / Rate);
    // Left and right alternate, so the previous sample of the same channel is two places back, and
    // the first two frames have no full history.
    for (std::size_t at = 4; at < stereo.size(); ++at)
        ASSERT_NEAR(stereo[at], factor * stereo[at - 2] - stereo[at - 4], 3e-5) << at;
    EXPECT_NEAR(std::ranges::max(stereo), 0.5, 0.01);
}

TEST(Mixer, FiltersTheMusicAboveTheCutoff) {
    // At the cutoff a tone of 0.5 falls to 0.5 / √2 = 0.354; two octaves above, it is down to
    // about a sixteenth.
    const struct {
        float tone, cutoff, peak;
    } cases[] = {{2000, 5000, 0.49f}, {2000, 500, 0.03f}, {500, 500, 0.354f}, {100, 500, 0.5f}};
    for (const auto& [tone, cutoff, peak] : cases) {
        Mixer mixer;
        mixer.PlayMusic(Tone(tone));
        mixer.SetCutoff(cutoff);
        // Lets the filter settle before the peak is measured.
        Render(mixer, 0.1);
        EXPECT_NEAR(std::ranges::max(Render(mixer, 0.1)), peak, 0.01) << tone << " Hz under " << cutoff;
    }
}

TEST(Mixer, DropsTheOldestVoiceAndNeverDoublesOne) {
    Mixer mixer;
    mixer.PlayOnce(Mixer::Source::Sounds, Constant(9000));
    for (std::size_t count = 0; count < Mixer::MaxVoices; ++count)
        mixer.PlayOnce(Mixer::Source::Sounds, Constant(1024));
    // Each voice adds 1024 / 32768 = 1/32, so the sum is exact only if the 9000 is gone.
    EXPECT_FLOAT_EQ(Render(mixer, 0.1).back(), Mixer::MaxVoices / 32.0f);
    EXPECT_EQ(Render(mixer, 1).back(), 0);

    const auto loud = Constant(24576);
    mixer.PlayOnce(Mixer::Source::Sounds, loud);
    mixer.PlayOnce(Mixer::Source::Sounds, loud);
    // The same wave started twice before a render counts once: 24576 / 32768 = 0.75.
    EXPECT_FLOAT_EQ(Render(mixer, 0.1).back(), 0.75f);
    mixer.PlayOnce(Mixer::Source::Sounds, loud);
    // Started again later, it is a second voice, and the sum of 1.5 is clipped to 1.
    EXPECT_EQ(Render(mixer, 0.1).back(), 1);
}

TEST(Wave, RefusesFilesThatAreCutShortOrOfAnotherKind) {
    const std::string file = test::FakeResources().Require("sounds/button.wav");
    EXPECT_EQ(Wave::Parse(file, "button").Frames(), (file.size() - 44) / 2);
    // 44 bytes are a header without samples, and the last size cuts a 16-bit sample in half.
    for (const std::size_t size : {0ul, 11ul, 30ul, 44ul, file.size() - 1})
        EXPECT_THROW(Wave::Parse(file.substr(0, size), "button"), ContentError) << size;
    for (const std::size_t magicEncodingChannelsOrBits : {0, 20, 22, 34})
        EXPECT_THROW(
            Wave::Parse(std::string(file).replace(magicEncodingChannelsOrBits, 1, 1, '\0'), "button"),
            ContentError);
}

} // namespace
} // namespace corvane
