#pragma once

class CCTimerLabelTTF;

// The countdown of the activity screens: days, hours, minutes and seconds with their words.
void setActivityCountdownFormat(CCTimerLabelTTF* label);
