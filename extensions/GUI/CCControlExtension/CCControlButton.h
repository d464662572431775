#ifndef EXTENSIONS_GUI_CCCONTROLEXTENSION_CCCONTROLBUTTON_H
#define EXTENSIONS_GUI_CCCONTROLEXTENSION_CCCONTROLBUTTON_H

#include <functional>
#include <string>

#include "GUI/CCControlExtension/CCControl.h"

namespace engine {
class CCString;
class CCSpriteFrame;
}  // namespace engine

namespace engine {
namespace extension {

class CCScale9Sprite;

// A push button: a title label over a nine-slice background, both chosen per control state.
class CCControlButton : public CCControl {
public:
    CCControlButton();
    virtual ~CCControlButton();

    static CCControlButton* create();

    virtual bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite);
    virtual bool initWithTitleAndFontNameAndFontSize(std::string title, const char* fontName, float fontSize);
    virtual bool initWithBackgroundSprite(CCScale9Sprite* sprite);

    virtual bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    virtual GLubyte getOpacity() override;
    virtual void setOpacity(GLubyte opacity) override;
    virtual const ccColor3B& getColor() override;
    virtual void setColor(const ccColor3B& color) override;

    virtual void setEnabled(bool enabled) override;
    virtual void setSelected(bool enabled) override;
    virtual void setHighlighted(bool enabled) override;
    virtual void needsLayout() override;

    virtual CCString* getCurrentTitle() { return m_currentTitle; }
    virtual const ccColor3B& getCurrentTitleColor() { return m_currentTitleColor; }
    virtual CCNode* getTitleLabel() { return m_titleLabel; }
    virtual void setTitleLabel(CCNode* label);
    virtual CCScale9Sprite* getBackgroundSprite() { return m_backgroundSprite; }
    virtual void setBackgroundSprite(CCScale9Sprite* sprite);
    virtual CCSize getPreferredSize() { return m_preferredSize; }
    virtual void setPreferredSize(CCSize size);
    virtual bool getZoomOnTouchDown() { return m_zoomOnTouchDown; }
    virtual void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    virtual CCPoint getLabelAnchorPoint() { return m_labelAnchorPoint; }
    virtual void setLabelAnchorPoint(CCPoint point);
    virtual CCDictionary* getTitleDispatchTable() { return m_titleDispatchTable; }
    virtual void setTitleDispatchTable(CCDictionary* table);
    virtual CCDictionary* getTitleColorDispatchTable() { return m_titleColorDispatchTable; }
    virtual void setTitleColorDispatchTable(CCDictionary* table);
    virtual CCDictionary* getTitleLabelDispatchTable() { return m_titleLabelDispatchTable; }
    virtual void setTitleLabelDispatchTable(CCDictionary* table);
    virtual CCDictionary* getBackgroundSpriteDispatchTable() { return m_backgroundSpriteDispatchTable; }
    virtual void setBackgroundSpriteDispatchTable(CCDictionary* table);
    virtual int getVerticalMargin() { return m_marginV; }
    virtual int getHorizontalMargin() { return m_marginH; }
    virtual void setMargins(int marginH, int marginV);

    virtual CCString* getTitleForState(CCControlState state);
    virtual void setTitleForState(CCString* title, CCControlState state);
    virtual const ccColor3B getTitleColorForState(CCControlState state);
    virtual void setTitleColorForState(ccColor3B color, CCControlState state);
    virtual CCNode* getTitleLabelForState(CCControlState state);
    virtual void setTitleLabelForState(CCNode* label, CCControlState state);
    virtual void setTitleTTFForState(const char* fntFile, CCControlState state);
    virtual const char* getTitleTTFForState(CCControlState state);
    virtual void setTitleTTFSizeForState(float size, CCControlState state);
    virtual float getTitleTTFSizeForState(CCControlState state);
    // A bitmap-font label of the state's title; a font file that does not load leaves the state's label.
    virtual void setTitleBMFontForState(const char* fntFile, CCControlState state);
    virtual const char* getTitleBMFontForState(CCControlState state);
    virtual CCScale9Sprite* getBackgroundSpriteForState(CCControlState state);
    virtual void setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state);
    virtual void setBackgroundSpriteFrameForState(CCSpriteFrame* spriteFrame, CCControlState state);

    bool isPushed() { return m_isPushed; }

protected:
    void setDispatchTable(CCDictionary*& slot, CCDictionary* table);
    void layoutIfCurrent(CCControlState state);
    void forEachBackground(const std::function<void(CCScale9Sprite*)>& apply);

    CCString* m_currentTitle;
    ccColor3B m_currentTitleColor;
    bool m_doesAdjustBackgroundImage;
    CCNode* m_titleLabel;
    CCScale9Sprite* m_backgroundSprite;
    CCSize m_preferredSize;
    bool m_zoomOnTouchDown;
    CCPoint m_labelAnchorPoint;
    bool m_isPushed;
    bool m_bParentInited;
    CCDictionary* m_titleDispatchTable;
    CCDictionary* m_titleColorDispatchTable;
    CCDictionary* m_titleLabelDispatchTable;
    CCDictionary* m_backgroundSpriteDispatchTable;
    int m_marginV;
    int m_marginH;
};

}  // namespace extension
}  // namespace engine

#endif
