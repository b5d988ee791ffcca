#include "engine/Xml.hpp"

#include "engine/Utf8.hpp"

#include <cstdlib>

namespace engine {

const std::string* XmlElement::attribute(std::string_view key) const
{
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

class Parser {
public:
    explicit Parser(std::string_view s) : m_s(s) {}

    std::optional<XmlElement> document(std::string* error)
    {
        skipMisc();
        if (!startsWith("<")) {
            fail("no root element");
        } else {
            XmlElement root;
            if (element(root)) {
                if (error)
                    error->clear();
                return root;
            }
        }
        if (error)
            *error = m_error + " at byte " + std::to_string(m_pos);
        return std::nullopt;
    }

private:
    bool startsWith(std::string_view p) const { return m_s.substr(m_pos, p.size()) == p; }
    bool fail(std::string why)
    {
        if (m_error.empty())
            m_error = std::move(why);
        return false;
    }
    void skipSpace()
    {
        while (m_pos < m_s.size() && (m_s[m_pos] == ' ' || m_s[m_pos] == '\t' || m_s[m_pos] == '\n' || m_s[m_pos] == '\r'))
            ++m_pos;
    }
    bool skipPast(std::string_view end)
    {
        const std::size_t p = m_s.find(end, m_pos);
        if (p == std::string_view::npos)
            return fail("unterminated markup");
        m_pos = p + end.size();
        return true;
    }
    // Prolog, comments, processing instructions and DOCTYPE between elements.
    void skipMisc()
    {
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                if (!skipPast("?>"))
                    return;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->"))
                    return;
            } else if (startsWith("<!DOCTYPE") || startsWith("<!doctype")) {
                // Internal subsets ([...]) are skipped whole.
                int depth = 0;
                while (m_pos < m_s.size()) {
                    const char c = m_s[m_pos++];
                    if (c == '[')
                        ++depth;
                    else if (c == ']')
                        --depth;
                    else if (c == '>' && depth <= 0)
                        break;
                }
            } else {
                return;
            }
        }
    }
    std::string name()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_s.size()) {
            const char c = m_s[m_pos];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>' || c == '=')
                break;
            ++m_pos;
        }
        return std::string(m_s.substr(start, m_pos - start));
    }
    void decodeInto(std::string& out, std::string_view raw)
    {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out.push_back(raw[i]);
                continue;
            }
            const std::size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos) {
                out.push_back('&');
                continue;
            }
            const std::string_view ent = raw.substr(i + 1, semi - i - 1);
            if (ent == "lt")
                out.push_back('<');
            else if (ent == "gt")
                out.push_back('>');
            else if (ent == "amp")
                out.push_back('&');
            else if (ent == "quot")
                out.push_back('"');
            else if (ent == "apos")
                out.push_back('\'');
            else if (!ent.empty() && ent[0] == '#') {
                const std::string num(ent.substr(1));
                const unsigned long v = (!num.empty() && (num[0] == 'x' || num[0] == 'X'))
                                            ? std::strtoul(num.c_str() + 1, nullptr, 16)
                                            : std::strtoul(num.c_str(), nullptr, 10);
                utf8::append(out, static_cast<char32_t>(v));
            } else {
                out.append(raw.substr(i, semi - i + 1));
            }
            i = semi;
        }
    }
    bool element(XmlElement& e)
    {
        if (++m_depth > 256)
            return fail("nesting too deep");
        ++m_pos; // '<'
        e.name = name();
        if (e.name.empty())
            return fail("element without a name");
        for (;;) {
            skipSpace();
            if (m_pos >= m_s.size())
                return fail("unterminated start tag");
            if (startsWith("/>")) {
                m_pos += 2;
                --m_depth;
                return true;
            }
            if (m_s[m_pos] == '>') {
                ++m_pos;
                break;
            }
            std::string key = name();
            skipSpace();
            if (key.empty() || m_pos >= m_s.size() || m_s[m_pos] != '=')
                return fail("malformed attribute");
            ++m_pos;
            skipSpace();
            if (m_pos >= m_s.size() || (m_s[m_pos] != '"' && m_s[m_pos] != '\''))
                return fail("unquoted attribute");
            const char q = m_s[m_pos++];
            const std::size_t end = m_s.find(q, m_pos);
            if (end == std::string_view::npos)
                return fail("unterminated attribute");
            std::string value;
            decodeInto(value, m_s.substr(m_pos, end - m_pos));
            m_pos = end + 1;
            e.attributes.emplace_back(std::move(key), std::move(value));
        }
        // Content.
        for (;;) {
            if (m_pos >= m_s.size())
                return fail("unterminated element " + e.name);
            if (startsWith("</")) {
                m_pos += 2;
                const std::string closing = name();
                skipSpace();
                if (closing != e.name || m_pos >= m_s.size() || m_s[m_pos] != '>')
                    return fail("mismatched end tag " + closing);
                ++m_pos;
                --m_depth;
                return true;
            }
            if (startsWith("<!--")) {
                if (!skipPast("-->"))
                    return false;
                continue;
            }
            if (startsWith("<![CDATA[")) {
                m_pos += 9;
                const std::size_t end = m_s.find("]]>", m_pos);
                if (end == std::string_view::npos)
                    return fail("unterminated CDATA");
                e.text.append(m_s.substr(m_pos, end - m_pos));
                m_pos = end + 3;
                continue;
            }
            if (startsWith("<?")) {
                if (!skipPast("?>"))
                    return false;
                continue;
            }
            if (m_s[m_pos] == '<') {
                e.children.emplace_back();
                if (!element(e.children.back()))
                    return false;
                continue;
            }
            const std::size_t next = m_s.find('<', m_pos);
            const std::size_t end = next == std::string_view::npos ? m_s.size() : next;
            decodeInto(e.text, m_s.substr(m_pos, end - m_pos));
            m_pos = end;
        }
    }

    std::string_view m_s;
    std::size_t m_pos = 0;
    int m_depth = 0;
    std::string m_error;
};

} // namespace

std::optional<XmlElement> Xml::parse(std::string_view text, std::string* error)
{
    return Parser(text).document(error);
}

} // namespace engine
