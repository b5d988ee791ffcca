#include "menus/HubTour.hpp"

#include "text/MainUIText.hpp"

HubTourStep HubTour::advance(int& step)
{
    HubTourStep next;
    if (step < 0 || step >= kLastLine) {
        next.cue = HubTourCue::End;
        return next;
    }
    const int shown = step;
    ++step;
    next.line = step;
    // Keyed by the line that was on display when the touch came.
    switch (shown) {
    case 3: next.cue = HubTourCue::ProcurePage; break;
    case 6: next.menu = MainUIDate::MU_TROOPS; break;
    case 8: next.menu = MainUIDate::MU_FACTORY; break;
    case 13: next.menu = MainUIDate::MU_SHOP; break;
    case 15: next.menu = MainUIDate::MU_MISSION; break;
    case 17: next.menu = MainUIDate::MU_OPTION; break;
    default: break;
    }
    if (next.menu >= 0) {
        next.cue = HubTourCue::Menu;
    }
    return next;
}

const char* HubTour::line(int i)
{
    if (i < 0 || i >= kLines) {
        return "";
    }
    // The lines were only ever written in Korean; the lookup shows them in
    // every language, so the player never touches through a silent tour.
    return MainUIText::getDummyTuto(i);
}
