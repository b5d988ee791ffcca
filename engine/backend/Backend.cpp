/*
 * Holds the pointer to the installed platform backend and the defaults a backend inherits when it
 * overrides nothing. Time comes from the director, picture sizes from the PNG header, and text
 * widths from the font file or else a fixed metric.
 */
#include "engine/backend/Backend.hpp"

#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/PngHeader.hpp"
#include "engine/Utf8.hpp"
#include "engine/backend/FontMetrics.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"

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
    // Looked up on each call, so installing null brings the fallback back at once; callers should
    // not keep the reference across an install.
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
    const auto h = PngHeader::readFile(fullPath);
    if (!h)
        return {};
    return {true, h->width, h->height};
}

float headlessTextWidth(float size, std::string_view text)
{
    double w = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = utf8::next(text, pos);
        // "Aé" at size 20 is 10 + 20 = 30 wide. A malformed byte decodes to U+FFFD and counts as a
        // full size.
        w += (c >= 0x20 && c <= 0x7E) ? 0.5 * size : 1.0 * size;
    }
    return static_cast<float>(w);
}

float Backend::textWidth(std::string_view font, float size, std::string_view utf8)
{
    // An empty name skips the file lookup; a font that yields no width falls through to the fixed
    // metric.
    if (!font.empty())
        if (const auto w = FontMetrics::width(Files::fullPath(std::string(font)), size, utf8))
            return *w;
    return headlessTextWidth(size, utf8);
}

float Backend::lineHeight(std::string_view /*font*/, float size) { return 1.2f * size; }

} // namespace engine
