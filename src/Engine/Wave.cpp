/*
 * Turns the bytes of a WAV file into samples in memory. `Parse` finds the `fmt ` and `data` chunks
 * by name; a format chunk that is missing or too short reads as a `Format` of zeros, which
 * `Supported` refuses, so a single check ahead of the copy turns such files away.
 */
#include "Engine/Wave.h"

#include "Engine/IResources.h"

#include <bit>
#include <cstring>

namespace corvane {

namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is copied as it lies in the file");

struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bits;

    bool Supported() const {
        return encoding == 1 && bits == 16 && (channels == 1 || channels == 2) && rate > 0;
    }
};

/// All zeros when there are too few bytes.
template <class T>
T Read(std::string_view bytes) {
    T value{};
    if (bytes.size() >= sizeof value)
        std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

/// Empty when the chunk is missing or cut short.
std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = Read<std::uint32_t>(file.substr(at + 4));
        // Comparing with what is left keeps a huge size from wrapping a sum; the loop's condition
        // has already made sure of the 8 bytes.
        if (size > file.size() - at - 8)
            break;
        if (file.substr(at, 4) == name)
            return file.substr(at + 8, size);
        // Content of odd length is followed by a pad byte: a chunk of 5 bytes at 12 puts the next
        // at 12 + 8 + 5 + 1 = 26.
        at += 8 + size + size % 2;
    }
    return {};
}

} // namespace

Wave Wave::Parse(std::string_view file, const std::string& path) {
    const auto format = Read<Format>(FindChunk(file, "fmt "));
    const std::string_view data = FindChunk(file, "data");
    if (!file.starts_with("RIFF") || !format.Supported() || data.size() < std::size_t{2} * format.channels)
        throw ContentError(path, "not a whole WAV file of 16-bit samples in mono or stereo");

    Wave wave{format.rate, format.channels, std::vector<std::int16_t>(data.size() / 2)};
    std::memcpy(wave.samples.data(), data.data(), wave.samples.size() * 2);
    return wave;
}

} // namespace corvane
