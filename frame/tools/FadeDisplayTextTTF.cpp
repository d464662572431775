#include "tools/FadeDisplayTextTTF.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "tools/CharacterBoundaries.h"

using namespace engine;

FadeDisplayTextTTF* FadeDisplayTextTTF::create() {
    FadeDisplayTextTTF* label = new FadeDisplayTextTTF();
    return ccFinishCreate(label, label->init());
}

FadeDisplayTextTTF::~FadeDisplayTextTTF() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(FadeDisplayTextTTF::displayNextCharacter), this);
}

void FadeDisplayTextTTF::startDisplay(const std::string& text, float interval, CCObject* target, SEL_CallFunc selector,
                                      bool immediately) {
    m_text = text;
    m_revealed = 0;
    m_interval = interval;
    m_selector = selector;
    m_target = target;
    m_boundaries = characterBoundaries(text);
    setString("");
    if (immediately) {
        setString(m_text.c_str());
        finished();
        return;
    }
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(FadeDisplayTextTTF::displayNextCharacter), this, interval, false);
}

void FadeDisplayTextTTF::displayNextCharacter(float) {
    if (m_revealed < m_boundaries.size()) {
        setString(m_text.substr(0, m_boundaries[m_revealed]).c_str());
        ++m_revealed;
        return;
    }
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(FadeDisplayTextTTF::displayNextCharacter), this);
    finished();
}

void FadeDisplayTextTTF::finished() {
    if (m_target && m_selector) {
        (m_target->*m_selector)();
    }
}
