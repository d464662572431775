#pragma once

#include "BaseOpenAnimationPage.h"

// The opening's first page: the narration is typed into the letterbox over the landscape, then the
// page rises out of the screen and tells page 2 to come up (1341).
class OpenAnimationPage1 : public BaseOpenAnimationPage {
public:
    bool init() override;
    void onEnter() override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void finishPage() override;

private:
    void onTextShown();
    void onRise(float dt);

    engine::CCSprite* m_pCloud1 = nullptr;
    engine::CCSprite* m_pCloud2 = nullptr;
    int m_nSpeed = 50;
};
