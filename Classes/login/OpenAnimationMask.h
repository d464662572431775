#pragma once

#include <string>

#include "actions/CCCallFunc.h"
#include "cocoa/CCGeometry.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

class FadeDisplayTextTTF;

namespace engine {
class CCLayerColor;
class CCSprite;
}  // namespace engine

// The letterbox of the opening animation: two black bars that leave a horizontal window open on the
// picture, each edged with a frame, and the narration typed between them. A mask whose window is
// never set keeps both bars over the whole screen.
class OpenAnimationMask : public engine::CCLayer {
public:
    // The instance the sequence shares, created and kept on first use until clearInstance.
    static OpenAnimationMask* getInstance();
    // Releases the shared instance and forgets it.
    static void clearInstance();
    static OpenAnimationMask* create();

    bool init() override;
    void setWindow(const engine::CCPoint& origin, int height);
    // Types the text at the interval (seconds a character), then calls the selector on the target.
    void showText(const std::string& text, float interval, engine::CCObject* target, engine::SEL_CallFunc selector);
    void setTextPosition(const engine::CCPoint& point);
    void clearText();
    // The top bar slides up and the bottom bar down off the screen, then the selector is called.
    void openBars(float duration, engine::CCObject* target, engine::SEL_CallFunc selector);

    engine::CCLayerColor* getTopBar() const { return m_pTopBar; }
    engine::CCLayerColor* getBottomBar() const { return m_pBottomBar; }
    FadeDisplayTextTTF* getLabel() const { return m_pLabel; }

private:
    OpenAnimationMask() = default;
    void updateLayout();

    engine::CCLayerColor* m_pTopBar = nullptr;
    engine::CCLayerColor* m_pBottomBar = nullptr;
    engine::CCSprite* m_pTopFrame = nullptr;
    engine::CCSprite* m_pBottomFrame = nullptr;
    FadeDisplayTextTTF* m_pLabel = nullptr;
    engine::CCPoint m_windowOrigin;
    int m_nWindowHeight = 0;
    CCAsynImageLoader m_imageLoader;
};
