// Edit boxes: maximum length, delegate order, return, simulated input.

#include "engine/EditBox.hpp"
#include "engine/NineSlice.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

namespace {

// Drives one edit box by direct calls and by host input, then checks its text, its focus and the
// exact order of the delegate calls. Each callback appends a word to events, and a text change
// carries the new text, so one vector comparison covers order, count and content together. The
// fixture puts the box into the scene and makes rec its delegate before each test. Tests that go
// through the host call host.step() before they check the effect.
struct Recorder : EditBoxDelegate {
    std::vector<std::string> events;
    void onEditBegin(EditBox*) override { events.push_back("begin"); }
    void onEditEnd(EditBox*) override { events.push_back("end"); }
    void onTextChanged(EditBox*, const std::string& t) override { events.push_back("changed:" + t); }
    void onReturn(EditBox*) override { events.push_back("return"); }
};

} // namespace

class EditBoxes : public EngineTest {
protected:
    Recorder rec;
    EditBox* box = nullptr;
    // The base SetUp is not called from here, so scene has to exist as soon as the fixture is
    // constructed.
    void SetUp() override
    {
        box = scene->addChild(EditBox::make({200, 40}, NineSlice::make("box.png")));
        box->setPosition(270, 480);
        box->setDelegate(&rec);
    }
};

TEST_F(EditBoxes, SimulatedInputIsCutToTheMaximumInCodePoints)
{
    box->setMaxLength(3);
    // Each Hangul code point takes 3 bytes in UTF-8, so a limit of 3 counted in bytes would keep
    // just one of the four.
    box->simulateInput("가나다라");
    EXPECT_EQ(box->text(), "가나다");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"begin", "changed:가나다", "end"}));
    box->setText("abcdef"); // fires nothing, still cut
    EXPECT_EQ(box->text(), "abc");
    EXPECT_EQ(rec.events.size(), 3u);
}

TEST_F(EditBoxes, ReturnAppendsANewlineOnlyWithRoom)
{
    box->setMaxLength(3);
    box->setText("ab");
    box->simulateReturn();
    EXPECT_EQ(box->text(), "ab\n");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"begin", "changed:ab\n", "return", "end"}));
    rec.events.clear();
    // The box is already full with a, b and the newline, so the text stays as it is, yet the
    // delegate still hears a change and the return.
    box->simulateReturn();
    EXPECT_EQ(box->text(), "ab\n");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"begin", "changed:ab\n", "return", "end"}));
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxes, TapBeginsTypingAppendsAndTapElsewhereEnds)
{
    host.tap({270, 480});
    host.step();
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::focused(), box);
    // Each edit reports the whole new text, first hi and then h, not the difference.
    box->insertText("hi");
    box->deleteBackward();
    host.tap({10, 10});
    host.step();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"begin", "changed:hi", "changed:h", "end"}));
    EXPECT_EQ(box->text(), "h");
}

TEST_F(EditBoxes, TouchesOffLeaveTheBoxAsItIs)
{
    box->setTouchEnabled(false);
    host.tap({270, 480});
    host.step();
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(rec.events.empty());

    box->setTouchEnabled(true);
    host.tap({270, 480});
    host.step();
    ASSERT_TRUE(box->isEditing());
    box->setTouchEnabled(false);
    host.tap({10, 10}); // a tap elsewhere no longer closes it
    host.step();
    EXPECT_TRUE(box->isEditing());
    // With touches off, it takes this explicit call to close the box. Nothing was typed, so no
    // change is reported between begin and end.
    box->endEditing();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(EditBoxes, HostTextAndEnterReachOnlyTheFocusedBox)
{
    // Before any box has focus, typing is lost and Enter is a key like any other.
    host.typeText("lost");
    host.step();
    EXPECT_EQ(box->text(), "");
    box->setMaxLength(4);
    host.tap({270, 480});
    host.step();
    host.typeText("ab");
    // Two places are left under the limit of 4, so 가나 goes in and 다 is dropped.
    host.typeText("가나다");
    host.step();
    EXPECT_EQ(box->text(), "ab가나");
    // Makes room for the newline without adding an event, so the expected list goes straight from
    // ab가나 to ab with the newline.
    box->setText("ab");
    host.keyPress(KeyCode::Enter);
    host.keyRelease(KeyCode::Enter);
    host.step();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->text(), "ab\n");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"begin", "changed:ab", "changed:ab가나", "changed:ab\n", "return",
                                                    "end"}));
}
