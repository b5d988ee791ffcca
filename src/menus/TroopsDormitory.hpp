#pragma once
// The dormitory view of the troops screen: one character in full, its
// affection gauge (the number pulses from 100 on), a talk box, an
// information box, a costume browser and six buttons (talk, information,
// costume (never shown), gift (only after the character asked for one),
// back, hide). The hub is locked (MU_LOCK) while it is open.
//
// Node handles that removal with cleanup invalidates (the body and its
// costume) are cleared at once.

#include "engine/Vec2.hpp"

namespace engine {
class ColorLayer;
class Label;
class Node;
class Sprite;
} // namespace engine

class MainUI;
class MyTableView;

class TroopsDormitory {
public:
    static constexpr int kButtons = 6;
    enum Button { kTalk, kInfo, kCostume, kGift, kBack, kHide };

    /// Builds every node into `layer` (hidden by the screen). `list` is the
    /// inventory under the view, untouchable while it is open.
    void build(engine::Node* layer, MainUI* hub, MyTableView* list);

    [[nodiscard]] bool isOpen() const;
    /// Opens the view for character d (the hub locked).
    void onDomitoryDummy(int d);
    /// Closes it (the hub back to the troops menu).
    void offDomitoryDummy();
    /// A touch ended while the view is open.
    void touchEnded(engine::Vec2 p);
    /// The back key while the view is open (and no popup is).
    void backKey();

    [[nodiscard]] bool interfaceHidden() const { return m_hidden; }
    /// Brings the hidden buttons, bars and frames back (gift and costume stay hidden).
    void restoreInterface();

    /// Popup Yes of the gift question: gives the wanted gift if it is still
    /// wanted and in stock. True when given (the garage's counts are then stale).
    bool funcGiftGiveYes();

    /// Adds the body of d with its worn costume, untinted.
    void createChar(int d);
    /// Replaces the costume by the browsed one: in colour when owned, else a black silhouette.
    void funcDummyOnOff(bool owned);

    [[nodiscard]] int dummy() const { return m_dummy; }
    [[nodiscard]] int shownCostume() const { return m_costume; }
    [[nodiscard]] engine::Sprite* button(int i) const { return m_button[i]; }
    [[nodiscard]] engine::Sprite* arrow(int i) const { return m_arrow[i]; }
    [[nodiscard]] engine::Sprite* talkBox() const { return m_talkBox; }
    [[nodiscard]] engine::Sprite* infoBox() const { return m_infoBox; }
    [[nodiscard]] engine::Label* talkText() const { return m_talkText; }
    [[nodiscard]] engine::Label* infoText(int i) const { return i == 0 ? m_infoText1 : m_infoText2; }
    [[nodiscard]] engine::Label* affectionText() const { return m_affectionText; }
    [[nodiscard]] engine::Label* affectionNumber() const { return m_number; }
    [[nodiscard]] engine::Sprite* gauge() const { return m_gauge; }
    [[nodiscard]] engine::Label* costumeCounter() const { return m_counter; }
    [[nodiscard]] engine::Label* costumeName() const { return m_cosName; }
    [[nodiscard]] engine::ColorLayer* costumeBar() const { return m_bar; }
    [[nodiscard]] engine::Sprite* body() const { return m_body; }
    [[nodiscard]] engine::Sprite* costume() const { return m_cos; }

private:
    void setAffection(int affection);
    void talk();
    void information();
    void gift();
    void browse(int dir);
    void hideGiftButtons();
    void hideInterface();

    engine::Node* m_layer = nullptr;
    MainUI* m_hub = nullptr;
    MyTableView* m_list = nullptr;
    int m_dummy = 0;   //!< the character shown
    int m_costume = 0; //!< the costume browsed, not always the worn one
    bool m_hidden = false;

    engine::Sprite* m_body = nullptr; //!< cleared when removed
    engine::Sprite* m_cos = nullptr;  //!< child of m_body; cleared when removed
    engine::Sprite* m_button[kButtons] = {};
    engine::Sprite* m_affectionFrame = nullptr;
    engine::Sprite* m_gaugeFrame = nullptr;
    engine::Sprite* m_gauge = nullptr;
    engine::Label* m_number = nullptr;
    engine::Sprite* m_talkBox = nullptr;
    engine::Label* m_talkText = nullptr;
    engine::Sprite* m_infoBox = nullptr;
    engine::Label* m_infoText1 = nullptr;
    engine::Label* m_infoText2 = nullptr;
    engine::Label* m_affectionText = nullptr;
    engine::ColorLayer* m_bar = nullptr;
    engine::Sprite* m_arrow[2] = {}; //!< 0 left, 1 right
    engine::Label* m_counter = nullptr;
    engine::Label* m_cosName = nullptr;
};
