#pragma once
// The hub's state: which menu is current, whether the shared popup is open or
// the hub is locked, the popup's kind and quantity, and where each touch goes.
//
// The hub (`MainUI`) holds one and asks it how to route every touch; the
// nodes stay with the hub. States, as `MainUIDate::MU_STATE`:
//   0..5  a menu is current; touches go to the bottom menu, the title
//         strip and the top bar
//   7     the popup has just opened: no touch has begun since, so a touch
//         already under way cannot press its buttons
//   6     the popup is open and takes the touches
//   8     a screen runs a modal view: the hub ignores every touch

#include "text/MainUIDate.hpp"

class HubState {
public:
    using MuState = MainUIDate::MU_STATE;
    using PopupState = MainUIDate::PopupState;

    /// Where the hub sends one touch event.
    enum class Route {
        Nothing,        //!< ignored
        PopupFeedback,  //!< popup buttons show whether the finger is on them
        PopupRelease,   //!< a popup button or arrow may be released
        BoxFeedback,    //!< the bottom boxes show whether the finger is on them
        MenuRelease,    //!< bottom menu, title strip and top-bar shortcuts, in this order
        TutorialStep,   //!< the hub tour takes the release
    };

    [[nodiscard]] int menuState() const { return m_menuState; }
    [[nodiscard]] int prevState() const { return m_prevState; }
    [[nodiscard]] PopupState popupState() const { return m_popupState; }
    [[nodiscard]] int popupCount() const { return m_popupCount; }
    [[nodiscard]] bool popupOpen() const
    {
        return m_menuState == MainUIDate::MU_POPUP || m_menuState == MainUIDate::MU_POPUP_NEW;
    }

    /// The popup opens (state 7). The state to return to is the current one,
    /// unless the popup is already open: then the first one is kept, so a
    /// second call never makes the popup return to itself.
    void openPopup(PopupState kind);
    /// A button closed the popup (or it was closed without a handler):
    /// back to the saved state. The quantity is not reset here: the hub does
    /// that after the handler has run.
    void closePopup();
    /// The quantity goes back to 1 (after every close).
    void resetPopupCount() { m_popupCount = 1; }
    void setPopupCount(int n) { m_popupCount = n; }
    void setPopupState(PopupState kind) { m_popupState = kind; }

    /// A screen sets the hub state; the popup kind becomes PS_NONE.
    void setMainMenuState(MuState s);

    /// First half of a menu switch to menu i: records i as the state to
    /// return to; true when i is not the current menu and the screen must be
    /// rebuilt.
    bool beginMenuSwitch(int i);
    /// Second half, after the new screen was built: menu i becomes current,
    /// unless the new screen opened the popup while it was built; then the
    /// popup stays live and returns to menu i when it closes.
    void endMenuSwitch(int i);

    /// Routes of a touch began, moved and ended. `touring` is true while the
    /// hub tour runs. A began in state 7 turns it into 6.
    Route began(bool touring);
    [[nodiscard]] Route moved(bool touring) const;
    [[nodiscard]] Route ended(bool touring) const;

private:
    int m_menuState = MainUIDate::MU_BATTLE;
    int m_prevState = MainUIDate::MU_BATTLE;
    PopupState m_popupState = MainUIDate::PS_PROCURE_CANCEL; //!< 0 at construction
    int m_popupCount = 1;
};
