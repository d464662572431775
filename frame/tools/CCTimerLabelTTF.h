#pragma once

#include <string>

#include "actions/CCCallFunc.h"
#include "label_nodes/CCLabelTTF.h"

// Writes the text of a number of seconds into a buffer of the given size.
typedef void (engine::CCObject::*SEL_TimerFormatter)(int seconds, char* buffer, int size);

// A label that counts seconds down to zero on the scheduler, shows the time left in one of six
// forms and then calls its owner back.
class CCTimerLabelTTF : public engine::CCLabelTTF {
public:
    enum DisplayType {
        kHoursMinutesSeconds = 0,
        kYearsMonthsDaysClock = 1,
        kDaysClock = 2,
        kDaysHoursMinutes = 3,
        kCustomFormatter = 4,
        kMinutesSeconds = 5,
    };

    static CCTimerLabelTTF* create();

    // The form of the text; a non-empty format replaces the form's own (it must have integer
    // conversions only). Shown from the next count or tick.
    void setFormat(int type, const char* format);
    void setCountdown(int seconds);
    void setFinishCallback(engine::CCObject* target, engine::SEL_CallFuncN selector);
    void setFormatter(engine::CCObject* target, SEL_TimerFormatter formatter);

    int getRemaining() const { return m_remaining; }
    bool isFinished() const { return m_finished; }
    // Whether a countdown has been started and has not ended; not the node's own isRunning (on a
    // running scene).
    bool isCountingDown() const { return m_running; }
    float getTickInterval() const { return m_tickInterval; }

    void onEnter() override;
    virtual void updateString();

private:
    void tick(float dt);
    std::string formatted();

    int m_remaining = 0;
    bool m_finished = false;
    bool m_running = false;
    engine::CCObject* m_finishTarget = nullptr;
    engine::SEL_CallFuncN m_finishSelector = nullptr;
    float m_tickInterval = 0.0f;
    int m_displayType = 0;
    std::string m_customFormat;
    engine::CCObject* m_formatterTarget = nullptr;
    SEL_TimerFormatter m_formatter = nullptr;
};
