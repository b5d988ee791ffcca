#pragma once
// The store-review request of the battle lobby: once per reached milestone
// (an act opened; see LobbyRules::reviewMilestone) the lobby asks for a
// review; Yes posts the request to the Java side and ends all asking.
//
// One-shot flags 1..18 of the save's tempValue1 mark the milestones asked
// for; new saves hold 1 in all of them, so only older images are asked.
// The request's text exists in Korean only: in the other languages nothing
// is asked and no flag is used up.

class ReviewRequest {
public:
    ReviewRequest() = delete;

    /// The first milestone flag whose act is open and that was never asked
    /// for, or -1. Reads only.
    [[nodiscard]] static int due();

    /// At the lobby's construction: the flag due, marked asked and saved, or
    /// -1 when nothing is to be asked (none due, or no text in this language).
    static int take();

    /// Yes: flags 0..18 set and saved, then the review request posted
    /// (code 4 first, then the request flag).
    static void accept();
};
