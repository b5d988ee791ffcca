/*
 * Holds the hub's current state, the state to return to and the popup's kind, and turns touches
 * into routes. Opening a popup or switching menus records a return state, which closing the popup
 * restores. The beginning of a touch makes a fresh popup live, and that lets the later moves and
 * the release of the same touch reach it.
 */
#include "menus/HubState.hpp"

void HubState::openPopup(PopupState kind)
{
    if (!popupOpen()) {
        m_prevState = m_menuState;
    }
    m_menuState = MainUIDate::MU_POPUP_NEW;
    m_popupState = kind;
}

void HubState::closePopup()
{
    m_menuState = m_prevState;
}

void HubState::setMainMenuState(MuState s)
{
    m_popupState = MainUIDate::PS_NONE;
    m_menuState = s;
}

bool HubState::beginMenuSwitch(int i)
{
    m_prevState = i;
    return i != m_menuState;
}

void HubState::endMenuSwitch(int i)
{
    // If menu 3 opened a popup while it was built, the popup's state stays and 3 is what
    // closePopup() brings back.
    if (popupOpen()) {
        m_prevState = i;
    } else {
        m_menuState = i;
    }
}

HubState::Route HubState::began(bool touring)
{
    switch (m_menuState) {
    case MainUIDate::MU_LOCK:
        return Route::Nothing;
    case MainUIDate::MU_POPUP_NEW:
        // moved() and ended() send a touch to the popup in this state alone.
        m_menuState = MainUIDate::MU_POPUP;
        return Route::PopupFeedback;
    case MainUIDate::MU_POPUP:
        return Route::PopupFeedback;
    default:
        return touring ? Route::Nothing : Route::BoxFeedback;
    }
}

HubState::Route HubState::moved(bool touring) const
{
    switch (m_menuState) {
    case MainUIDate::MU_LOCK:
        return Route::Nothing;
    case MainUIDate::MU_POPUP:
        return Route::PopupFeedback;
    default: // menus, and a popup opened during this touch
        return touring ? Route::Nothing : Route::BoxFeedback;
    }
}

HubState::Route HubState::ended(bool touring) const
{
    switch (m_menuState) {
    case MainUIDate::MU_LOCK:
    case MainUIDate::MU_POPUP_NEW:
        // A popup opened by the screen during this very touch: its release
        // must neither press the popup nor switch menus behind it.
        return Route::Nothing;
    case MainUIDate::MU_POPUP:
        return Route::PopupRelease;
    default:
        return touring ? Route::TutorialStep : Route::MenuRelease;
    }
}
