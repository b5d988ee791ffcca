#pragma once
// Where a battle touch or back-key press goes, decided by which overlay
// layers are visible (the battle's screen state), and the numbers of
// steering the gun and of the interface side switch.
//
// Tutorial touches: the pre-battle steps (0..29) take touches on the ready
// layer, the result steps (30..33) touches on the result layer; any other
// tutorial value (100: the hub's tutorial is pending) leaves the result
// screen's own buttons working.

/// The visible overlays, as the per-frame step and the handlers read them.
struct BattleScreen {
    bool bossWarning = false;
    bool popup = false;
    bool pause = false;
    bool ready = false;
    bool shop = false;
    bool result = false;
};

/// Handler of a finished touch.
enum class TouchRoute {
    Nothing,           //!< ignored (boss warning, ready banners)
    Popup,             //!< the popup's OK button
    PauseMenu,         //!< tbMenu
    PreBattleTutorial, //!< next pre-battle tutorial step
    Shop,              //!< shop packs and close button
    Result,            //!< tbResult
    ResultTutorial,    //!< next result-screen tutorial step
    Battle,            //!< items, skills, pause button, boost
};

/// What the back key does.
enum class BackKeyAction {
    Ignore,
    CloseShop, //!< as the shop's close button, without its sound
    Pause,     //!< pause the director, show the menu, pause the gun
    Resume,    //!< resume the director, hide the menu, resume the gun
};

/// Positions the interface side switch moves (side 0: right column).
struct SideLayout {
    float itemX;        //!< itemBtn[0..3]
    float hpLabelX;
    float hpBarBGX;
    bool arrowMirrored; //!< pauseSideArrow
    float columnX;      //!< skillPanel, boostArrow, boostBtn
    float comboX;       //!< comboSprite, comboLabel
};

class BattleControls {
public:
    BattleControls() = delete;

    static constexpr int kBackKey = 6;
    static constexpr float kSteerGain = 1.2f;
    static constexpr float kGunMinX = 20.0f;
    static constexpr float kGunMaxX = 522.0f;

    [[nodiscard]] static bool isPreBattleTutorialStep(int tutoFlag) { return tutoFlag >= 0 && tutoFlag <= 29; }
    [[nodiscard]] static bool isResultTutorialStep(int tutoFlag) { return tutoFlag >= 30 && tutoFlag <= 33; }

    /// Route of a touch that ended, in the order the overlays are tested.
    [[nodiscard]] static TouchRoute touchEnded(const BattleScreen& screen, int tutoFlag);

    /// The back key: only key 6, only after every tutorial (save value -1),
    /// never during the ready banners or on the result screen.
    [[nodiscard]] static BackKeyAction backKey(int keyCode, int savedTutorial, const BattleScreen& screen);

    /// The gun's x after a drag of dx: muzzle x + 1.2 dx, held to 20..522.
    [[nodiscard]] static float steerX(float muzzleX, float dx);
    /// Tilt picture of a drag: -1 (left, gunTilt[0]), +1 (right, gunTilt[1]), 0 no change.
    [[nodiscard]] static int tilt(float dx) { return dx < 0.0f ? -1 : (dx > 0.0f ? 1 : 0); }

    /// The HUD positions of interface side 0 (right) or 1 (left).
    [[nodiscard]] static SideLayout sideLayout(int side);
};
