/*
 * Gives battle tests a small game of their own: a temporary package that lists only picture sizes,
 * a bare application in a headless host, and a battle whose enemies and missiles can be placed by
 * hand. The constructor launches the host and brings the game data and random numbers to a known
 * state. A test then calls startBattle before any of the other helpers, since they work on the
 * battle it creates. The game file, the stage choice and the random generator are shared by the
 * whole process, so each test has to set them anew.
 */
#include "battle/BattleFixture.hpp"

#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "engine/View.hpp"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace battletest {

namespace {

// The sizes the battle's tests rely on (the game's package may differ).
constexpr const char* kManifest = R"(# battle test pictures
res/sprite/shooting/bg0.png 540 2880
res/sprite/shooting/mapList/0.tmx 540 5024
res/sprite/shooting/mapList/1.tmx 540 5024
res/sprite/shooting/mapList/2.tmx 540 5024
res/sprite/shooting/mapList/3.tmx 540 5024
res/sprite/shooting/uiUP/uiUpBg.png 540 79
res/sprite/shooting/uiUP/uiUpIconTime.png 36 44
res/sprite/shooting/uiUP/uiUpIconHP.png 40 40
res/sprite/shooting/uiUP/uiUpTimeBG.png 484 34
res/sprite/shooting/uiUP/uiUpTimeBar.png 484 34
res/sprite/shooting/uiUP/uiUpTimeCur.png 16 42
res/sprite/shooting/uiUP/uiUpMenuBtn.png 72 60
res/sprite/shooting/menu/btn_menu_border.png 320 300
res/sprite/shooting/menu/btn_menu_0.png 158 48
res/sprite/shooting/menu/btn_menu_1.png 158 48
res/sprite/shooting/menu/btn_menu_2.png 158 48
res/sprite/shooting/ready.png 320 110
res/sprite/shooting/go.png 220 110
res/sprite/shooting/combo.png 180 60
res/number/combonum.png 250 34
res/sprite/popup/popupBox.png 404 440
res/sprite/popup/popupBtn.png 130 64
res/sprite/shooting/air0_1.png 72 84
res/sprite/shooting/air1.png 72 84
res/sprite/shooting/air2.png 72 84
res/sprite/shooting/airRect0.png 20 80
res/sprite/shooting/airRect1.png 72 24
res/sprite/shooting/airRect2.png 40 40
res/sprite/shooting/userHpBG.png 114 10
res/sprite/shooting/userHpbar.png 110 6
res/sprite/longIcon/bg0.png 142 312
res/sprite/longIcon/bg1.png 142 312
res/sprite/longIcon/bg2.png 142 312
res/sprite/shooting/hack.png 48 48
res/sprite/shooting/missile/m0.png 100 100
res/sprite/shooting/missile/m1.png 100 100
res/sprite/shooting/missile/m2.png 100 100
res/sprite/shooting/missile/hack0.png 160 160
res/sprite/shooting/hpbarbg.png 54 10
res/sprite/shooting/hpbar.png 50 6
res/sprite/shooting/effect0.png 128 128
res/sprite/shooting/effect1.png 160 160
)";

// The process id keeps test programs running side by side apart, and the counter does the same for
// fixtures within one program. Ids are reused, so a directory left by an earlier run is removed
// first.
std::filesystem::path freshDir()
{
    static std::atomic<int> counter{0};
    const std::filesystem::path p = std::filesystem::temp_directory_path() /
                                    ("battle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p / "res");
    std::filesystem::create_directories(p / "save");
    // The stream is a temporary that closes at the end of this statement, so the manifest is
    // complete on disk before the host opens the package.
    std::ofstream(p / "res" / "assets.manifest") << kManifest;
    return p;
}

// Sets up only the view, at the 540 by 960 design size. It starts no scene; startBattle does that.
class BattleApp : public engine::Application {
public:
    bool launched() override
    {
        engine::Director::setView(engine::View::make("battle-test"));
        engine::Director::view()->setDesignSize(540, 960, engine::View::Fit::ShowAll);
        return true;
    }
};

} // namespace

// The host is built from paths inside m_dir, so m_dir must stay declared before host in the class.
// Tutorial value -1 gives a normal battle instead of the training one, and the fixed seed makes
// each test draw the same random numbers.
BattleTest::BattleTest()
    : m_dir(freshDir()), host((m_dir / "res").string(), (m_dir / "save").string(), [] { new BattleApp; })
{
    host.launch();
    file = GameFile::callFile();
    file->resetToDefaults();
    file->setTutoreal(-1);
    engine::Random::reseed(5489);
}

BattleTest::~BattleTest()
{
    game = nullptr;
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(m_dir, ec);
}

// The stage reaches the battle through PublicValue and not as an argument, so it has to be set
// before the battle is made.
ShootingGame* BattleTest::startBattle(int main, int sub, int mag, int stage)
{
    PublicValue::callValue()->setBettleStageInfo(main, sub, mag, stage);
    engine::Scene* scene = engine::Scene::make();
    game = scene->addChild(engine::make<ShootingGame>());
    engine::Director::start(scene);
    return game;
}

void BattleTest::runToGo() { host.step(kFramesToGo); }

// Empties the field so that a test meets only what it places itself. Nodes and alive flags are
// cleared together, because a flag left set would describe an object that has been retired. The
// indexes go back to 0, the slot the next spawn will use.
void BattleTest::clearField()
{
    for (int i = 0; i < kRingSize; ++i) {
        ShootingGame::retire(game->enemyNode[i]);
        ShootingGame::retire(game->missileNode[i]);
        game->enemyAlive[i] = 0;
        game->missileAlive[i] = 0;
    }
    for (WaveSlot& slot : game->waveSlots) {
        slot.kind = -1;
    }
    game->enemyIdx = 0;
    game->missileIdx = 0;
}

// Spawns through the battle's own code, so the enemy gets its usual state, and steers it into slot
// i by setting the index first. The spawn takes only an x, so the full position is set afterwards.
engine::Sprite* BattleTest::placeEnemy(int i, engine::Vec2 p, int kind)
{
    game->enemyIdx = i;
    game->funcComObject(kind, 100.0f, p.x, 0);
    engine::Sprite* enemy = game->enemyNodeAt(i);
    enemy->setPosition(p);
    return enemy;
}

// Fires the gun once with the index set to j and moves the missile found in that slot. scheGun
// takes no position, so the missile has to be moved after the shot.
engine::Sprite* BattleTest::placeMissile(int j, engine::Vec2 p)
{
    game->missileIdx = j;
    game->scheGun();
    engine::Sprite* missile = game->missileNodeAt(j);
    missile->setPosition(p);
    return missile;
}

} // namespace battletest
