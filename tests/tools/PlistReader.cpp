/*
 * Turns XML property-list text into a tree of PlistValue by recursive descent, then lets callers
 * look values up by key. parse() builds one Parser per call; document() gets past the prolog and
 * the opening plist tag, and value() picks a branch by the tag ahead, calling itself for nested
 * containers. The helpers share the cursor m_pos, so the order of calls spells out the grammar.
 * Failure travels up as an empty optional.
 */
#include "tools/PlistReader.hpp"

#include <cctype>

namespace testing_tools {

namespace {

class Parser {
public:
    explicit Parser(const std::string& s) : m_s(s) {}

    // Only "<plist" is matched, so skipTo passes over the tag's attributes unread. One root value
    // must follow, then the closing tag; text after that is not looked at.
    std::optional<PlistValue> document()
    {
        skipProlog();
        if (!expect("<plist") || !skipTo('>'))
            return std::nullopt;
        auto v = value();
        if (!v || !expect("</plist>"))
            return std::nullopt;
        return v;
    }

    std::string error;

private:
    void ws()
    {
        while (m_pos < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_pos])))
            ++m_pos;
    }
    // Skips whitespace even when the answer is no, so value() can try one tag after another from
    // the same spot. At the end of input m_pos equals the size and compare sees an empty
    // remainder, which gives false.
    bool lookingAt(const char* t)
    {
        ws();
        return m_s.compare(m_pos, std::char_traits<char>::length(t), t) == 0;
    }
    bool expect(const char* t)
    {
        if (!lookingAt(t)) {
            error = std::string("expected ") + t + " at byte " + std::to_string(m_pos);
            return false;
        }
        m_pos += std::char_traits<char>::length(t);
        return true;
    }
    bool skipTo(char c)
    {
        const auto p = m_s.find(c, m_pos);
        if (p == std::string::npos)
            return false;
        m_pos = p + 1;
        return true;
    }
    void skipProlog()
    {
        while (lookingAt("<?") || lookingAt("<!"))
            skipTo('>');
    }
    // Takes the characters up to `close` without calling ws(), so blanks inside a string survive.
    // Fails when the closing tag is missing or an entity is unterminated or not among the five
    // below; numeric references are refused too.
    std::optional<std::string> text(const char* close)
    {
        const auto end = m_s.find(close, m_pos);
        if (end == std::string::npos)
            return std::nullopt;
        std::string raw = m_s.substr(m_pos, end - m_pos);
        m_pos = end + std::char_traits<char>::length(close);
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const auto semi = raw.find(';', i);
            if (semi == std::string::npos)
                return std::nullopt;
            const std::string ent = raw.substr(i, semi - i + 1);
            if (ent == "&amp;") out += '&';
            else if (ent == "&lt;") out += '<';
            else if (ent == "&gt;") out += '>';
            else if (ent == "&quot;") out += '"';
            else if (ent == "&apos;") out += '\'';
            else return std::nullopt;
            // Resumes after the semicolon, so decoded output is not scanned again: "&amp;lt;"
            // gives "&lt;", not "<".
            i = semi;
        }
        return out;
    }

    std::optional<PlistValue> value()
    {
        if (lookingAt("<dict>")) {
            expect("<dict>");
            // Copies of a PlistValue share this container through the pointer, so passing results
            // up does not clone the subtree.
            auto d = std::make_shared<PlistDict>();
            while (!lookingAt("</dict>")) {
                if (!expect("<key>"))
                    return std::nullopt;
                auto k = text("</key>");
                auto v = k ? value() : std::nullopt;
                if (!v)
                    return std::nullopt;
                d->emplace_back(*k, *v);
            }
            expect("</dict>");
            return PlistValue{d};
        }
        if (lookingAt("<array>")) {
            expect("<array>");
            auto a = std::make_shared<PlistArray>();
            while (!lookingAt("</array>")) {
                auto v = value();
                if (!v)
                    return std::nullopt;
                a->push_back(*v);
            }
            expect("</array>");
            return PlistValue{a};
        }
        if (lookingAt("<string>")) {
            expect("<string>");
            auto t = text("</string>");
            return t ? std::optional<PlistValue>(PlistValue{*t}) : std::nullopt;
        }
        if (lookingAt("<integer>")) {
            expect("<integer>");
            auto t = text("</integer>");
            if (!t)
                return std::nullopt;
            return PlistValue{std::stoll(*t)};
        }
        if (lookingAt("<real>")) {
            expect("<real>");
            auto t = text("</real>");
            if (!t)
                return std::nullopt;
            return PlistValue{std::stod(*t)};
        }
        if (lookingAt("<true/>")) {
            expect("<true/>");
            return PlistValue{true};
        }
        if (lookingAt("<false/>")) {
            expect("<false/>");
            return PlistValue{false};
        }
        error = "unexpected element at byte " + std::to_string(m_pos);
        return std::nullopt;
    }

    // A reference, not a copy: the text must outlive the parser.
    const std::string& m_s;
    std::size_t m_pos = 0;
};

} // namespace

const PlistDict* PlistValue::dict() const
{
    const auto* d = std::get_if<std::shared_ptr<PlistDict>>(&v);
    return d ? d->get() : nullptr;
}

const std::string* PlistValue::string() const { return std::get_if<std::string>(&v); }

// Searches in document order, so the first of several equal keys wins. Null means either no
// dictionary or no such key.
const PlistValue* PlistValue::operator[](const std::string& key) const
{
    if (const PlistDict* d = dict())
        for (const auto& [k, val] : *d)
            if (k == key)
                return &val;
    return nullptr;
}

std::optional<PlistValue> PlistReader::parse(const std::string& xml, std::string* error)
{
    Parser p(xml);
    auto v = p.document();
    if (!v && error)
        *error = p.error;
    return v;
}

} // namespace testing_tools
