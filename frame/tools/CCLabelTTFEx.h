#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCNodeLoaderListener.h"
#include "label_nodes/CCLabelTTF.h"

namespace engine {

// A label with a font effect: a one-point drop shadow in one of four directions or a one-point
// outline in the effect colour, and a text id fetched from the language tables once loaded.
class CCLabelTTFEx : public CCLabelTTF,
                     public extension::CCBMemberVariableAssigner,
                     public extension::CCNodeLoaderListener {
public:
    enum {
        kFontEffectNone = 0,
        kFontEffectLeftTop = 1,
        kFontEffectRightTop = 2,
        kFontEffectRightBottom = 4,
        kFontEffectLeftBottom = 8,
        kFontEffectStroke = 0xFFFF,
    };

    CCLabelTTFEx();
    static CCLabelTTFEx* create();
    static CCLabelTTFEx* create(const char* text, const char* fontName, float fontSize);

    bool init() override;
    void draw() override;
    void updateBlendFunc() override;
    void setString(const char* text) override;

    void setFontEffect(int effect, const ccColor3B& color);
    int getFontEffect() const { return m_nFontEffect; }
    const ccColor3B& getEffectColor() const { return m_effectColor; }
    // Renders the text, with the outline when the effect is Stroke.
    bool updateTexture();

    bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
    bool onAssignCCBCustomProperty(CCObject* target, const char* name, extension::CCBValue* value) override;
    void onNodeLoaded(CCNode* node, extension::CCNodeLoader* loader) override;

    // The code of a "FontEffect" name; false for a name of no effect.
    static bool fontEffectForName(const char* name, int& effect);

private:
    bool renderStroke(CCTexture2D* texture);
    void applyShadow();

    ccColor3B m_effectColor;
    int m_nFontEffect;
    int m_nTextId;
};

}  // namespace engine
