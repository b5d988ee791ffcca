/*
 * Shows an empty page that answers only the release of the back key, on which it sends the hub
 * back to the battle lobby with a sound.
 */
#include "menus/StandInScreen.hpp"

#include "menus/MainUI.hpp"
#include "menus/MenuGraphics.hpp"

#include "data/GameFile.hpp"

#include "engine/KeyListener.hpp"

StandInScreen::StandInScreen(MainUI* hub) : m_hub(hub)
{
    engine::KeyListener* keys = addKeyListener();
    keys->released = [this](engine::KeyCode code) { keyReleased(static_cast<int>(code)); };
}

void StandInScreen::keyReleased(int code)
{
    if (code != static_cast<int>(engine::KeyCode::Back) || GameFile::callFile()->getTutoreal() >= 0) {
        return;
    }
    const int state = m_hub->getMainMenuState();
    // A popup or a lock keeps the hub in its present state, so the key is ignored.
    if (state == MainUIDate::MU_POPUP || state == MainUIDate::MU_POPUP_NEW || state == MainUIDate::MU_LOCK) {
        return;
    }
    m_hub->funcDownMenuBox(MainUIDate::MU_BATTLE);
    MenuGraphics::effect(1);
}
