#pragma once
// A running hub on the headless host over the asset package: a fresh save
// (tutorials done) and helpers that tap the frame's controls.

#include "menus/MainMenuBettle.hpp"
#include "menus/MainUI.hpp"

#include "app/JniRet.hpp"
#include "data/GameFile.hpp"

#include "engine/Application.hpp"
#include "engine/Audio.hpp"
#include "engine/Sprite.hpp"
#include "engine/Director.hpp"
#include "engine/Label.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/View.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace menutest {

/// The middle of a node's box on the screen (where a tap on it lands).
inline engine::Vec2 centreOf(const engine::Node* n)
{
    const engine::Rect r = n->nodeToWorldTransform().applyBounds({0, 0, n->contentSize().width, n->contentSize().height});
    return {r.origin.x + r.size.width * 0.5f, r.origin.y + r.size.height * 0.5f};
}

/// Runs one scene holding a new hub.
class HubApp : public engine::Application {
public:
    explicit HubApp(std::function<void()> prepare) : m_prepare(std::move(prepare)) {}
    bool launched() override
    {
        engine::Director::setView(engine::View::make("dunMarE"));
        engine::Director::view()->setDesignSize(540, 960);
        if (m_prepare) {
            m_prepare();
        }
        engine::Scene* scene = engine::Scene::make();
        scene->addChild(MainUI::create());
        engine::Director::start(scene);
        return true;
    }

private:
    std::function<void()> m_prepare;
};

class HubFixture : public ::testing::Test {
protected:
    /// Called with the fresh save before the hub is built.
    virtual void prepareSave(GameFile& /*save*/) {}

    void SetUp() override
    {
        char pattern[] = "/tmp/dunmare-hub-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root = made;
        std::filesystem::create_directories(root / "save");
        sJniRet.language.store(0);
        sJniRet.appState.store(-1);
        sJniRet.oneIn.store(0);
        host = std::make_unique<engine::HeadlessHost>(DUNMARE_PACKAGE_DIR, (root / "save").string(), [this] {
            new HubApp([this] {
                engine::Random::reseed(20240601);
                GameFile* save = GameFile::callFile();
                save->resetToDefaults();
                save->setTutoreal(-1);
                prepareSave(*save);
            });
        });
        m_enterBattle = MainMenuBettle::enterBattle();
        ASSERT_TRUE(host->launch());
        host->step();
    }

    void TearDown() override
    {
        MainMenuBettle::enterBattle() = m_enterBattle;
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    /// The hub of the running scene.
    [[nodiscard]] MainUI* hub() const
    {
        return static_cast<MainUI*>(host->find([](const engine::Node& n) { return dynamic_cast<const MainUI*>(&n) != nullptr; }));
    }
    [[nodiscard]] MainMenuBettle* lobby() const { return hub()->bettle(); }
    [[nodiscard]] int state() const { return hub()->getMainMenuState(); }
    [[nodiscard]] GameFile& save() const { return *GameFile::callFile(); }

    void tap(engine::Vec2 p)
    {
        host->tap(p);
        host->step();
    }
    void back()
    {
        host->keyPress(engine::KeyCode::Back);
        host->keyRelease(engine::KeyCode::Back);
        host->step();
    }
    /// Bottom box i (0..5).
    void tapMenu(int i) { tap({45.0f + 90.0f * static_cast<float>(i), 53.0f}); }
    /// Title-strip slot i.
    void tapSlot(int i) { tap(MainUI::slotPoint(i) + engine::Vec2{51, 32}); }
    /// Stage row r of the lobby's stage list, at rest at the top.
    void tapRow(int r) { tap({270.0f, 682.0f - 96.0f * static_cast<float>(r) - 48.0f}); }

    /// A toast (or any shown label) with this text.
    [[nodiscard]] bool shows(const std::string& text) const
    {
        return host->find([&](const engine::Node& n) {
            const auto* l = dynamic_cast<const engine::Label*>(&n);
            return l != nullptr && l->isVisible() && l->string() == text;
        }) != nullptr;
    }
    /// A toast with this text: a label of that text on the toasts' layer (z 11).
    [[nodiscard]] bool toastShown(const std::string& text) const
    {
        return host->find([&](const engine::Node& n) {
            const auto* l = dynamic_cast<const engine::Label*>(&n);
            return l != nullptr && l->string() == text && n.localZOrder() == 11;
        }) != nullptr;
    }
    /// How often the sound effect `name` was played.
    [[nodiscard]] int sounds(const std::string& name) const
    {
        int n = 0;
        for (const engine::AudioCall& c : engine::Audio::shared().record()) {
            if (c.op == "playSound" && c.path == "res/sound/" + name + ".mp3") {
                ++n;
            }
        }
        return n;
    }

    static constexpr engine::Vec2 kPopupYes{201, 322};
    static constexpr engine::Vec2 kPopupNo{340, 322};
    static constexpr engine::Vec2 kPopupOk{270, 322};
    static constexpr engine::Vec2 kStart{270, 358};
    static constexpr engine::Vec2 kClose{490, 680};

    std::filesystem::path root;
    std::unique_ptr<engine::HeadlessHost> host;

private:
    std::function<void()> m_enterBattle; //!< the game's own, put back after each test
};

} // namespace menutest
