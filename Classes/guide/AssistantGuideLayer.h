#pragma once

#include "LayoutOwner.h"
#include "cocoa/CCGeometry.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "tools/CCAsynImageLoader.h"

class TransparentMaskLayer;
struct GuideCfg;

namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// A guide step told by a speaking figure: the screen darkens, a dialog with a portrait, a speech
// text and a bouncing arrow slides in, and the first touch after the slide closes it and moves
// the guide on (by a request to the server for a step that completes there).
class AssistantGuideLayer : public LayoutOwner<AssistantGuideLayer, engine::CCLayerColor> {
public:
    static const char* layoutFile() { return "ui_ccb/guideDlg.ccbi"; }
    static constexpr int kZOrder = 10000;
    static constexpr int kLayerTag = 10000000;
    static constexpr int kAvatarGuideType = 1;

    static AssistantGuideLayer* create();

    bool init() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void showGuideStep(int step);

    int getStep() const { return m_nStep; }
    engine::CCNode* getRoot() const { return m_pRoot; }
    TransparentMaskLayer* getSlideMask() const { return m_pSlideMask; }
    engine::CCSprite* getAvatar() const { return m_pAvatar; }
    engine::CCSprite* getMonster() const { return m_pMonster; }
    engine::CCLabelTTF* getAvatarLabel() const { return m_pLabelAvatar; }
    engine::CCLabelTTF* getMonsterLabel() const { return m_pLabelMonster; }
    engine::CCSprite* getArrow() const { return m_pArrow; }
    engine::CCSprite* getLine() const { return m_pLine; }

private:
    AssistantGuideLayer();

    void showAvatar();
    void showMonster();
    void slideIn();
    void onSlideDone();

    int m_nStep = 0;
    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCSprite* m_pMonster = nullptr;
    engine::CCLabelTTF* m_pLabelMonster = nullptr;
    engine::CCLabelTTF* m_pLabelAvatar = nullptr;
    const GuideCfg* m_pRow = nullptr;
    CCAsynImageLoader m_imageLoader;
    engine::CCSprite* m_pArrow = nullptr;
    engine::CCSprite* m_pLine = nullptr;
    engine::CCPoint m_arrowBase;
    engine::CCNode* m_pRoot = nullptr;
    TransparentMaskLayer* m_pSlideMask = nullptr;
};
