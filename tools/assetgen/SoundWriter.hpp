#pragma once
// Short generated sounds: 16-bit mono PCM in a RIFF/WAVE container. The game
// opens them under .mp3 names; the mixer detects WAV by its header.

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

class SoundWriter {
public:
    static constexpr int kSampleRate = 22050; //!< Hz; placeholder blips need no more

    /// A plucked tone of `seconds` whose pitch (one of two octaves of
    /// semitones from middle C) follows a stable hash of `name`.
    [[nodiscard]] static std::vector<std::uint8_t> wav(std::string_view name, double seconds);

    /// The tone's frequency for `name`, in Hz.
    [[nodiscard]] static double pitchOf(std::string_view name);
};

} // namespace assetgen
