/*
 * Renders a node tree as indented text by recursion: one string is passed by reference through the
 * levels, and each node appends its own line to it. Kind, texture, text and percent come from the
 * description a node fills in, the rest from its getters. Fractional values share one formatter,
 * so they are all rounded alike.
 */
#include "engine/TreeDump.hpp"

#include "engine/Node.hpp"
#include "engine/NodeDescription.hpp"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

void escapeInto(std::string& out, const std::string& text)
{
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out.push_back(c);
        }
    }
}

void line(std::string& out, const Node& n, int depth)
{
    NodeDescription d;
    n.describe(d);
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += d.kind;
    if (!n.name().empty())
        out += " name=" + n.name();
    if (!d.texture.empty())
        out += " tex=" + d.texture;
    // Text that is present but empty still prints as text="", unlike a node without text.
    if (d.text) {
        out += " text=\"";
        escapeInto(out, *d.text);
        out += '"';
    }
    out += " pos=(" + TreeDump::number(n.position().x) + "," + TreeDump::number(n.position().y) + ")";
    out += " size=" + TreeDump::number(n.contentSize().width) + "x" + TreeDump::number(n.contentSize().height);
    out += n.isVisible() ? " vis=1" : " vis=0";
    out += " op=" + std::to_string(n.opacity());
    if (n.tag() != -1)
        out += " tag=" + std::to_string(n.tag());
    if (n.localZOrder() != 0)
        out += " z=" + std::to_string(n.localZOrder());
    // Scales 2 and 2 print scale=2, while 2 and 1 print scale=2,1.
    if (n.scaleX() != 1 || n.scaleY() != 1) {
        out += " scale=" + TreeDump::number(n.scaleX());
        if (n.scaleY() != n.scaleX())
            out += "," + TreeDump::number(n.scaleY());
    }
    if (n.rotation() != 0)
        out += " rot=" + TreeDump::number(n.rotation());
    if (d.percent && *d.percent != 0)
        out += " pct=" + TreeDump::number(*d.percent);
    out += '\n';
}

void walk(std::string& out, const Node& n, int depth)
{
    // One index serves both loops, so each child is visited once. The split relies on the children
    // being sorted by localZOrder.
    std::size_t i = 0;
    const std::size_t count = n.childCount();
    for (; i < count && n.childAt(i)->localZOrder() < 0; ++i)
        walk(out, *n.childAt(i), depth + 1);
    line(out, n, depth);
    for (; i < count; ++i)
        walk(out, *n.childAt(i), depth + 1);
}

} // namespace

std::string TreeDump::number(double v)
{
    const double r = std::round(v * 1000.0) / 1000.0;
    // Catches negative zero too: -0.0004 rounds to -0, which would print with a sign.
    if (r == 0.0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", r);
    std::string s(buf);
    // 540 goes from 540.000 to "540." and then "540"; 28.800 stops at 28.8.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

std::string TreeDump::of(const Node& root)
{
    std::string out;
    walk(out, root, 0);
    return out;
}

} // namespace engine
