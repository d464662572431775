#pragma once

#include <string>
#include <vector>

#include "actions/CCCallFunc.h"
#include "cocoa/CCGeometry.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

class FadeDisplayTextTTF;
class INotificationSubscription;

namespace engine {
class CCSprite;
}

// What every page of the opening animation shares: images loaded into empty sprites, the hanging
// light's swing, drifting clouds, animated water, a blinking eye, delayed calls, fading out, the
// skip button and the end-of-page hook. Pages take touches one by one and swallow them while their
// touch is on; only the skip button reacts to a tap.
class BaseOpenAnimationPage : public engine::CCLayer {
public:
    static const char* const kImageFolder;

    ~BaseOpenAnimationPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    // The subscription of a page that hears while on the stage, started as it enters and stopped
    // as it leaves; null: the page hears nothing.
    virtual INotificationSubscription* stageSubscription() { return nullptr; }

    // Scales the node to scaleA and then to scaleB, each in the duration, for ever.
    virtual void runPulseAction(engine::CCNode* node, float duration, float scaleA, float scaleB);
    virtual void fadeOutNode(engine::CCNode* node, float duration, bool removeAfter);
    // Fades the node and all its descendants in over the duration.
    virtual void fadeInNode(engine::CCNode* node, float duration);
    // The page's end-of-page step.
    virtual void finishPage() {}

    void runDelayedCall(engine::CCNode* node, float delay, engine::SEL_CallFunc selector);
    void runSwingAction(engine::CCNode* node);
    void runDriftAction(engine::CCNode* node, float duration);
    // Water frames cycling every 0.2 s from the patterns ("left_water_%d.png"); an empty one is unused.
    void startWaterAnimation(const std::string& leftPattern, const std::string& rightPattern);
    void addSkipButton(engine::CCNode* parent);
    void onSkip(engine::CCObject* sender);

    engine::CCSprite* getLeftWater() const { return m_pLeftWater; }
    engine::CCSprite* getRightWater() const { return m_pRightWater; }

protected:
    // An empty sprite added to the parent (the page when null) and filled with the image of the
    // opening's folder; shown when it arrives unless showWhenLoaded is off.
    engine::CCSprite* addImage(const char* image, const engine::CCPoint& position, engine::CCNode* parent = nullptr,
                               bool showWhenLoaded = true, int zOrder = 0);
    // The light, swinging, at the position.
    engine::CCSprite* addLight(const engine::CCPoint& position);
    // The speech bubble's label at the bubble's position: black, 20 points, 199 x 120, left aligned.
    static FadeDisplayTextTTF* createBubbleLabel(const engine::CCPoint& position);
    // The text of a narration step; "" for a step missing from the table.
    static std::string stepText(int step);

    // The eye overlay of the avatar, hidden, loaded with the eye-loaded callback; blinking starts
    // when it has loaded.
    void addEye(const char* image, const engine::CCPoint& position, engine::CCNode* avatar);
    void startBlinkTick();
    void onBlinkTick(float dt);

    CCAsynImageLoader m_imageLoader;
    engine::CCSprite* m_pLeftWater = nullptr;
    engine::CCSprite* m_pRightWater = nullptr;
    int m_nWaterFrame = 1;
    engine::CCSprite* m_pEye = nullptr;
    bool m_bEyeLoaded = false;
    int m_nBlinkCountdown = 2;

private:
    // A skip button this page put on another node (the shared letterbox), retained: it goes with the
    // page, whose removal would leave the button's target dangling.
    engine::CCNode* m_pForeignSkipMenu = nullptr;

    void fillWater(engine::CCSprite* container, const std::string& pattern);
    void onWaterTick(float dt);
    void onEyeLoaded(const char* name, engine::CCObject* texture);
    void blinkAgain();
    void removeFadedNode(engine::CCNode* node);
};
