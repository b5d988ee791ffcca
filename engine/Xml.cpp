/*
 * Turns XML text into a tree that owns its strings, so nothing in the result points into the
 * parser's document. pugixml checks the markup first, then the single root is picked out and
 * copied recursively, with further checks on depth, duplicate attributes and encoding. The first
 * failure sets the reason and unwinds the whole copy.
 */
#include "engine/Xml.hpp"

#include "engine/Utf8.hpp"

#include <pugixml.hpp>

namespace engine {

const std::string* XmlElement::attribute(std::string_view key) const
{
    // A linear search with exact, case-sensitive matching. The pointer is into the vector, so it
    // is good only until the attributes change.
    for (const auto& [k, v] : attributes)
        if (k == key)
            return &v;
    return nullptr;
}

const XmlElement* XmlElement::child(std::string_view childName) const
{
    for (const XmlElement& c : children)
        if (c.name == childName)
            return &c;
    return nullptr;
}

namespace {

// Copies the parsed tree into ours, checking what pugixml leaves to its
// caller. Recursion is bounded by kMaxDepth.
bool copy(const pugi::xml_node& from, XmlElement& to, int depth, std::string& error)
{
    // The root comes in at depth 1, so level 64 passes and level 65 is refused before it is
    // copied.
    if (depth > Xml::kMaxDepth) {
        error = "nesting deeper than " + std::to_string(Xml::kMaxDepth);
        return false;
    }
    to.name = from.name();
    if (!utf8::valid(to.name)) {
        error = "element name is not UTF-8";
        return false;
    }
    for (const pugi::xml_attribute& a : from.attributes()) {
        std::string key = a.name();
        if (to.attribute(key)) {
            error = "attribute '" + key + "' twice on <" + to.name + ">";
            return false;
        }
        std::string value = a.value();
        if (!utf8::valid(key) || !utf8::valid(value)) {
            error = "attribute of <" + to.name + "> is not UTF-8";
            return false;
        }
        to.attributes.emplace_back(std::move(key), std::move(value));
    }
    for (const pugi::xml_node& n : from.children()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            // Pieces are joined across child elements: a<b/>c gives "ac". Whitespace-only runs
            // arrive too, because of parse_ws_pcdata, so indentation between children is part of
            // the text.
            to.text += n.value();
        } else if (n.type() == pugi::node_element) {
            to.children.emplace_back();
            // The reference to the new child holds during the recursion, which grows only that
            // child's own vectors.
            if (!copy(n, to.children.back(), depth + 1, error))
                return false;
        }
    }
    if (!utf8::valid(to.text)) {
        error = "text of <" + to.name + "> is not UTF-8";
        return false;
    }
    return true;
}

} // namespace

std::optional<XmlElement> Xml::parse(std::string_view text, std::string* error)
{
    std::string why;
    pugi::xml_document doc;
    // No parse_doctype: a DTD is skipped, so no entity of it is ever expanded.
    const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                                                     pugi::encoding_utf8);
    std::optional<XmlElement> out;
    if (!r) {
        why = std::string(r.description()) + " at byte " + std::to_string(r.offset);
    } else {
        pugi::xml_node root;
        int roots = 0;
        // Comments and declarations at the top level are not counted; the first element is kept
        // and the rest only raise the count.
        for (const pugi::xml_node& n : doc.children())
            if (n.type() == pugi::node_element && roots++ == 0)
                root = n;
        if (roots != 1) {
            why = roots == 0 ? "no root element" : "more than one root element";
        } else {
            out.emplace();
            // On failure the tree is partly filled, so it is dropped whole.
            if (!copy(root, *out, 1, why))
                out.reset();
        }
    }
    // Success clears the caller's string, so an old reason does not linger.
    if (error)
        *error = out ? std::string() : why;
    return out;
}

} // namespace engine
