/*
 * Measures text through FreeType from one process-wide table of open faces keyed by path. Both
 * public functions take the table's mutex, look the face up (opening it on first use) and hold the
 * lock until they have their answer, because the helpers fill the face's advance cache and its
 * reported set without locking.
 */
#include "engine/backend/FontMetrics.hpp"

#include "engine/Log.hpp"
#include "engine/Utf8.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

namespace engine {

namespace {

struct OpenFace {
    FT_Face face = nullptr;
    std::unordered_map<char32_t, FT_Fixed> advances; //!< font units, by code point
    std::set<char32_t> reported;                      //!< code points logged as missing
};

class Faces {
public:
    ~Faces()
    {
        // Faces are closed before the library: FT_Done_FreeType frees the faces it still owns, so
        // a later FT_Done_Face would touch freed memory.
        for (auto& [path, f] : m_faces)
            if (f && f->face)
                FT_Done_Face(f->face);
        if (m_library)
            FT_Done_FreeType(m_library);
    }

    /// The open face of a file, or null when it is not a readable font.
    OpenFace* face(const std::string& path)
    {
        if (auto it = m_faces.find(path); it != m_faces.end())
            return it->second.get();
        // Stays null when the library, the file or its em size fails, and the null is stored too,
        // so a bad path is tried once and not again.
        std::unique_ptr<OpenFace> f;
        if (m_library || FT_Init_FreeType(&m_library) == 0) {
            FT_Face face = nullptr;
            if (FT_New_Face(m_library, path.c_str(), 0, &face) == 0) {
                if (face->units_per_EM > 0) {
                    f = std::make_unique<OpenFace>();
                    f->face = face;
                } else {
                    FT_Done_Face(face);
                }
            }
        }
        return m_faces.emplace(path, std::move(f)).first->second.get();
    }

    std::mutex lock;

private:
    FT_Library m_library = nullptr;
    std::map<std::string, std::unique_ptr<OpenFace>> m_faces;
};

Faces& faces()
{
    static Faces* all = new Faces; // kept to the end of the process, like the backends
    return *all;
}

FT_Fixed advance(OpenFace& f, const std::string& path, char32_t c)
{
    if (auto it = f.advances.find(c); it != f.advances.end())
        return it->second;
    const FT_UInt glyph = FT_Get_Char_Index(f.face, c);
    // Control characters below 0x20 are not reported; for the rest, insert() yields true only the
    // first time.
    if (glyph == 0 && c >= 0x20 && f.reported.insert(c).second) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        std::string shown;
        utf8::append(shown, c);
        Log::write(LogLevel::Warn, "engine", "text: font '" + path + "' is missing " + code + " '" + shown + "'");
    }
    FT_Fixed units = 0;
    // Glyph 0 is the font's missing-glyph box, so an absent character still adds a width; a failed
    // read counts as 0.
    if (FT_Get_Advance(f.face, glyph, FT_LOAD_NO_SCALE, &units) != 0)
        units = 0;
    f.advances.emplace(c, units);
    return units;
}

} // namespace

std::optional<float> FontMetrics::width(const std::string& path, float size, std::string_view text)
{
    Faces& all = faces();
    const std::lock_guard<std::mutex> guard(all.lock);
    OpenFace* f = all.face(path);
    if (!f)
        return std::nullopt;
    double units = 0;
    for (std::size_t pos = 0; pos < text.size();)
        units += static_cast<double>(advance(*f, path, utf8::next(text, pos)));
    // For example, 1200 units at size 20 with 1000 units per em give 24 points; empty text gives
    // 0, not nullopt.
    return static_cast<float>(units * size / f->face->units_per_EM);
}

std::optional<bool> FontMetrics::hasGlyph(const std::string& path, char32_t c)
{
    Faces& all = faces();
    const std::lock_guard<std::mutex> guard(all.lock);
    OpenFace* f = all.face(path);
    if (!f)
        return std::nullopt;
    // Asks the face directly instead of through advance(), which would log a missing glyph.
    return FT_Get_Char_Index(f->face, c) != 0;
}

} // namespace engine
