// The hub tour in a live hub: the walk through the six menus with each
// screen's controls dead, the skip, popups and the lock during the tour, and
// the lines in the languages that have none of their own.

#include "HubFixture.hpp"

#include "menus/HubTour.hpp"
#include "menus/MainMenuFactory.hpp"
#include "menus/MainMenuMission.hpp"
#include "menus/MainMenuShop.hpp"
#include "menus/MainMenuTroops.hpp"

#include "engine/Audio.hpp"
#include "engine/Label.hpp"

#include <string>
#include <vector>

namespace {

using engine::Vec2;

constexpr Vec2 kSkip{60, 800};
constexpr Vec2 kNeutral{400, 400}; //!< no control of any screen the tour shows
constexpr const char* kFirstLine = "훈련은 잘 받으셨어요?";
constexpr const char* kLastLine = "그럼 이제 전투를 시작해 볼까요!?!?";

class TourPending : public menutest::HubFixture {
protected:
    void prepareSave(GameFile& s) override { s.setTutoreal(100); } // the training battle is done

    [[nodiscard]] std::string line() const
    {
        return hub()->tutoText() != nullptr ? hub()->tutoText()->string() : std::string("(none)");
    }
    /// The tutorial value in the file, not in memory.
    [[nodiscard]] int savedTutorial() const
    {
        save().loadGame();
        return save().getTutoreal();
    }
    /// The guide, its box or its skip button is still in the tree.
    [[nodiscard]] bool guideInTree() const
    {
        return host->find([](const engine::Node& n) {
            return n.localZOrder() >= 3000 && n.localZOrder() <= 3002;
        }) != nullptr;
    }
    [[nodiscard]] Vec2 cursor() const
    {
        const engine::Node* c = host->find([](const engine::Node& n) {
            const auto* s = dynamic_cast<const engine::Sprite*>(&n);
            return s != nullptr && s->textureName().find("menuTitle/menuCur") != std::string::npos;
        });
        return c != nullptr ? c->position() : Vec2{-1, -1};
    }
    /// Effects played since the last clear, by file name.
    [[nodiscard]] std::vector<std::string> effects() const
    {
        std::vector<std::string> names;
        for (const engine::AudioCall& c : engine::Audio::shared().record()) {
            if (c.op == "playSound") {
                names.push_back(c.path.substr(c.path.rfind('/') + 1));
            }
        }
        return names;
    }
};

TEST_F(TourPending, TwentyTwoTouchesWalkTheMenusWithTheirControlsOff)
{
    ASSERT_EQ(hub()->tutoStep(), 0);
    EXPECT_EQ(line(), kFirstLine);
    EXPECT_EQ(savedTutorial(), 100) << "the hub does not count the tour as seen before it ends";
    EXPECT_FALSE(lobby()->stageList(0)->isTouchEnabled());
    ASSERT_NE(hub()->tutoChar(), nullptr);
    EXPECT_LT(hub()->tutoChar()->x(), 0.0f) << "the guide slides in from the left";

    // Each touch lands on a control that would act if its screen were live.
    struct Touch {
        Vec2 at;
        int menu;           //!< the menu current afterwards
        const char* effect; //!< the one effect of the step, "" none
    };
    const Touch touches[HubTour::kLines] = {
        {{270, 538}, 0, ""},             // 0: a stage row
        {{315, 53}, 0, ""},              // 1: the shop's bottom box
        {{394, 765}, 0, ""},             // 2: the attack slot of the title strip
        {kNeutral, 0, "titleMenuMove.mp3"}, // 3: to the procurement page
        {{361, 189}, 0, ""},             // 4: the procurement start button
        {{164, 832}, 0, ""},             // 5: the Qel shortcut
        {kNeutral, 1, "cl.mp3"},         // 6: to the troops
        {{173, 651}, 1, ""},             // 7: team button 1
        {kNeutral, 2, "cl.mp3"},         // 8: to the factory
        {{272, 928}, 2, ""},             // 9: the key shortcut
        {kNeutral, 2, ""},
        {kNeutral, 2, ""},
        {kNeutral, 2, ""},
        {kNeutral, 3, "cl.mp3"},         // 13: to the shop
        {{270, 200}, 3, ""},             // 14: buy the first package
        {kNeutral, 4, "cl.mp3"},         // 15: to the missions
        {{200, 602}, 4, ""},             // 16: the first mission row
        {kNeutral, 5, "cl.mp3"},         // 17: to the options
        {{56, 633}, 5, ""},              // 18: the sound switch
        {kNeutral, 5, ""},
        {kNeutral, 5, ""},
        {kNeutral, 0, "cl.mp3"},         // 21: the end
    };
    const int qel = save().getQel();
    for (int shown = 0; shown < HubTour::kLines; ++shown) {
        SCOPED_TRACE("touch on line " + std::to_string(shown));
        engine::Audio::shared().clearRecord();
        tap(touches[shown].at);
        EXPECT_EQ(state(), touches[shown].menu);
        const std::vector<std::string> played = effects();
        if (*touches[shown].effect == '\0') {
            EXPECT_TRUE(played.empty()) << played.front();
        } else {
            EXPECT_EQ(played, std::vector<std::string>{touches[shown].effect});
        }
        if (shown < HubTour::kLastLine) {
            EXPECT_EQ(hub()->tutoStep(), shown + 1);
            EXPECT_EQ(line(), HubTour::line(shown + 1));
        }
        switch (shown) {
        case 0: EXPECT_FALSE(lobby()->teamSelectShown()); break;
        case 2: EXPECT_EQ(lobby()->mode(), 0); break;
        case 3:
            EXPECT_EQ(lobby()->mode(), 3);
            EXPECT_FALSE(lobby()->procureTeamList()->isTouchEnabled());
            host->runFor(0.3);
            EXPECT_EQ(cursor(), MainUI::slotPoint(HubTour::kProcureSlot));
            break;
        case 4: EXPECT_EQ(save().getProcureTeamIdx(0), -1); break;
        case 6: EXPECT_TRUE(hub()->troops()->inputLocked()); break;
        case 7: EXPECT_EQ(hub()->troops()->currentTeam(), 0); break;
        case 8: EXPECT_FALSE(hub()->factory()->dummyList()->isTouchEnabled()); break;
        case 13: EXPECT_TRUE(hub()->shop()->busy()); break;
        case 14:
            EXPECT_EQ(sJniRet.oneIn.load(), 0) << "no purchase asked for";
            EXPECT_EQ(save().getQel(), qel);
            break;
        case 15: EXPECT_FALSE(hub()->mission()->table(0)->isTouchEnabled()); break;
        case 18: EXPECT_EQ(save().getSetup(0), 1) << "the sound stays on"; break;
        default: break;
        }
    }

    EXPECT_EQ(hub()->tutoStep(), -1);
    EXPECT_EQ(savedTutorial(), -1);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());
    EXPECT_TRUE(guideInTree()) << "the guide leaves in 1 s";
    host->runFor(1.1);
    EXPECT_FALSE(guideInTree());
    tapRow(1);
    EXPECT_TRUE(lobby()->teamSelectShown()) << "the lobby takes touches again";
}

TEST_F(TourPending, SkipOnTheFirstLineRebuildsTheLobbyOnceAndFreesIt)
{
    lobby()->setTag(1); // the tour's lobby
    host->runFor(1.0);  // the skip button grown
    tap(kSkip);
    EXPECT_EQ(hub()->tutoStep(), -1);
    EXPECT_EQ(savedTutorial(), -1);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_NE(lobby()->tag(), 1) << "a new lobby";
    EXPECT_TRUE(lobby()->stageList(0)->isTouchEnabled());

    // The shrinking button is no longer a skip: no second end, no new lobby.
    lobby()->setTag(2);
    tap(kSkip);
    EXPECT_EQ(lobby()->tag(), 2);
    host->runFor(1.1);
    EXPECT_FALSE(guideInTree());
    tapRow(1);
    EXPECT_TRUE(lobby()->teamSelectShown());
}

TEST_F(TourPending, TouchesWhileTheGuideComesInAdvanceOneLineEach)
{
    // The skip button has just begun to grow: a touch beside it is a step.
    tap({100, 800});
    EXPECT_EQ(hub()->tutoStep(), 1);
    tap(kNeutral);
    EXPECT_EQ(hub()->tutoStep(), 2);
    EXPECT_EQ(savedTutorial(), 100);
}

TEST_F(TourPending, LockedHubDoesNotAdvance)
{
    hub()->setMainMenuState(MainUIDate::MU_LOCK);
    tap(kNeutral);
    tap(kSkip);
    EXPECT_EQ(hub()->tutoStep(), 0);
    EXPECT_EQ(savedTutorial(), 100);
    hub()->setMainMenuState(MainUIDate::MU_BATTLE);
    tap(kNeutral);
    EXPECT_EQ(hub()->tutoStep(), 1);
}

class TourWithReviewsDue : public TourPending {
protected:
    void prepareSave(GameFile& s) override
    {
        TourPending::prepareSave(s);
        for (int k = 1; k < 19; ++k) {
            s.setTempValue1(k, false);
        }
        s.setMagOpenCnt(0, 0, 3, true); // asked by the tour's lobby
        s.setMagOpenCnt(1, 1, 2, true); // asked by the next lobby
    }
};

TEST_F(TourWithReviewsDue, TheTourWaitsForThePopupAndTheNextLobbyKeepsItsOwn)
{
    ASSERT_EQ(state(), MainUIDate::MU_POPUP_NEW);
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_REVIEW);
    tap(kNeutral); // beside the buttons: the popup stays, the tour waits
    EXPECT_EQ(state(), MainUIDate::MU_POPUP);
    EXPECT_EQ(hub()->tutoStep(), 0);
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    EXPECT_EQ(hub()->tutoStep(), 0) << "the release that answered is not a step";
    tap(kNeutral);
    EXPECT_EQ(hub()->tutoStep(), 1);

    host->runFor(1.0);
    tap(kSkip);
    EXPECT_EQ(savedTutorial(), -1);
    EXPECT_EQ(state(), MainUIDate::MU_POPUP_NEW) << "the new lobby's question stays open";
    EXPECT_EQ(hub()->getPopupState(), MainUIDate::PS_REVIEW);
    tap(kPopupNo);
    EXPECT_EQ(state(), MainUIDate::MU_BATTLE);
    tapRow(1);
    EXPECT_TRUE(lobby()->teamSelectShown());
}

TEST(HubTourLines, EveryLanguageShowsTheLinesInOrder)
{
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        sJniRet.language.store(language);
        EXPECT_STREQ(HubTour::line(0), kFirstLine);
        EXPECT_STREQ(HubTour::line(2), "첫번째로 보이는 메뉴가 전투 메뉴에요.");
        EXPECT_STREQ(HubTour::line(HubTour::kLastLine), kLastLine);
        for (int i = 0; i < HubTour::kLines; ++i) {
            EXPECT_STRNE(HubTour::line(i), "") << i;
        }
        EXPECT_STREQ(HubTour::line(-1), "");
        EXPECT_STREQ(HubTour::line(HubTour::kLines), "");
    }
    sJniRet.language.store(0);
}

TEST(HubTourLines, StepsOutsideTheTourEndIt)
{
    for (int s : {-1, HubTour::kLastLine, HubTour::kLines, 1000}) {
        int step = s;
        EXPECT_EQ(HubTour::advance(step).cue, HubTourCue::End) << s;
        EXPECT_EQ(step, s);
    }
}

class EnglishTour : public TourPending {
protected:
    void prepareSave(GameFile& s) override
    {
        TourPending::prepareSave(s);
        sJniRet.language.store(2);
    }
    void TearDown() override
    {
        sJniRet.language.store(0);
        TourPending::TearDown();
    }
};

TEST_F(EnglishTour, TheBoxShowsTheKoreanLines)
{
    EXPECT_EQ(line(), kFirstLine);
    tap(kNeutral);
    EXPECT_EQ(line(), "그럼 이제 메뉴들을 하나씩 둘러볼까요?");
}

} // namespace
