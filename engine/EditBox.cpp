/*
 * Runs a single text field: touches or direct calls open and close an edit, and typed input
 * changes m_text within the length limit, is shown through the label and is then reported to the
 * delegate. A file-wide pointer names the box being edited, and beginEditing() ends that box's
 * edit before it takes over the pointer. Setters refresh the label but tell the delegate nothing.
 */
#include "engine/EditBox.hpp"

#include "engine/Label.hpp"
#include "engine/NineSlice.hpp"
#include "engine/NodeDescription.hpp"
#include "engine/Touch.hpp"
#include "engine/TouchListener.hpp"
#include "engine/Utf8.hpp"
#include "engine/backend/Backend.hpp"

namespace engine {

namespace {

EditBox*& focus()
{
    static EditBox* f = nullptr;
    return f;
}

} // namespace

EditBox::EditBox(Size size, NineSlice* background) : m_background(background)
{
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(size);
    if (m_background) {
        addChild(m_background, -1);
        m_background->setAnchor({0, 0});
        m_background->setPosition(0, 0);
        m_background->setContentSize(size);
    }
    m_label = addChild(Label::make("", m_font, m_fontSize, {size.width, size.height}, HAlign::Left, VAlign::Center));
    m_label->setAnchor({0, 0});
    refreshLabel();
    TouchListener* l = addTouchListener();
    l->began = [this](const Touch& t) {
        if (!m_touchEnabled)
            return false;
        const Vec2 p = toNodeSpace(t.location());
        const bool inside = Rect(0, 0, contentSize().width, contentSize().height).contains(p);
        if (!inside && m_editing)
            endEditing(); // a tap elsewhere closes the keyboard
        return inside && isVisible();
    };
    l->ended = [this](const Touch& t) {
        if (!m_touchEnabled)
            return;
        // The finger may have moved since the touch began, so the position is tested again and a
        // release outside starts no edit.
        const Vec2 p = toNodeSpace(t.location());
        if (Rect(0, 0, contentSize().width, contentSize().height).contains(p))
            beginEditing();
    };
}

EditBox::~EditBox()
{
    // Without this, focused() would go on returning a destroyed box.
    if (focus() == this)
        focus() = nullptr;
}

EditBox* EditBox::make(Size size, NineSlice* background) { return engine::make<EditBox>(size, background); }

EditBox* EditBox::focused() { return focus(); }

void EditBox::setFont(const std::string& font, float size)
{
    m_font = font;
    m_fontSize = size;
    refreshLabel();
}

void EditBox::setFontColor(Rgba c)
{
    m_fontColor = c;
    refreshLabel();
}

void EditBox::setPlaceholder(const std::string& text)
{
    m_placeholder = text;
    refreshLabel();
}

void EditBox::setPlaceholderFont(const std::string& font, float size)
{
    m_placeholderFont = font;
    m_placeholderSize = size;
    refreshLabel();
}

void EditBox::setPlaceholderColor(Rgba c)
{
    m_placeholderColor = c;
    refreshLabel();
}

void EditBox::setMaxLength(int n)
{
    // A negative limit counts as 0, which cut() reads as unlimited.
    m_maxLength = n < 0 ? 0 : n;
    m_text = cut(m_text);
    refreshLabel();
}

std::string EditBox::cut(const std::string& s) const
{
    if (m_maxLength <= 0)
        return s;
    // Counting code points rather than bytes keeps a multi-byte character whole: with a limit of
    // 2, "éab" keeps "éa", which is 3 bytes.
    return std::string(utf8::prefix(s, static_cast<std::size_t>(m_maxLength)));
}

void EditBox::setText(const std::string& text)
{
    m_text = cut(text);
    refreshLabel();
}

void EditBox::refreshLabel()
{
    if (!m_label)
        return;
    // The placeholder disappears as soon as an edit begins, even before the first character is
    // typed.
    const bool showPlaceholder = m_text.empty() && !m_editing;
    if (showPlaceholder) {
        // The placeholder's size counts only when it has its own font; otherwise both font and
        // size come from the main text.
        m_label->setFont(m_placeholderFont.empty() ? m_font : m_placeholderFont);
        m_label->setFontSize(m_placeholderFont.empty() ? m_fontSize : m_placeholderSize);
        m_label->setTextColor(m_placeholderColor);
        m_label->setString(m_placeholder);
    } else {
        m_label->setFont(m_font);
        m_label->setFontSize(m_fontSize);
        m_label->setTextColor(m_fontColor);
        m_label->setString(m_text);
    }
}

void EditBox::beginEditing()
{
    if (m_editing)
        return;
    // The other box ends first, so the backend hears its textInputEnded() before this box's
    // textInputStarted().
    if (EditBox* other = focus(); other && other != this)
        other->endEditing();
    m_editing = true;
    focus() = this;
    Backend::current().textInputStarted(nodeToWorldTransform().applyBounds({0, 0, contentSize().width, contentSize().height}));
    refreshLabel();
    if (m_delegate)
        m_delegate->onEditBegin(this);
}

void EditBox::endEditing()
{
    if (!m_editing)
        return;
    // The flag drops before onEditEnd, so a handler that calls endEditing() again returns at once
    // instead of recursing.
    m_editing = false;
    if (focus() == this)
        focus() = nullptr;
    Backend::current().textInputEnded();
    refreshLabel();
    if (m_delegate)
        m_delegate->onEditEnd(this);
}

void EditBox::insertText(const std::string& utf8)
{
    if (!m_editing)
        return;
    // The joined text is cut, so input past the limit loses its tail; onTextChanged fires even
    // when the box was full and nothing was added.
    m_text = cut(m_text + utf8);
    refreshLabel();
    if (m_delegate)
        m_delegate->onTextChanged(this, m_text);
}

void EditBox::deleteBackward()
{
    if (!m_editing || m_text.empty())
        return;
    // The check for empty text comes first because n is unsigned and n - 1 would wrap at 0.
    const std::size_t n = utf8::length(m_text);
    m_text = std::string(utf8::prefix(m_text, n - 1));
    refreshLabel();
    if (m_delegate)
        m_delegate->onTextChanged(this, m_text);
}

void EditBox::pressReturn()
{
    // With a limit of 5 and 5 code points stored no newline is added, yet onTextChanged and
    // onReturn still fire.
    if (m_maxLength <= 0 || utf8::length(m_text) < static_cast<std::size_t>(m_maxLength))
        m_text += "\n";
    refreshLabel();
    if (m_delegate) {
        m_delegate->onTextChanged(this, m_text);
        m_delegate->onReturn(this);
    }
    m_editing = false;
    if (focus() == this)
        focus() = nullptr;
    Backend::current().textInputEnded();
    refreshLabel();
    if (m_delegate)
        m_delegate->onEditEnd(this);
}

void EditBox::simulateInput(const std::string& text)
{
    beginEditing();
    m_text = cut(text);
    refreshLabel();
    if (m_delegate)
        m_delegate->onTextChanged(this, m_text);
    endEditing();
}

void EditBox::simulateReturn()
{
    beginEditing();
    pressReturn();
}

void EditBox::exited()
{
    if (m_editing) {
        m_editing = false; // leaving the screen closes the keyboard silently
        if (focus() == this)
            focus() = nullptr;
        Backend::current().textInputEnded();
    }
}

void EditBox::describe(NodeDescription& d) const
{
    d.kind = kind();
    d.text = m_text;
}

} // namespace engine
