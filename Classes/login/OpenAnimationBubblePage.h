#pragma once

#include <vector>

#include "BaseOpenAnimationPage.h"

struct OpenAnimationCfg;

// The opening's bubble page: two speakers talk in a bubble (group 3, the right-hand one mirrored),
// then the page asks for page 6 and fades out over it.
class OpenAnimationBubblePage : public BaseOpenAnimationPage {
public:
    ~OpenAnimationBubblePage() override;
    bool init() override;
    void onEnter() override;
    void finishPage() override;

private:
    void dialogueStep();

    engine::CCSprite* m_pCloud1 = nullptr;
    engine::CCSprite* m_pCloud2 = nullptr;
    engine::CCSprite* m_pBubble = nullptr;
    FadeDisplayTextTTF* m_pBubbleLabel = nullptr;
    std::vector<OpenAnimationCfg*> m_lines;
    unsigned m_nLine = 0;
};
