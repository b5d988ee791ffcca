#pragma once
// The rules behind the result and game-over screens: which buttons they
// show, what retry, next and continue cost and do to the save and the
// selection, and the header label.
//
// Retry and next charge keys; continue charges Qel. A refused next leaves the
// selection on the stage just played, so a later retry replays and charges
// that stage. Rescue prices use the stage's 0-based position, as the lobby
// shows and charges them.

#include <cstddef>

class GameFile;
class PublicValue;

/// What a retry or next press came to.
enum class StageStart {
    Started,       //!< keys paid and saved: build a new battle (state 3)
    NotEnoughKeys, //!< nothing paid: show the keys-short toast
};

class BattleResult {
public:
    BattleResult() = delete;

    /// The next button is shown below the last stage of an act.
    [[nodiscard]] static bool hasNextButton(int main, int sub, int stage);

    /// Keys the stage (main, sub, mag, stage) costs to play again: the
    /// lobby's price (Rescue at the 0-based position stage - 1).
    [[nodiscard]] static int stageCost(PublicValue& rules, int main, int sub, int mag, int stage);

    /// Retry: pays the played stage's price and saves, or refuses.
    static StageStart retry(GameFile& file, PublicValue& rules, int main, int sub, int mag, int stage);

    /// Next: Rescue advances its counter when the played stage is the
    /// frontier and selects stage + 1; Defence and Attack select the next
    /// stage of the act. Then pays that stage's price and saves, or refuses
    /// and puts the selection back on the played stage.
    static StageStart next(GameFile& file, PublicValue& rules, int main, int sub, int mag, int stage);

    /// Qel a continue costs: 10 x the continue counter, saturating.
    [[nodiscard]] static int continuePrice(int continueCnt);
    /// Pays a continue when the balance covers the price (exactly the price
    /// leaves 0) and saves; false, with nothing charged, otherwise.
    static bool payContinue(GameFile& file, int continueCnt);

    /// The two numbers of the "%d-%d" header: act + 1 and stage for Defence
    /// and Attack, group R / 5 + 1 and stage for Rescue (R before the win).
    static void stageLabel(int main, int mag, int stage, int rescueCntBefore, int& first, int& second);
};

// Example: the retry button of the won screen.
//   if (BattleResult::retry(*file, *rules, bettleMain, bettleSub, bettleMag, bettleStage) == StageStart::Started)
//       sceneSwitch(GS_BATTLE, false);
//   else
//       toast(ShootingGameText::getNotQel());
