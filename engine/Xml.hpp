#pragma once
// A small XML reader for the engine's own data files (property-list atlases,
// tile maps): elements, attributes, text, comments, CDATA and the five
// standard entities plus numeric references. No namespaces, no DTD.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text; //!< concatenated character data directly inside
    std::vector<XmlElement> children;

    /// Attribute value, or null.
    [[nodiscard]] const std::string* attribute(std::string_view key) const;
    /// First child element with this name, or null.
    [[nodiscard]] const XmlElement* child(std::string_view childName) const;
};

class Xml {
public:
    Xml() = delete;
    /// The root element, or nothing (with the reason in `error`) when malformed.
    [[nodiscard]] static std::optional<XmlElement> parse(std::string_view text, std::string* error = nullptr);
};

} // namespace engine
