#pragma once
// A one-field text input over a nine-slice background.
//
// A tap inside starts editing (onEditBegin); the platform's text input then
// arrives through the host (SDL: text events, Backspace, Return) and ends
// with Return or a tap elsewhere. setText() fires nothing. Return appends
// "\n" if room remains, then fires onTextChanged, onReturn and onEditEnd.
// The maximum length counts code points; longer input is cut.

#include "engine/Node.hpp"

#include <string>

namespace engine {

class EditBox;
class Label;
class NineSlice;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void onEditBegin(EditBox* /*box*/) {}
    virtual void onEditEnd(EditBox* /*box*/) {}
    virtual void onTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void onReturn(EditBox* /*box*/) {}
};

class EditBox : public Node {
public:
    EditBox(Size size, NineSlice* background);
    ~EditBox() override;
    /// A box of `size` over `background` (an orphan; stretched to size; may be null).
    [[nodiscard]] static EditBox* make(Size size, NineSlice* background);

    void setFont(const std::string& font, float size);
    void setFontColor(Rgba c);
    void setPlaceholder(const std::string& text);
    [[nodiscard]] const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholderFont(const std::string& font, float size);
    void setPlaceholderColor(Rgba c);
    /// [0 = unlimited] Code points; the current text is cut at once.
    void setMaxLength(int n);
    [[nodiscard]] int maxLength() const { return m_maxLength; }
    /// Replaces the text (cut to the maximum length); fires nothing.
    void setText(const std::string& text);
    [[nodiscard]] const std::string& text() const { return m_text; }
    /// [true] Off: taps neither start editing nor close the keyboard (an edit
    /// already under way goes on until Return or endEditing()).
    void setTouchEnabled(bool e) { m_touchEnabled = e; }
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    void setDelegate(EditBoxDelegate* d) { m_delegate = d; }
    [[nodiscard]] EditBoxDelegate* delegate() const { return m_delegate; }

    /// Starts editing (onEditBegin) unless already editing.
    void beginEditing();
    /// Ends editing (onEditEnd) if editing.
    void endEditing();
    [[nodiscard]] bool isEditing() const { return m_editing; }
    /// Typed text while editing: appended (cut), then onTextChanged.
    void insertText(const std::string& utf8);
    /// Deletes the last code point while editing, then onTextChanged.
    void deleteBackward();
    /// The Return key: "\n" if room remains, onTextChanged, onReturn, onEditEnd.
    void pressReturn();
    /// The box being edited, or null.
    [[nodiscard]] static EditBox* focused();

    /// Test hooks. simulateInput: begin, text replaced and cut,
    /// onTextChanged, end. simulateReturn: as pressReturn (begins first if needed).
    void simulateInput(const std::string& text);
    void simulateReturn();

    [[nodiscard]] const char* kind() const override { return "EditBox"; }
    void describe(NodeDescription& d) const override;
    void exited() override;

private:
    [[nodiscard]] std::string cut(const std::string& s) const;
    void refreshLabel();

    NineSlice* m_background = nullptr;
    Label* m_label = nullptr;
    std::string m_text;
    std::string m_placeholder;
    std::string m_font;
    float m_fontSize = 20;
    std::string m_placeholderFont;
    float m_placeholderSize = 20;
    Rgba m_fontColor;
    Rgba m_placeholderColor{160, 160, 160, 255};
    int m_maxLength = 0;
    bool m_editing = false;
    bool m_touchEnabled = true;
    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace engine
