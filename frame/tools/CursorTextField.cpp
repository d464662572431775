#include "tools/CursorTextField.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCScheduler.h"

using namespace engine;

namespace {

const float kBlinkSeconds = 0.25f;

std::string withoutCursor(const char* text) {
    std::string result = text ? text : "";
    result.erase(std::remove(result.begin(), result.end(), '|'), result.end());
    return result;
}

}  // namespace

CursorTextField* CursorTextField::create() {
    CursorTextField* field = new CursorTextField();
    return ccFinishCreate(field, field->init());
}

void CursorTextField::setString(const char* text) {
    m_text = withoutCursor(text);
    CCTextFieldTTF::setString(m_text.c_str());
}

void CursorTextField::show(bool withCursor) {
    if (withCursor) {
        CCLabelTTF::setString((m_text + "|").c_str());
    } else {
        CCTextFieldTTF::setString(m_text.c_str());
    }
}

void CursorTextField::blink(float) {
    m_text = withoutCursor(m_text.c_str());
    show(m_cursorShown);
    m_cursorShown = !m_cursorShown;
}

bool CursorTextField::attachWithIME() {
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(CursorTextField::blink), this,
                                                                   kBlinkSeconds, false);
    setPlaceHolder("");
    return CCTextFieldTTF::attachWithIME();
}

bool CursorTextField::detachWithIME() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(CursorTextField::blink), this);
    m_text = withoutCursor(m_text.c_str());
    CCTextFieldTTF::setString(m_text.c_str());
    return CCTextFieldTTF::detachWithIME();
}

void CursorTextField::deleteBackward() {
    CCTextFieldTTF::deleteBackward();
    m_text = withoutCursor(CCTextFieldTTF::getString());
}
