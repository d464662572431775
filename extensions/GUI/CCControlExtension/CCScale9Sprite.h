#ifndef EXTENSIONS_GUI_CCCONTROLEXTENSION_CCSCALE9SPRITE_H
#define EXTENSIONS_GUI_CCCONTROLEXTENSION_CCSCALE9SPRITE_H

#include <functional>

#include "base_nodes/CCNodeRGBA.h"

namespace engine {
class CCSprite;
class CCSpriteBatchNode;
class CCSpriteFrame;
}  // namespace engine

namespace engine {
namespace extension {

// An image cut into nine pieces: the corners keep their size, the edges and the centre stretch.
class CCScale9Sprite : public CCNodeRGBA {
public:
    CCScale9Sprite();
    virtual ~CCScale9Sprite();

    static CCScale9Sprite* create();
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* spriteFrame);
    // NULL, with a log line, when the frame cache does not know the name.
    static CCScale9Sprite* createWithSpriteFrameName(const char* spriteFrameName);

    virtual bool init() override;
    virtual bool initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated, CCRect capInsets);
    virtual bool initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, CCRect capInsets);
    virtual bool initWithFile(const char* file, CCRect rect, CCRect capInsets);
    virtual bool initWithFile(const char* file, CCRect rect);
    virtual bool initWithFile(CCRect capInsets, const char* file);
    virtual bool initWithFile(const char* file);
    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets);
    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame);
    virtual bool initWithSpriteFrameName(const char* spriteFrameName, CCRect capInsets);
    virtual bool initWithSpriteFrameName(const char* spriteFrameName);
    virtual bool updateWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated, CCRect capInsets);
    virtual void setSpriteFrame(CCSpriteFrame* spriteFrame);

    virtual void setContentSize(const CCSize& size) override;
    virtual void visit() override;

    virtual GLubyte getOpacity() override { return _opacity; }
    virtual void setOpacity(GLubyte opacity) override;
    virtual const ccColor3B& getColor() override { return _color; }
    virtual void setColor(const ccColor3B& color) override;
    virtual void setOpacityModifyRGB(bool value) override;
    virtual bool isOpacityModifyRGB() override { return _opacityModifyRGB; }

    virtual CCSize getOriginalSize() { return m_originalSize; }
    virtual CCSize getPreferredSize() { return m_preferredSize; }
    virtual void setPreferredSize(CCSize size);
    virtual CCRect getCapInsets() { return m_capInsets; }
    virtual void setCapInsets(CCRect capInsets);
    virtual float getInsetLeft() { return m_insetLeft; }
    virtual void setInsetLeft(float value);
    virtual float getInsetTop() { return m_insetTop; }
    virtual void setInsetTop(float value);
    virtual float getInsetRight() { return m_insetRight; }
    virtual void setInsetRight(float value);
    virtual float getInsetBottom() { return m_insetBottom; }
    virtual void setInsetBottom(float value);

protected:
    void updateCapInsetsFromInsets();
    void updatePositions();
    void releasePieces();
    void forEachColouredPiece(const std::function<void(CCRGBAProtocol*)>& apply);
    CCSprite* makePiece(const CCRect& pieceRect, const CCRect& rect, bool rotated);

    CCSize m_originalSize;
    CCSize m_preferredSize;
    CCRect m_capInsets;
    float m_insetLeft;
    float m_insetTop;
    float m_insetRight;
    float m_insetBottom;
    bool m_bSpritesGenerated;
    CCRect m_spriteRect;
    bool m_bSpriteFrameRotated;
    CCRect m_capInsetsInternal;
    bool m_positionsAreDirty;
    CCSpriteBatchNode* _scale9Image;
    CCSprite* _topLeft;
    CCSprite* _top;
    CCSprite* _topRight;
    CCSprite* _left;
    CCSprite* _centre;
    CCSprite* _right;
    CCSprite* _bottomLeft;
    CCSprite* _bottom;
    CCSprite* _bottomRight;
    bool _opacityModifyRGB;
    GLubyte _opacity;
    ccColor3B _color;
};

}  // namespace extension
}  // namespace engine

#endif
