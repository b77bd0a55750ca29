// A recording in memory, read from a WAV file of 16-bit samples in mono or stereo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct Wave {
    /// Throws `ContentError`, naming `path`, for anything but such a file with at least one sample.
    static Wave Parse(std::string_view file, const std::string& path);

    std::size_t Frames() const { return samples.size() / channels; }

    int rate = 0;
    int channels = 1;
    /// Left and right alternate in stereo.
    std::vector<std::int16_t> samples;
};

} // namespace corvane
