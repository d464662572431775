#include "ActivityCountdown.h"

#include "QorvLanguage.h"
#include "tools/CCTimerLabelTTF.h"

#include <cstdio>

namespace ActivityCountdown {

namespace {

const unsigned kDayText = 10010, kHourText = 10011, kMinuteText = 10008, kSecondText = 10009;

}  // namespace

std::string format() {
    QorvLanguage* language = QorvLanguage::getInstance();
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%%d%s%%02d%s%%02d%s%%02d%s", language->getText(kDayText).c_str(),
                  language->getText(kHourText).c_str(), language->getText(kMinuteText).c_str(),
                  language->getText(kSecondText).c_str());
    return buffer;
}

void start(CCTimerLabelTTF* timer, int seconds) {
    if (!timer) return;
    timer->setFormat(CCTimerLabelTTF::kDaysClock, format().c_str());
    timer->setCountdown(seconds);
}

}  // namespace ActivityCountdown
