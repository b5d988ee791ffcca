#include "menus/ReviewRequest.hpp"

#include "MenuTestSupport.hpp"

#include "app/JniRet.hpp"
#include "text/MainUIText.hpp"

namespace {

class ReviewRequests : public menutest::SaveFixture {
protected:
    void SetUp() override
    {
        menutest::SaveFixture::SetUp();
        for (int k = 1; k < 19; ++k) {
            save->setTempValue1(k, false);
        }
        sJniRet.language.store(0);
        sJniRet.appState.store(-1);
        sJniRet.oneIn.store(0);
    }
    void TearDown() override
    {
        sJniRet.language.store(0);
        menutest::SaveFixture::TearDown();
    }
};

TEST_F(ReviewRequests, FreshSavesAreNeverAsked)
{
    save->resetToDefaults();
    save->setMagOpenCnt(0, 0, 3, true);
    EXPECT_EQ(ReviewRequest::due(), -1);
    EXPECT_EQ(ReviewRequest::take(), -1);
}

TEST_F(ReviewRequests, OpenActAsksOnceAndIsSaved)
{
    save->setMagOpenCnt(0, 0, 3, true); // defence Nomal act 4: flag 2
    EXPECT_EQ(ReviewRequest::take(), 2);
    save->loadGame();
    EXPECT_EQ(save->getTempValue1(2), 1);
    EXPECT_EQ(ReviewRequest::take(), -1); // the lobby built again asks no more
    save->setMagOpenCnt(1, 1, 2, true);   // attack Swoop act 3: flag 17
    EXPECT_EQ(ReviewRequest::take(), 17);
}

TEST_F(ReviewRequests, FlagNineHasNoActOfItsOwn)
{
    save->setMagOpenCnt(0, 1, 4, true); // defence Emergency act 5: flag 8
    EXPECT_EQ(ReviewRequest::take(), 8);
    EXPECT_EQ(ReviewRequest::take(), -1);
}

TEST_F(ReviewRequests, EveryLanguageIsAskedWithTheKoreanText)
{
    // The request was only written in Korean; the text lookup shows it in
    // English too, so an English player is asked like a Korean one.
    save->setMagOpenCnt(0, 0, 2, true);
    sJniRet.language.store(2);
    EXPECT_STRNE(MainUIText::getMsg(4), "");
    EXPECT_EQ(ReviewRequest::take(), 1);
    EXPECT_EQ(save->getTempValue1(1), 1);
    sJniRet.language.store(0);
    EXPECT_EQ(ReviewRequest::take(), -1);
}

TEST_F(ReviewRequests, YesPostsTheReviewAndEndsAllAsking)
{
    save->setMagOpenCnt(0, 2, 1, true);
    ReviewRequest::accept();
    EXPECT_EQ(sJniRet.appState.load(), 4);
    EXPECT_EQ(sJniRet.oneIn.load(), 1);
    save->loadGame();
    for (int k = 0; k < 19; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(save->getTempValue1(k), 1);
    }
    EXPECT_EQ(ReviewRequest::due(), -1);
}

} // namespace
