/*
 * Synthesizes a short decaying tone and returns it as a whole WAV file in memory. The name alone
 * sets the pitch, through a hash, and the duration sets the length and the rate of decay. Header
 * fields are computed from the sample count first, so exactly that many samples must follow.
 */
#include "tools/assetgen/SoundWriter.hpp"

#include "tools/assetgen/Hash.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Low half first: RIFF numbers are little-endian.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

void tag(std::vector<std::uint8_t>& out, const char t[4])
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(t[i]));
}

} // namespace

double SoundWriter::pitchOf(std::string_view name)
{
    // 0 to 23 semitones above middle C; 9 gives about 440 Hz and 12 doubles the base.
    const int semitone = static_cast<int>(fnv1a(name) % 24);
    return 261.6256 * std::pow(2.0, semitone / 12.0);
}

std::vector<std::uint8_t> SoundWriter::wav(std::string_view name, double seconds)
{
    // Half a second gives 11025 samples and 22050 data bytes. `seconds` must not be negative, as
    // the count is unsigned.
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * kSampleRate));
    const std::uint32_t dataBytes = samples * 2;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    tag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes of the 44-byte header.
    put32(out, 36 + dataBytes);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    tag(out, "data");
    put32(out, dataBytes);

    const double f = pitchOf(name);
    const double attack = 0.005;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A short attack and an exponential fall to -40 dB avoid clicks at both ends.
        const double env = std::min(1.0, t / attack) * std::exp(-4.6 * t / seconds);
        const double w = 2.0 * std::numbers::pi * f * t;
        // The two partials sum to at most 0.85, halved below, so samples stay within about 13926
        // and cannot overflow 16 bits.
        const double v = env * (0.6 * std::sin(w) + 0.25 * std::sin(2.0 * w));
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 0.5 * 32767.0))));
    }
    return out;
}

} // namespace assetgen
