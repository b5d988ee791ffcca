#pragma once
// The hub tour's script: the first hub after the training battle walks the
// player through the six menus, one line a touch. Some lines switch to the
// next menu (and the hub then turns that screen's own controls off, so the
// touch only moves the text on); the touch after the last line ends it.
//
// The line on display lives only in the hub: a game stopped mid-tour starts
// it again from line 0 (the save still holds the training battle's 100).

#include "text/MainUIDate.hpp"

/// What the hub does after showing the next line.
enum class HubTourCue {
    None,
    ProcurePage, //!< the lobby's procurement page, cursor on slot 3, its team list off
    Menu,        //!< switch to HubTourStep::menu and turn that screen's controls off
    End,         //!< the tour is over
};

struct HubTourStep {
    HubTourCue cue = HubTourCue::None;
    int line = -1; //!< the line to show now, -1 none
    int menu = -1; //!< with Menu: the menu to switch to
};

class HubTour {
public:
    HubTour() = delete;

    static constexpr int kLines = 22;
    static constexpr int kLastLine = kLines - 1;
    static constexpr int kProcureSlot = 3; //!< title slot (and lobby page) of procurement
    static constexpr int kCharacter = 0;   //!< the guide's character id

    /// One touch outside the skip button while `step` (0..21) is shown:
    /// moves it to the next line and says what goes with it; after the last
    /// line the tour ends (step left as it was). A step outside 0..21 ends it.
    static HubTourStep advance(int& step);

    /// Line i (0..21) in the current language; where the language has no
    /// text for it, the Korean line. "" outside 0..21.
    [[nodiscard]] static const char* line(int i);
};
