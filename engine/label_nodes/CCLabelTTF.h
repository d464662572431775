#ifndef ENGINE_LABEL_NODES_CCLABELTTF_H
#define ENGINE_LABEL_NODES_CCLABELTTF_H

#include <string>

#include "label_nodes/CCLabelProtocol.h"
#include "sprite_nodes/CCSprite.h"
#include "textures/ccFontDefinition.h"

namespace engine {

// A sprite showing its text rendered with a system font; every change of the text or of a
// rendering property renders a new texture.
class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    CCLabelTTF();
    virtual ~CCLabelTTF();

    static CCLabelTTF* create();
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize);
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    virtual bool init() override;
    bool initWithString(const char* string, const char* fontName, float fontSize);
    bool initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment);
    bool initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    virtual void setString(const char* label) override;
    virtual const char* getString() override;

    const char* getFontName() const;
    void setFontName(const char* fontName);
    float getFontSize() const { return m_fFontSize; }
    void setFontSize(float fontSize);
    const CCSize& getDimensions() const { return m_tDimensions; }
    void setDimensions(const CCSize& dimensions);
    CCTextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setHorizontalAlignment(CCTextAlignment alignment);
    CCVerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setVerticalAlignment(CCVerticalTextAlignment alignment);

    void enableShadow(const CCSize& shadowOffset, float shadowOpacity, float shadowBlur, bool updateTexture = true);

    ccFontDefinition prepareTextDefinition(bool adjustForResolution);
    bool updateTexture();

protected:
    // Re-renders after a property change, unless there is no text to show.
    void updateTextureIfShown();

    CCSize m_tDimensions;
    CCTextAlignment m_hAlignment;
    CCVerticalTextAlignment m_vAlignment;
    std::string* m_pFontName;
    float m_fFontSize;
    std::string m_string;
    bool m_shadowEnabled;
    CCSize m_shadowOffset;
    float m_shadowOpacity;
    float m_shadowBlur;
    bool m_strokeEnabled;
    ccColor3B m_strokeColor;
    float m_strokeSize;
    ccColor3B m_textFillColor;
};

}  // namespace engine

#endif
