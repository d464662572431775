#pragma once

#include <string>

class CCTimerLabelTTF;

// The countdown of the activity screens: days, hours, minutes and seconds, each followed by its
// unit word.
namespace ActivityCountdown {

// The timer label format built from the unit words (texts 10010, 10011, 10008 and 10009).
std::string format();
// Sets the label to the days-to-seconds display with that format and counts down from seconds.
void start(CCTimerLabelTTF* timer, int seconds);

}  // namespace ActivityCountdown
