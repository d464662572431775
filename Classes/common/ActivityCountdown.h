#pragma once

#include <string>

class CCTimerLabelTTF;

// The countdown of the activity screens: days, hours, minutes and seconds, each followed by its
// unit word (texts 10010, 10011, 10008 and 10009).
namespace ActivityCountdown {

// The timer label format built from the unit words; a '%' in a word stays a character.
std::string format();
// Gives the label the days-to-seconds display with that format.
void setFormat(CCTimerLabelTTF* timer);
// The same, counting down from the seconds.
void start(CCTimerLabelTTF* timer, int seconds);

}  // namespace ActivityCountdown
