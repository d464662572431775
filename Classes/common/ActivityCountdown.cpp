#include "ActivityCountdown.h"

#include "QorvLanguage.h"
#include "tools/CCTimerLabelTTF.h"

namespace ActivityCountdown {

namespace {

const unsigned kDayText = 10010, kHourText = 10011, kMinuteText = 10008, kSecondText = 10009;

std::string word(unsigned id) {
    std::string text;
    for (char c : QorvLanguage::getInstance()->getText(id)) {
        if (c == '%') text += '%';
        text += c;
    }
    return text;
}

}  // namespace

std::string format() {
    return "%d" + word(kDayText) + "%02d" + word(kHourText) + "%02d" + word(kMinuteText) + "%02d" + word(kSecondText);
}

void setFormat(CCTimerLabelTTF* timer) {
    if (timer) timer->setFormat(CCTimerLabelTTF::kDaysClock, format().c_str());
}

void start(CCTimerLabelTTF* timer, int seconds) {
    if (!timer) return;
    setFormat(timer);
    timer->setCountdown(seconds);
}

}  // namespace ActivityCountdown
