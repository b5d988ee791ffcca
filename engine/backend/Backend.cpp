#include "engine/backend/Backend.hpp"

#include "engine/Director.hpp"
#include "engine/Utf8.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"

#include <array>
#include <fstream>

namespace engine {

namespace {

Backend*& installed()
{
    static Backend* b = nullptr;
    return b;
}

} // namespace

void Backend::install(Backend* backend) { installed() = backend; }

Backend& Backend::current()
{
    if (Backend* b = installed())
        return *b;
    static HeadlessBackend* fallback = new HeadlessBackend; // never destroyed, like the runtime
    return *fallback;
}

double Backend::now() { return Director::time(); }

Size Backend::openView(const std::string& /*name*/, const ContextAttributes& /*attributes*/) { return {}; }

void Backend::render(const DrawList& /*list*/, const View* /*view*/) {}

ImageInfo Backend::imageInfo(const std::string& fullPath)
{
    // PNG: 8-byte signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    std::ifstream in(fullPath, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), static_cast<std::streamsize>(h.size())))
        return {};
    static constexpr unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[static_cast<std::size_t>(i)] != sig[i])
            return {};
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R')
        return {};
    const auto be32 = [&](std::size_t i) {
        return (static_cast<std::uint32_t>(h[i]) << 24) | (static_cast<std::uint32_t>(h[i + 1]) << 16) |
               (static_cast<std::uint32_t>(h[i + 2]) << 8) | static_cast<std::uint32_t>(h[i + 3]);
    };
    const std::uint32_t w = be32(16), hh = be32(20);
    if (w == 0 || hh == 0 || w > 1u << 20 || hh > 1u << 20)
        return {};
    return {true, static_cast<int>(w), static_cast<int>(hh)};
}

float headlessTextWidth(float size, std::string_view text)
{
    double w = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = utf8::next(text, pos);
        w += (c >= 0x20 && c <= 0x7E) ? 0.5 * size : 1.0 * size;
    }
    return static_cast<float>(w);
}

float Backend::textWidth(std::string_view /*font*/, float size, std::string_view utf8) { return headlessTextWidth(size, utf8); }

float Backend::lineHeight(std::string_view /*font*/, float size) { return 1.2f * size; }

} // namespace engine
