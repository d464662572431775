#include "ActivityCountdown.h"

#include <cstdio>

#include "QorvLanguage.h"
#include "tools/CCTimerLabelTTF.h"

namespace {

const unsigned kDayText = 10010, kHourText = 10011, kMinuteText = 10008, kSecondText = 10009;
const int kDaysHoursMinutesSeconds = 2;

}  // namespace

void setActivityCountdownFormat(CCTimerLabelTTF* label) {
    if (!label) return;
    QorvLanguage* words = QorvLanguage::getInstance();
    char format[160];
    std::snprintf(format, sizeof format, "%%d%s%%02d%s%%02d%s%%02d%s", words->getText(kDayText).c_str(),
                  words->getText(kHourText).c_str(), words->getText(kMinuteText).c_str(),
                  words->getText(kSecondText).c_str());
    label->setFormat(kDaysHoursMinutesSeconds, format);
}
