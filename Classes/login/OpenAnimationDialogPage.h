#pragma once

#include <vector>

#include "BaseOpenAnimationPage.h"

struct OpenAnimationCfg;

// The opening's closing page: eight heroes appear one after the other and each says a line of
// group 6; the last one leaves to the right and the sequence hands over to hero selection (1240).
class OpenAnimationDialogPage : public BaseOpenAnimationPage {
public:
    static const int kHeroCount = 8;

    ~OpenAnimationDialogPage() override;
    bool init() override;
    void onEnter() override;
    void finishPage() override;

    engine::CCSprite* getHero(int number) const { return m_pHeroes[number - 1]; }

private:
    void heroStep();
    void endDialogue();
    void onLastHeroGone();

    engine::CCSprite* m_pCloud1 = nullptr;
    engine::CCSprite* m_pCloud2 = nullptr;
    engine::CCSprite* m_pHeroes[kHeroCount] = {};
    engine::CCSprite* m_pBubble = nullptr;
    FadeDisplayTextTTF* m_pBubbleLabel = nullptr;
    std::vector<OpenAnimationCfg*> m_lines;
    int m_nStep = 0;
};
