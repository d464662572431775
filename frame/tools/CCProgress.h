#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "base_nodes/CCNode.h"

namespace engine {
class CCLabelTTF;
class CCProgressTimer;
class CCSprite;
}  // namespace engine

class CCProgress;
typedef void (engine::CCObject::*SEL_ProgressCompleted)(CCProgress*);
#define progress_selector(_SELECTOR) static_cast<SEL_ProgressCompleted>(&_SELECTOR)

// A horizontal bar laid out in its own scene file ("sprite", optional "labelttf", "top" and
// "bottom"), showing current of total, optionally animated and wrapping past full.
class CCProgress : public engine::CCNode, public engine::extension::CCBMemberVariableAssigner {
public:
    static CCProgress* create();
    // A bar-type timer around the sprite that grows from the left.
    static engine::CCProgressTimer* createBarTimer(engine::CCSprite* sprite);

    void setProgress(int current, int total, const char* text, bool showLabel);
    void setAnimated(bool animated) { m_animated = animated; }
    void setDuration(float seconds) { m_duration = seconds; }
    void setWrapAcrossFull(bool wrap) { m_wrapAcrossFull = wrap; }
    void setConstantDuration(bool constant) { m_constantDuration = constant; }
    void setCompletionCallback(SEL_ProgressCompleted callback, engine::CCObject* target);
    void setProgressImage(const char* frameName);
    void setChildZOrderByTag(int tag, int zOrder);

    engine::CCProgressTimer* getProgressTimer() const { return m_progressTimer; }
    engine::CCLabelTTF* getLabel() const { return m_pProgresLabel; }

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    bool onAssignCCBCustomProperty(engine::CCObject* target, const char* name,
                                   engine::extension::CCBValue* value) override;

private:
    void buildTimer();
    void showLabel(int current, int total, const char* text, bool show);
    void animateTo(float percent);
    void completed();

    engine::CCSprite* m_pProgressSprite = nullptr;
    engine::CCLabelTTF* m_pProgresLabel = nullptr;
    engine::CCProgressTimer* m_progressTimer = nullptr;
    engine::CCNode* m_pSpriteTop = nullptr;
    engine::CCNode* m_pSpriteBottom = nullptr;
    bool m_animated = false;
    bool m_wrapAcrossFull = false;
    engine::CCObject* m_callbackTarget = nullptr;
    SEL_ProgressCompleted m_callback = nullptr;
    float m_duration = 2.0f;
    bool m_constantDuration = false;
};
