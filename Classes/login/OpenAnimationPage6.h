#pragma once

#include <vector>

#include "BaseOpenAnimationPage.h"

class OpenAnimationMask;
struct OpenAnimationCfg;

// The opening's sixth page: a narration on a black screen (its own mask, whose window is never
// set), which fades to the picture, then a bubble dialogue (group 4); the page asks for the closing
// dialogue page and fades out over it.
class OpenAnimationPage6 : public BaseOpenAnimationPage {
public:
    ~OpenAnimationPage6() override;
    bool init() override;
    void onEnter() override;
    void finishPage() override;

private:
    void onNarrationShown();
    void dialogueStep();

    engine::CCSprite* m_pCloud1 = nullptr;
    engine::CCSprite* m_pCloud2 = nullptr;
    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCSprite* m_pBubble = nullptr;
    FadeDisplayTextTTF* m_pBubbleLabel = nullptr;
    // Owned by the node tree: it removes itself after its fade-out.
    OpenAnimationMask* m_pMask = nullptr;
    std::vector<OpenAnimationCfg*> m_lines;
    unsigned m_nLine = 0;
};
