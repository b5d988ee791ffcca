// The shop's purchases: real money (Qel packs, packages) through the
// exchange record, and what is paid in Qel (dummies, exchange, other items),
// each with its refusal, its popup and the popup's answers.
#include "menus/MainMenuShop.hpp"

#include "menus/MainMenuShop_local.hpp"

#include "data/GameFile.hpp"
#include "data/SaveData.hpp"
#include "text/MainMenuShopDate.hpp"

#include "engine/Sprite.hpp"
#include "engine/TableViewCell.hpp"

using engine::Vec2;
using G = MenuGraphics;
using namespace shoplocal;

namespace {

/// The question of other-items box i, and whether it asks for a quantity.
int etcQuestion(int box) { return box + 2; }
// Boxes below kTeamBox are bought in a chosen number; the team and key boxes get a plain yes or
// no.
bool etcQuantity(int box) { return box < kTeamBox; }

} // namespace

// Touches neither the busy flag nor a list's touches nor the hub state, so callers refuse before
// they lock anything; otherwise the lock would have no popup answer to release it.
void MainMenuShop::refusal(int message)
{
    m_hub->funcMsg(ShopRules::message(message));
    G::effect(Sound::Warning);
}

// --- real money ----------------------------------------------------------------------

void MainMenuShop::teQELBox(Vec2 p)
{
    for (int i = 0; i < kQelBoxes; ++i) {
        if (!G::inBox(m_qelBox[i], p)) {
            continue;
        }
        m_qelBox[i]->setScale(1.0f);
        // Set ahead of both outcomes, the sold-out popup and the request; only a post that is
        // turned down gives it back here.
        m_busy = true;
        if (ShopRules::qelPackSoldOut(i)) {
            m_hub->funcPopupCall(ShopRules::message(14), "", 1, MainUIDate::PS_SOLD_OUT, "", true);
            return;
        }
        // Qel packs are posted as product 10 plus the box: box 3 goes out as 13, and
        // purchaseAnswered takes the 10 off again to grant pack 3. Packages are posted under their
        // own index, so the offset keeps the two ranges apart.
        if (!m_purchase.post(10 + i)) {
            m_busy = false;
            return;
        }
        m_hub->setMainMenuState(MainUIDate::MU_LOCK);
        // The answer is only seen by the poll in update(), so a posted request needs updates
        // running.
        startUpdates();
        return;
    }
}

void MainMenuShop::packageTouched(engine::TableViewCell* cell)
{
    // The cell's index serves as package number, sold-out index and product number at once, so the
    // list order must match all three.
    const int k = static_cast<int>(cell->index());
    // The buy area lies above the drawn button; the button answers as well.
    const bool onBuy = ShopRules::inPackageBuyArea(m_touchBegan) || packageButtonHit(cell, m_touchBegan);
    if (!onBuy || !ShopRules::isPackage(k)) {
        return;
    }
    // A package already sold is ignored silently, with no popup and no lock.
    if (GameFile::callFile()->getShopPackageSolout(k) != 0) {
        return;
    }
    // The post comes before the locks, so a refused one can simply return; teQELBox sets its flag
    // earlier and has to undo it.
    if (!m_purchase.post(k)) {
        return;
    }
    m_tablePackage->setTouchEnabled(false);
    m_hub->setMainMenuState(MainUIDate::MU_LOCK);
    startUpdates();
    G::effect(Sound::Click);
}

void MainMenuShop::update(float /*dt*/)
{
    const PurchasePoll::Answer a = m_purchase.poll();
    switch (a.result) {
    case PurchasePoll::Result::Success:
    case PurchasePoll::Result::Failure:
        // Polling ends before the answer is handled, so the popup is raised with no poll still
        // running behind it.
        stopUpdates();
        purchaseAnswered(a);
        break;
    case PurchasePoll::Result::Idle:
    case PurchasePoll::Result::Discarded:
        stopUpdates();
        break;
    // Updates stay on and the next frame asks again.
    case PurchasePoll::Result::Waiting:
        break;
    }
}

void MainMenuShop::purchaseAnswered(const PurchasePoll::Answer& a)
{
    const bool success = a.result == PurchasePoll::Result::Success;
    if (ShopRules::isQelPack(a.product)) {
        if (success) {
            // The save is changed first, because the sold-out signs and the top bar's numbers are
            // refreshed after it.
            ShopRules::grantQelPack(a.product - 10);
            initQELSolOut();
            m_hub->funcUpUINumberUpdate();
        }
        // Either answer's button ends in popupBuyQelOK: the shop and the hub
        // take touches again.
        m_hub->funcPopupCall(ShopRules::message(success ? 13 : 23), "", 1,
                             success ? MainUIDate::PS_QEL_BUY_DONE : MainUIDate::PS_QEL_BUY_END, "", true);
        return;
    }
    if (ShopRules::isPackage(a.product)) {
        if (success) {
            ShopRules::grantPackage(a.product);
            m_hub->funcUpUINumberUpdate();
            funcPackageTableReLoad(); // the cell shows its sold-out sign
        }
        // The list stays untouchable until the button (popupPackageOK).
        m_hub->funcPopupCall(ShopRules::message(success ? 13 : 23), "", 1, MainUIDate::PS_PACKAGE_DONE, "", true);
        return;
    }
    // A product this shop never posts: nothing to grant, only the input back.
    m_busy = false;
    // The product does not tell which page's lock is held, so both the busy flag and the package
    // list are released.
    m_tablePackage->setTouchEnabled(true);
    m_hub->setMainMenuState(MainUIDate::MU_SHOP);
}

void MainMenuShop::popupBuyQelOK()
{
    m_busy = false;
    m_hub->setMainMenuState(MainUIDate::MU_SHOP);
}

void MainMenuShop::popupPackageOK()
{
    m_tablePackage->setTouchEnabled(true);
    m_hub->setMainMenuState(MainUIDate::MU_SHOP);
}

// Only the flag needs clearing: nothing was paid, and teEtcItemBox leaves the hub state alone.
void MainMenuShop::popupEtcNo() { m_busy = false; }

// --- other items -----------------------------------------------------------------------------

void MainMenuShop::teEtcItemBox(Vec2 p)
{
    for (int i = 0; i < kEtcBoxes; ++i) {
        if (!G::inBox(m_etcBox[i], p)) {
            continue;
        }
        m_etcBox[i]->setScale(1.0f);
        // A negative result means the box may be bought; from 0 up it is the number of the message
        // to show.
        const int refused = ShopRules::etcRefusal(i);
        if (refused >= 0) {
            refusal(refused);
            return;
        }
        m_busy = true;
        const std::string price = G::number(MainMenuShopDate::getQelEtcItemPrice(i));
        // Question and popup state are both computed from the box, so message order and PopupState
        // order must follow box order. Box 2 asks message 4 and opens state PS_BUY_BETTLE_DOWN +
        // 2, whose answer must be the one that buys box 2.
        m_hub->funcPopupCall(ShopRules::message(etcQuestion(i)), G::format(ShopRules::message(1), price.c_str()).c_str(),
                             etcQuantity(i) ? 2 : 0,
                             static_cast<MainUIDate::PopupState>(MainUIDate::PS_BUY_BETTLE_DOWN + i), "", true);
        G::effect(Sound::Click);
        return;
    }
}

void MainMenuShop::funcGoKeyBuy()
{
    // Going through the touch path keeps the refusal, price and popup the same as for a real tap.
    // The grid point has to lie inside the box, or nothing happens.
    teEtcItemBox(ShopRules::gridPoint(kKeyBox));
}

void MainMenuShop::funcGoTroopsBuy()
{
    teEtcItemBox(ShopRules::gridPoint(kTeamBox));
}

void MainMenuShop::buyItemBox(int box)
{
    m_busy = false;
    // The quantity is read from the hub's popup when the answer arrives, not when the box was
    // tapped.
    ShopRules::buyItems(box, m_hub->funcPopupItemCnt());
    m_hub->funcUpUINumberUpdate();
}

void MainMenuShop::popupGiftBuyYes()
{
    m_busy = false;
    ShopRules::buyGifts(m_hub->funcPopupItemCnt());
    m_hub->funcUpUINumberUpdate();
}

void MainMenuShop::popupTeamBuyYes()
{
    m_busy = false;
    ShopRules::buyTeam();
    m_hub->funcUpUINumberUpdate();
    // Asked after the purchase, so the sign appears as soon as the last team is bought.
    m_etcSoldOut->setVisible(ShopRules::teamsFull());
}

void MainMenuShop::popupKeyMaxYes()
{
    m_busy = false;
    ShopRules::refillKeys();
    m_hub->funcUpUINumberUpdate();
}

// --- dummies ---------------------------------------------------------------------------------------

void MainMenuShop::dummyTouched(int row)
{
    // Where the gesture began, in the list's content: its columns are hit
    // 107 apart (ShopRules::dummyColumn).
    const Vec2 local = m_tableDummy->toNodeSpace(m_touchBegan);
    const int c = ShopRules::dummyColumn(local.x - m_tableDummy->offset().x);
    if (c < 0) {
        return;
    }
    // Five dummies to a row: column 3 of row 2 is dummy 13. The range check below guards the
    // ownership and price lookups.
    const int d = c + 5 * row;
    if (d < 0 || d >= kDummyKinds) {
        return;
    }
    // The popup's answers carry no argument, so the choice is kept here for them.
    m_selectDummy = d;
    const bool owned = ShopRules::dummyOwned(d);
    const int price = ShopRules::dummyPrice(d);
    if (GameFile::callFile()->getQel() < price) {
        refusal(0);
        return;
    }
    // The list is locked instead of the shop; every dummy answer below must switch it on again.
    m_tableDummy->setTouchEnabled(false);
    const std::string amount = G::number(price);
    m_hub->funcPopupCall(ShopRules::message(owned ? 16 : 15), G::format(ShopRules::message(1), amount.c_str()).c_str(),
                         owned ? 2 : 0, owned ? MainUIDate::PS_DUMMY_BUY : MainUIDate::PS_DUMMY_BUY_FIRST, "", true);
    G::effect(Sound::Click);
}

void MainMenuShop::popupDummyBuyFirstYes()
{
    m_tableDummy->setTouchEnabled(true);
    ShopRules::buyNewDummy(m_selectDummy);
    m_hub->funcUpUINumberUpdate();
    // The reload comes after the purchase so the cells are rebuilt from the new save, and the
    // player keeps the scroll position.
    m_tableDummy->reloadKeepingOffset();
}

void MainMenuShop::popupDummyBuyYes()
{
    m_tableDummy->setTouchEnabled(true);
    ShopRules::buyDummyCopies(m_selectDummy, m_hub->funcPopupItemCnt());
    m_hub->funcUpUINumberUpdate();
    m_tableDummy->reloadKeepingOffset();
}

void MainMenuShop::popupDummyBuyFirstNo() { m_tableDummy->setTouchEnabled(true); }

// --- exchange -------------------------------------------------------------------------------------

void MainMenuShop::funcExchangeBox(Vec2 p)
{
    for (int i = 0; i < kExchangeBoxes; ++i) {
        if (!G::inBox(m_exBox[i], p)) {
            continue;
        }
        if (!ShopRules::exchangeAffordable(i)) {
            refusal(0);
            return;
        }
        // Kept for popupExYes, which is not told the box; the busy flag stops another tap from
        // changing it while the popup is open.
        m_selectExchange = i;
        m_busy = true;
        m_hub->funcPopupCall(ShopRules::message(21), "", 0, MainUIDate::PS_EXCHANGE, "", true);
        G::effect(Sound::Click);
        return;
    }
}

void MainMenuShop::popupExYes()
{
    m_busy = false;
    ShopRules::exchange(m_selectExchange);
    m_hub->funcUpUINumberUpdate();
}

void MainMenuShop::popupExNo() { m_busy = false; }
