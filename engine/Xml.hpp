#pragma once
// The engine's data files in XML (property-list atlases, tile maps), read by
// pugixml into a small owned tree. Elements, attributes, text and CDATA; the
// five standard entities and numeric references are decoded. A DTD is never
// read and no entity of one is expanded. Refused, with the reason: malformed
// markup, no root or more than one, nesting deeper than kMaxDepth, the same
// attribute twice on one element, text or names that are not valid UTF-8.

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
    /// Deepest element nesting accepted (the root is depth 1).
    static constexpr int kMaxDepth = 64;
    /// The root element, or nothing (with the reason in `error`) when refused.
    [[nodiscard]] static std::optional<XmlElement> parse(std::string_view text, std::string* error = nullptr);
};

} // namespace engine
