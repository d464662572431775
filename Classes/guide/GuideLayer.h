#pragma once

#include "BasePage.h"
#include "cocoa/CCGeometry.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace engine

// The display of a pointing guide step: a bobbing arrow and a short text beside the control to
// press, above every page and dialog. Touches pass only inside the window around that control;
// the rest are swallowed. A weak step blocks nothing.
class GuideLayer : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/guide_mask_layer.ccbi"; }
    static constexpr int kZOrder = 10000;
    static constexpr int kArrowDown = 1;

    static GuideLayer* create() { return BasePage::create<GuideLayer>(); }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void showStep(int step);
    void removeLayer();

    int getStep() const { return m_nStep; }
    const engine::CCRect& getWindow() const { return m_window; }
    engine::CCSprite* getArrow() const { return m_pArrow; }
    engine::CCLabelTTF* getDescLabel() const { return m_pLabelDesc; }
    engine::extension::CCScale9Sprite* getFrame() const { return m_pFrame; }

private:
    friend class ListPageSupport;
    GuideLayer();

    bool onLoaded() override;

    void setArrowDirection(int direction);
    void runArrowAction(int direction);
    void hideValueLabels();

    engine::CCSprite* m_pArrow = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::extension::CCScale9Sprite* m_pFrame = nullptr;
    engine::CCLayer* m_pMaskLayer = nullptr;
    engine::CCLabelTTF* m_pLabelPos = nullptr;
    engine::CCLabelTTF* m_pLabelSize = nullptr;
    engine::CCLabelTTF* m_pLabelIndex = nullptr;
    engine::CCLabelTTF* m_pLabelDir = nullptr;
    engine::CCLabelTTF* m_pLabelPosTitle = nullptr;
    engine::CCLabelTTF* m_pLabelSizeTitle = nullptr;
    engine::CCLabelTTF* m_pLabelArrowTitle = nullptr;

    engine::CCRect m_window;
    int m_nStep = 0;
    bool m_bTouchRegistered = false;
    // The hold showStep takes, given back by removeLayer.
    bool m_bShown = false;
};
