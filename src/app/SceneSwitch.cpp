/*
 * Turns a game state into a running scene: sceneSwitch() checks the state, records it, has
 * buildLayer() make the layer, and hands the scene to the director. The logo has to come first,
 * because its case loads the save that GS_MAIN later reads to choose between hub and tutorial
 * battle.
 */
#include "app/SceneSwitch.hpp"

#include <string>

#include "battle/ShootingGame.hpp"
#include "data/GameFile.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "menus/MainUI.hpp"
#include "scenes/Logo.hpp"
#include "scenes/Title.hpp"

GameState gameState = GS_LOGO;
engine::Layer* pLayer = nullptr;

namespace {

engine::Layer* buildLayer(GameState state)
{
    switch (state) {
    case GS_LOGO:
        GameGraphics::encryptionSprite();
        gameFileLoad();
        GameSound::SoundLoad();
        return engine::make<Logo>();
    case GS_TITLE: return engine::make<Title>();
    case GS_MAIN:
        // gameState stays GS_MAIN in both cases, so it cannot tell the tutorial battle from the
        // hub.
        if (GameFile::callFile()->getTutoreal() != 0)
            return engine::make<MainUI>();
        return engine::make<ShootingGame>(); // sees tutorial value 0: the tutorial battle
    case GS_SHOOTING: return engine::make<ShootingGame>();
    }
    return nullptr;
}

} // namespace

void sceneSwitch(GameState state, bool first)
{
    // Tested before anything changes; it also keeps buildLayer() from reaching its null return.
    if (state < GS_LOGO || state > GS_SHOOTING) {
        engine::Log::write(engine::LogLevel::Error, "sceneSwitch",
                           "unknown game state " + std::to_string(static_cast<int>(state)) + " ignored");
        return;
    }
    engine::Scene* scene = engine::Scene::make();
    // Set before the layer is built, so a constructor that reads gameState sees the new state,
    // while pLayer still points at the previous layer until construction ends.
    gameState = state;
    engine::Layer* layer = buildLayer(state);
    pLayer = layer;
    scene->addChild(layer);
    // Only the very first scene starts the director; a repeated launch replaces.
    if (first && engine::Director::runningScene() == nullptr && engine::Director::pendingScene() == nullptr)
        engine::Director::start(scene);
    else
        engine::Director::replace(scene);
}

void gameFileLoad() { GameFile::callFile()->loadGame(); }

bool funcTutorealChk() { return GameFile::callFile()->getTutoreal() == 0; }

GameState getMainGameState() { return gameState; }
