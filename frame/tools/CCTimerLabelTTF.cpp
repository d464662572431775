#include "tools/CCTimerLabelTTF.h"

#include <algorithm>
#include <vector>

#include "platform/CCLog.h"
#include "tools/NumberFormat.h"

using namespace engine;

namespace {

const int kTextSize = 256;
const unsigned kMinute = 60;
const unsigned kHour = 3600;
const unsigned kDay = 86400;
const unsigned kMonth = 2592000;  // 30 days
const unsigned kYear = 31104000;  // 360 days

// The default format and the values of a display type, from the seconds left.
const char* defaultFormat(int type, unsigned s, std::vector<int>& values) {
    const int minutes = static_cast<int>(s / kMinute % 60);
    const int seconds = static_cast<int>(s % 60);
    const int hours = static_cast<int>(s / kHour % 24);
    switch (type) {
        case CCTimerLabelTTF::kYearsMonthsDaysClock:
            values = {static_cast<int>(s / kYear),
                      static_cast<int>(s / kMonth % 12),
                      static_cast<int>(s / kDay % 30),
                      hours,
                      minutes,
                      seconds};
            return "%02d-%02d-%02d %02d:%02d:%02d";
        case CCTimerLabelTTF::kDaysClock:
            values = {static_cast<int>(s / kDay), hours, minutes, seconds};
            return "%d %02d:%02d:%02d";
        case CCTimerLabelTTF::kDaysHoursMinutes:
            values = {static_cast<int>(s / kDay), hours, minutes};
            return "%d %02d:%02d";
        case CCTimerLabelTTF::kMinutesSeconds:
            values = {minutes, seconds};
            return "%02d:%02d";
        default:
            values = {static_cast<int>(s / kHour), minutes, seconds};
            return "%02d:%02d:%02d";
    }
}

bool takesCustomFormat(int type) { return type >= 0 && type <= 5 && type != CCTimerLabelTTF::kCustomFormatter; }

}  // namespace

CCTimerLabelTTF* CCTimerLabelTTF::create() {
    CCTimerLabelTTF* label = new CCTimerLabelTTF();
    return ccFinishCreate(label, label->init());
}

void CCTimerLabelTTF::setFormat(int type, const char* format) {
    m_displayType = type;
    m_customFormat = format ? format : "";
}

void CCTimerLabelTTF::setFinishCallback(CCObject* target, SEL_CallFuncN selector) {
    m_finishTarget = target;
    m_finishSelector = selector;
}

void CCTimerLabelTTF::setFormatter(CCObject* target, SEL_TimerFormatter formatter) {
    m_formatterTarget = target;
    m_formatter = formatter;
}

void CCTimerLabelTTF::setCountdown(int seconds) {
    m_remaining = seconds;
    if (m_running) {
        unschedule(schedule_selector(CCTimerLabelTTF::tick));
    }
    m_running = true;
    updateString();
    if (m_remaining != 0 && m_tickInterval > 0.0f) {
        schedule(schedule_selector(CCTimerLabelTTF::tick), m_tickInterval);
    }
}

void CCTimerLabelTTF::onEnter() {
    CCLabelTTF::onEnter();
    if (m_remaining != 0) {
        setCountdown(m_remaining);
    }
}

void CCTimerLabelTTF::tick(float dt) {
    if (m_remaining != 0) {
        m_remaining = std::max(0, m_remaining - static_cast<int>(dt + 0.5f));
        updateString();
        return;
    }
    m_finished = true;
    m_running = false;
    unschedule(schedule_selector(CCTimerLabelTTF::tick));
    updateString();
    if (m_finishTarget && m_finishSelector) {
        (m_finishTarget->*m_finishSelector)(this);
    }
}

std::string CCTimerLabelTTF::formatted() {
    const unsigned seconds = static_cast<unsigned>(m_remaining);
    if (m_displayType == kCustomFormatter && m_formatterTarget && m_formatter) {
        char text[kTextSize] = {0};
        (m_formatterTarget->*m_formatter)(m_remaining, text, kTextSize);
        text[kTextSize - 1] = '\0';
        return text;
    }
    std::vector<int> values;
    const char* format = defaultFormat(m_displayType, seconds, values);
    std::string text;
    if (takesCustomFormat(m_displayType) && !m_customFormat.empty()) {
        if (formatIntegers(m_customFormat, values, text)) {
            return text;
        }
        CCLogWarning("CCTimerLabelTTF: format \"%s\" is not a time format", m_customFormat.c_str());
    }
    formatIntegers(format, values, text);
    return text;
}

void CCTimerLabelTTF::updateString() {
    m_tickInterval = m_displayType == kDaysHoursMinutes ? 10.0f : 1.0f;
    setString(formatted().c_str());
}
