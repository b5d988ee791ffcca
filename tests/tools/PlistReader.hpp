#pragma once
// A small reader of XML property lists (dict, key, string, integer, real,
// true, false, array), enough to check the generator's atlases parse.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace testing_tools {

struct PlistValue;
using PlistDict = std::vector<std::pair<std::string, PlistValue>>; //!< document order
using PlistArray = std::vector<PlistValue>;

struct PlistValue {
    std::variant<std::string, long long, double, bool, std::shared_ptr<PlistDict>, std::shared_ptr<PlistArray>> v;

    [[nodiscard]] const PlistDict* dict() const;
    [[nodiscard]] const std::string* string() const;
    [[nodiscard]] const PlistValue* operator[](const std::string& key) const;
};

class PlistReader {
public:
    /// The root value, or nothing on any syntax error (`error` says where).
    [[nodiscard]] static std::optional<PlistValue> parse(const std::string& xml, std::string* error = nullptr);
};

} // namespace testing_tools
