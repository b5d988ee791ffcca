/*
 * Serves the battle lobby's texts. Most getters pass a fixed table to TextTable, which returns the
 * entry for the given indices. The stage titles are instead composed by StageTitleBuilder the
 * first time stageTitles() runs, and both title getters go through that function, so no separate
 * set-up call is needed. From then on a title is a plain table lookup.
 */
#include "text/MainMenuBettleText.hpp"

#include <algorithm>
#include <deque>
#include <string>

namespace {

// Stage rows per sub-mode that carry a title: 10, 10 and 12 stages, and the
// nucleus table reaches one slot past its last stage.
constexpr int kTitledStages[MainMenuBettleText::kSubs] = {10, 10, 13};

// Both tables use the Defence names: the Attack list reads "총력" too.
constexpr const char* kSubName[MainMenuBettleText::kSubs] = {"일반", "총력", "핵"};

// For example, ("일반", 3, 5) gives "일반 제3막 5스테이지"; both numbers are the displayed ones, counted
// from 1.
std::string stageTitle(const char* name, int actNumber, int stageNumber)
{
    return std::string(name) + " 제" + std::to_string(actNumber) + "막 " + std::to_string(stageNumber) + "스테이지";
}

// The tables hold pointers into texts, so both must live equally long, and a copied builder's
// tables would still point into the original's strings.
struct StageTitleBuilder {
    MainMenuBettleText::StageTitles tables;
    std::deque<std::string> texts; // owns the characters; a deque never moves them

    // Takes the pointer from the stored string, not from the argument, which dies on return. Short
    // strings may keep their characters inside the object itself, so a container that moves its
    // elements would leave the tables dangling.
    const char* keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }

    // Slots that the loops do not write stay null from the initialisers in StageTitles, such as
    // stages 10 to 15 of the Defence tables for sub-modes 0 and 1.
    StageTitleBuilder()
    {
        constexpr int ko = 0;
        for (int sub = 0; sub < MainMenuBettleText::kSubs; ++sub) {
            for (int act = 0; act < MainMenuBettleText::kActs; ++act) {
                // The last two act slots share the number 8.
                const int actNumber = std::min(act + 1, 8);
                // The counts in kTitledStages must not exceed kStageSlots. With sub 1 and act 0,
                // stage 0 becomes "총력 제1막 1스테이지" and stage 1 "일반 제1막 2스테이지".
                for (int stage = 0; stage < kTitledStages[sub]; ++stage) {
                    // Only an act's first stage names its sub-mode.
                    const char* title = keep(stageTitle(stage == 0 ? kSubName[sub] : "일반", actNumber, stage + 1));
                    // The languages share one stored string, and so does the Korean Attack row
                    // below.
                    for (std::size_t language = 0; language < TextTable::kLanguages; ++language) {
                        tables.TXT_DEFENSE_TITLE[language][sub][act][stage] = title;
                    }
                    tables.TXT_ATTACK_TITLE[ko][sub][act][stage] = title;
                }
                // Japanese and English Attack rows hold the Korean act-1 titles
                // in every slot.
                for (int stage = 0; stage < MainMenuBettleText::kStageSlots; ++stage) {
                    const char* title = keep(stageTitle("일반", 1, stage + 1));
                    // Starts at 1 to leave the Korean row filled above untouched.
                    for (std::size_t language = 1; language < TextTable::kLanguages; ++language) {
                        tables.TXT_ATTACK_TITLE[language][sub][act][stage] = title;
                    }
                }
            }
        }
    }
};

} // namespace

const MainMenuBettleText::StageTitles& MainMenuBettleText::stageTitles()
{
    // A function-local static is built once, even if several threads arrive together, and the
    // returned reference stays valid until the program exits.
    static const StageTitleBuilder built;
    return built.tables;
}

const char* MainMenuBettleText::getTextSubMenuLocalName(int mode, int sub)
{
    return TextTable::pick(TXT_SUB_UI_LOCAL_NAME, mode, sub);
}

const char* MainMenuBettleText::getTextSubMenuEnglisgName(int mode, int sub)
{
    // This table has no language dimension, hence plain instead of pick.
    return TextTable::plain(TXT_SUB_UI_ENGLISH_NAME, mode, sub);
}

const char* MainMenuBettleText::getTextScrollCount(int mode) { return TextTable::pick(TXT_SCROLL_COUNT, mode); }

const char* MainMenuBettleText::getaStarText() { return TextTable::pick(TXT_STAR); }

const char* MainMenuBettleText::getDefenseTitle(int sub, int mag, int stage)
{
    // mag is the act subscript, counted from 0 like stage: (2, 0, 3) finds "일반 제1막 4스테이지".
    return TextTable::pick(stageTitles().TXT_DEFENSE_TITLE, sub, mag, stage);
}

const char* MainMenuBettleText::getAttackTitle(int sub, int mag, int stage)
{
    return TextTable::pick(stageTitles().TXT_ATTACK_TITLE, sub, mag, stage);
}

const char* MainMenuBettleText::getReTitle(int sub) { return TextTable::pick(TXT_RE_TITLE, sub); }

const char* MainMenuBettleText::getTextMag() { return TextTable::pick(TXT_MAG); }

const char* MainMenuBettleText::getTextProcureTitle(int w) { return TextTable::pick(TXT_PROCURE_TITLE, w); }

const char* MainMenuBettleText::getTextProcureWinCnt() { return TextTable::pick(TXT_PROCURE_WIN_CNT); }

const char* MainMenuBettleText::getTextProcureSub() { return TextTable::pick(TXT_PROCURE_SUB); }

const char* MainMenuBettleText::getProcureTeam() { return TextTable::pick(TXT_PROCURE_TEAM); }

const char* MainMenuBettleText::getTextProcureBtn(int i) { return TextTable::pick(TXT_PROCURE_BTN, i); }

const char* MainMenuBettleText::getTextProcureRefreshBtn(int i) { return TextTable::pick(TXT_PROCURE_REFRESH_BTN, i); }

const char* MainMenuBettleText::getMsg(int i) { return TextTable::pick(TXT_MSG, i); }

const char* MainMenuBettleText::getProcureInfo(int w) { return TextTable::pick(TXT_PROCURE_INFO, w); }

const char* MainMenuBettleText::getProcureIng(int w) { return TextTable::pick(TXT_PROCURE_ING, w); }
