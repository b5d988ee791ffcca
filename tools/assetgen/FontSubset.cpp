/*
 * Cuts a font face down to a set of characters and gathers that set from text or source files.
 * collect and collectSources fill a set that the caller owns; make finds the face with FreeType,
 * then lets HarfBuzz cut it and returns the bytes. FreeType is used only to turn a family name
 * into a face index, which HarfBuzz then takes.
 */
#include "tools/assetgen/FontSubset.hpp"

#include "engine/Utf8.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-subset.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Makes a C release function part of the deleter's type, so each unique_ptr below frees its
// HarfBuzz object even when make throws.
template <class T, void (*Free)(T*)>
struct Releaser {
    void operator()(T* p) const { Free(p); }
};
using Blob = std::unique_ptr<hb_blob_t, Releaser<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, Releaser<hb_face_t, hb_face_destroy>>;
using Input = std::unique_ptr<hb_subset_input_t, Releaser<hb_subset_input_t, hb_subset_input_destroy>>;

} // namespace

int FontSubset::faceIndex(const std::string& path, std::string_view family)
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0)
        return -1;
    int found = -1;
    FT_Face face = nullptr;
    // Index -1 opens no particular face; it only lets FreeType report how many the file holds.
    if (FT_New_Face(lib, path.c_str(), -1, &face) == 0) {
        const long count = face->num_faces;
        FT_Done_Face(face);
        for (long i = 0; i < count && found < 0; ++i) {
            if (FT_New_Face(lib, path.c_str(), i, &face) != 0)
                continue;
            // The name must match exactly, case included. An empty family takes the first face
            // that opens, and a face without a name matches no other request.
            if (family.empty() || (face->family_name && family == face->family_name))
                found = static_cast<int>(i);
            FT_Done_Face(face);
        }
    }
    FT_Done_FreeType(lib);
    return found;
}

std::vector<std::uint8_t> FontSubset::make(const std::string& path, std::string_view family,
                                           const std::set<char32_t>& characters)
{
    const int index = faceIndex(path, family);
    if (index < 0)
        throw std::runtime_error("no face '" + std::string(family) + "' in " + path);
    const Blob blob(hb_blob_create_from_file_or_fail(path.c_str()));
    if (!blob)
        throw std::runtime_error("cannot read " + path);
    const Face face(hb_face_create(blob.get(), static_cast<unsigned>(index)));
    const Input input(hb_subset_input_create_or_fail());
    if (!face || !input)
        throw std::runtime_error("cannot open " + path + " for cutting");
    // The set belongs to input, so it is not released here.
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        hb_set_add(unicodes, c);
    for (const char32_t c : characters)
        hb_set_add(unicodes, c);
    const Face cut(hb_subset_or_fail(face.get(), input.get()));
    if (!cut)
        throw std::runtime_error("cannot cut " + path + " to the game's characters");
    const Blob bytes(hb_face_reference_blob(cut.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    if (!data || length == 0)
        throw std::runtime_error("cutting " + path + " gave no font");
    // data points into bytes, which is released on return, so the result has to be a copy.
    return {reinterpret_cast<const std::uint8_t*>(data), reinterpret_cast<const std::uint8_t*>(data) + length};
}

void FontSubset::collect(std::string_view utf8, std::set<char32_t>& into)
{
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = engine::utf8::next(utf8, pos);
        // Printable ASCII is left out because make adds it anyway. U+0085 is dropped and U+00A0 is
        // kept; a genuine replacement character in the text is dropped along with malformed bytes.
        if (c > 0x7E && c != engine::utf8::kReplacement && !(c >= 0x80 && c < 0xA0))
            into.insert(c);
    }
}

bool FontSubset::collectSources(const std::string& dir, std::set<char32_t>& into)
{
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return false;
    // Sorted, so a failure names the same file every time.
    std::vector<fs::path> files;
    // An error ends the walk at once and is reported below, so a half-read folder does not pass
    // for a complete one.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (it->is_regular_file(ec) && (p.extension() == ".cpp" || p.extension() == ".hpp"))
            files.push_back(p);
    }
    if (ec)
        return false;
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened has its fail flag set. On false, into may already hold
        // characters from earlier files.
        if (!in.eof() && in.fail())
            return false;
        collect(text, into);
    }
    return true;
}

} // namespace assetgen
