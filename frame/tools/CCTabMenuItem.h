#pragma once

#include <string>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCNodeLoaderListener.h"
#include "menu_nodes/CCMenuItemImage.h"

// A tab of a tab menu: an image item with its caption drawn on both images, which can blink its
// selected image over the normal one while selected.
class CCTabMenuItem : public engine::CCMenuItemImage,
                      public engine::extension::CCBMemberVariableAssigner,
                      public engine::extension::CCNodeLoaderListener {
public:
    enum SelectedEffect { kSwapImages = 0, kShowNormalAndBlinkSelected = 1 };
    enum { kCaptionTag = 990009 };

    static CCTabMenuItem* create();
    // Where captions stand relative to the middle of each image, for every tab.
    static void setLabelOffset(const engine::CCPoint& offset);

    void selected() override;
    void unselected() override;
    bool onAssignCCBMemberVariable(engine::CCObject*, const char*, engine::CCNode*) override { return false; }
    bool onAssignCCBCustomProperty(engine::CCObject* target, const char* name,
                                   engine::extension::CCBValue* value) override;
    void onNodeLoaded(engine::CCNode* node, engine::extension::CCNodeLoader* loader) override;

    // The caption of both images; the content read from the scene file stays.
    void setString(const char* text);
    const std::string& getContent() const { return m_content; }
    int getSelectedEffect() const { return m_selectedEffect; }

private:
    void addCaption(engine::CCNode* image, const engine::ccColor3B& colour);

    float m_fontSize = 0.0f;
    std::string m_content;
    engine::ccColor3B m_normalColor = {255, 255, 255};
    engine::ccColor3B m_selectedColor = {255, 255, 255};
    int m_selectedEffect = kSwapImages;
    float m_perEffectDuration = 1.0f;
};
