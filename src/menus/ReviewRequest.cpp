/*
 * Finds the lowest milestone whose act is open and whose flag is clear, and spends that flag in
 * the save before the lobby asks. Accepting sets all the flags and passes a code to the Java side
 * through two atomics.
 */
#include "menus/ReviewRequest.hpp"

#include "menus/LobbyRules.hpp"

#include "app/JniRet.hpp"
#include "data/GameFile.hpp"
#include "text/MainUIText.hpp"

#include <atomic>

namespace {

constexpr int kReviewMessage = 4;   //!< MainUIText message row of the request
constexpr int kReviewRequestCode = 4; //!< the Java side opens the store's review page

} // namespace

int ReviewRequest::due()
{
    GameFile* save = GameFile::callFile();
    for (int k = 1; k < LobbyRules::kReviewFlags; ++k) {
        LobbyRules::Milestone m;
        if (!LobbyRules::reviewMilestone(k, m)) {
            continue;
        }
        if (save->getTempValue1(k) == 0 && save->getMagOpenCnt(m.mode, m.sub, m.act) != 0) {
            return k;
        }
    }
    return -1;
}

int ReviewRequest::take()
{
    const int k = due();
    // Tested before the flag is set, so a missing text leaves the milestone unspent.
    if (k < 0 || MainUIText::getMsg(kReviewMessage)[0] == '\0') {
        return -1;
    }
    GameFile* save = GameFile::callFile();
    save->setTempValue1(k, true);
    save->saveGame();
    return k;
}

void ReviewRequest::accept()
{
    GameFile* save = GameFile::callFile();
    for (int k = 0; k < LobbyRules::kReviewFlags; ++k) {
        save->setTempValue1(k, true);
    }
    save->saveGame();
    sJniRet.appState.store(kReviewRequestCode, std::memory_order_relaxed);
    // Stored last with release order: a reader that acquires the 1 also sees the code.
    sJniRet.oneIn.store(1, std::memory_order_release);
}
