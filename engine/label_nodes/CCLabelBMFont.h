#ifndef ENGINE_LABEL_NODES_CCLABELBMFONT_H
#define ENGINE_LABEL_NODES_CCLABELBMFONT_H

#include <string>
#include <vector>

#include "base_nodes/CCRGBAProtocol.h"
#include "label_nodes/CCLabelProtocol.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "textures/ccFontDefinition.h"

namespace engine {

class CCBMFontConfiguration;
class CCSprite;

// No line breaking.
const float kCCLabelAutomaticWidth = -1.0f;

// Text drawn with a bitmap font: one sprite per glyph in a batch node, placed by the font's
// metrics and kerning, with optional line breaking at a width and line alignment.
class CCLabelBMFont : public CCSpriteBatchNode, public CCLabelProtocol, public CCRGBAProtocol {
public:
    CCLabelBMFont();
    virtual ~CCLabelBMFont();

    static CCLabelBMFont* create();
    static CCLabelBMFont* create(const char* str, const char* fntFile);
    static CCLabelBMFont* create(const char* str, const char* fntFile, float width, CCTextAlignment alignment,
                                 CCPoint imageOffset);
    // Drops the shared font configurations.
    static void purgeCachedData();

    virtual bool init() override;
    bool initWithString(const char* str, const char* fntFile, float width, CCTextAlignment alignment,
                        CCPoint imageOffset);

    virtual void setScale(float scale) override;
    virtual void setScaleX(float scaleX) override;
    virtual void setScaleY(float scaleY) override;
    virtual void setAnchorPoint(const CCPoint& point) override;

    virtual void setString(const char* newString) override;
    virtual void setString(const char* newString, bool needUpdateLabel);
    virtual const char* getString() override;
    virtual void setCString(const char* label);
    virtual void updateLabel();
    virtual void setAlignment(CCTextAlignment alignment);
    virtual void setWidth(float width);
    virtual void setLineBreakWithoutSpace(bool breakWithoutSpace);

    virtual bool isOpacityModifyRGB() override;
    virtual void setOpacityModifyRGB(bool value) override;
    virtual GLubyte getOpacity() override;
    virtual GLubyte getDisplayedOpacity() override;
    virtual void setOpacity(GLubyte opacity) override;
    virtual void updateDisplayedOpacity(GLubyte parentOpacity) override;
    virtual bool isCascadeOpacityEnabled() override;
    virtual void setCascadeOpacityEnabled(bool cascadeOpacityEnabled) override;
    virtual const ccColor3B& getColor() override;
    virtual const ccColor3B& getDisplayedColor() override;
    virtual void setColor(const ccColor3B& color) override;
    virtual void updateDisplayedColor(const ccColor3B& parentColor) override;
    virtual bool isCascadeColorEnabled() override;
    virtual void setCascadeColorEnabled(bool cascadeColorEnabled) override;

    // Lays out the UTF-16 text; with needUpdateLabel the text becomes the one to break and align.
    virtual void setString(unsigned short* newString, bool needUpdateLabel);

    void setFntFile(const char* fntFile);
    const char* getFntFile();
    int kerningAmountForFirst(unsigned short first, unsigned short second);
    void createFontChars();

    CCBMFontConfiguration* getConfiguration() const { return m_pConfiguration; }
    CCTextAlignment getAlignment() const { return m_pAlignment; }

protected:
    // The text with line breaks inserted where a glyph would cross the width.
    std::vector<unsigned short> breakLines();
    void alignLines();
    float letterLeft(CCSprite* sprite);
    float letterRight(CCSprite* sprite);

    unsigned short* m_sString;
    std::string m_sFntFile;
    unsigned short* m_sInitialString;
    std::string m_sInitialStringUTF8;
    CCTextAlignment m_pAlignment;
    float m_fWidth;
    CCBMFontConfiguration* m_pConfiguration;
    bool m_bLineBreakWithoutSpaces;
    CCPoint m_tImageOffset;
    GLubyte m_cDisplayedOpacity;
    GLubyte m_cRealOpacity;
    ccColor3B m_tDisplayedColor;
    ccColor3B m_tRealColor;
    bool m_bCascadeColorEnabled;
    bool m_bCascadeOpacityEnabled;
    bool m_bIsOpacityModifyRGB;
};

}  // namespace engine

#endif
