#pragma once
// The game's four states and the one place where scenes are made.
//
// sceneSwitch(state, first) records the state in `gameState`, builds the
// state's layer inside a new scene (the scene owns it; `pLayer` only points at
// it) and runs that scene: as the director's first scene when `first`, else
// replacing the running one between frames, without a transition. The
// replaced scene and its layer live until the frame ends, so a handler that
// calls sceneSwitch may go on using its own layer until it returns.
//
// The logo switch first installs the texture key, loads the save and preloads
// the sound effects; no other switch does.
//
//     sceneSwitch(GS_SHOOTING, false);   // retry: a fresh battle layer

namespace engine {
class Layer;
}

enum GameState : int {
    GS_LOGO = 0,     //!< Logo
    GS_TITLE = 1,    //!< Title
    GS_MAIN = 2,     //!< the hub MainUI; the tutorial battle while the save's tutorial value is 0
    GS_SHOOTING = 3, //!< ShootingGame, the battle of the stored selection
};

/// The current state; GS_LOGO at load. Written by sceneSwitch alone.
extern GameState gameState;
/// The layer sceneSwitch built last; null at load. Never owns it.
extern engine::Layer* pLayer;

/// Builds and shows the scene of `state`. An unknown state logs one line and
/// changes nothing.
void sceneSwitch(GameState state, bool first);

/// GameFile::callFile()->loadGame().
void gameFileLoad();
/// True while the save's tutorial value is 0.
[[nodiscard]] bool funcTutorealChk();
/// gameState.
[[nodiscard]] GameState getMainGameState();
