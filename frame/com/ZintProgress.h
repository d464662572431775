#pragma once

#include "base_nodes/CCNode.h"

namespace engine {
class CCProgressTimer;
}

class ZintProgress;
typedef void (engine::CCObject::*SEL_ZintProgressCompleted)(ZintProgress*);

// A bar made from a scene file whose child tagged 1 is the bar sprite and tagged 2 the label.
class ZintProgress : public engine::CCNode {
public:
    // Null when the file cannot be read or has no bar sprite.
    static ZintProgress* create(const char* fileName, bool animated);

    void setAnimated(bool animated) { m_animated = animated; }
    void setCompletionCallback(SEL_ZintProgressCompleted callback, engine::CCObject* target);
    void setLabelVisible(bool visible);
    void setProgress(int current, int total, const char* text);
    void setContentSize(const engine::CCSize& size) override;

    engine::CCProgressTimer* getProgressTimer() const { return m_progressTimer; }

private:
    bool initWithFile(const char* fileName, bool animated);
    engine::CCNode* label();
    void completed();

    engine::CCProgressTimer* m_progressTimer = nullptr;
    bool m_animated = false;
    engine::CCObject* m_callbackTarget = nullptr;
    SEL_ZintProgressCompleted m_callback = nullptr;
    float m_duration = 2.0f;
};
