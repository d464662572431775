#ifndef ENGINE_SPRITE_NODES_CCSPRITE_H
#define ENGINE_SPRITE_NODES_CCSPRITE_H

#include "base_nodes/CCNodeRGBA.h"
#include "ccTypes.h"
#include "textures/CCTextureProtocol.h"

namespace engine {

class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTexture2D;
class CCTextureAtlas;

const unsigned int CCSpriteIndexNotInitialized = 0xFFFFFFFF;

// One textured rectangle: a sub-rectangle of a texture, possibly rotated in a sheet, trimmed,
// flipped, tinted and faded. It draws itself, or keeps its quad up to date in a batch node's atlas.
class CCSprite : public CCNodeRGBA, public CCTextureProtocol {
public:
    CCSprite();
    virtual ~CCSprite();

    static CCSprite* create();
    static CCSprite* create(const char* fileName);
    static CCSprite* createWithTexture(CCTexture2D* texture);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);
    static CCSprite* createWithSpriteFrameName(const char* frameName);

    virtual bool init() override;
    virtual bool initWithTexture(CCTexture2D* texture);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const char* frameName);
    virtual bool initWithFile(const char* fileName);
    virtual bool initWithFile(const char* fileName, const CCRect& rect);

    virtual void setTexture(CCTexture2D* texture) override;
    virtual CCTexture2D* getTexture() override;
    virtual void setBlendFunc(ccBlendFunc blendFunc) override;
    virtual ccBlendFunc getBlendFunc() override;
    virtual CCSpriteBatchNode* getBatchNode();
    virtual void setBatchNode(CCSpriteBatchNode* batchNode);
    virtual void setTextureRect(const CCRect& rect);
    virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    virtual void setVertexRect(const CCRect& rect);
    virtual void setDisplayFrame(CCSpriteFrame* frame);
    virtual bool isFrameDisplayed(CCSpriteFrame* frame);
    virtual CCSpriteFrame* displayFrame();
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);
    virtual bool isDirty();
    virtual void setDirty(bool dirty);
    virtual void setTextureCoords(CCRect rect);
    virtual void updateBlendFunc();
    virtual void setReorderChildDirtyRecursively();
    virtual void setDirtyRecursively(bool value);

    // Transform setters mark a batched sprite dirty.
    virtual void setVertexZ(float vertexZ) override;
    virtual void setScaleX(float scaleX) override;
    virtual void setScaleY(float scaleY) override;
    virtual void setScale(float scale) override;
    virtual void setPosition(const CCPoint& position) override;
    using CCNode::setPosition;
    virtual void setSkewX(float skewX) override;
    virtual void setSkewY(float skewY) override;
    virtual void setAnchorPoint(const CCPoint& anchorPoint) override;
    virtual void setVisible(bool visible) override;
    virtual void setRotation(float rotation) override;
    virtual void setRotationX(float rotationX) override;
    virtual void setRotationY(float rotationY) override;
    virtual void ignoreAnchorPointForPosition(bool ignore) override;

    virtual void addChild(CCNode* child) override;
    virtual void addChild(CCNode* child, int zOrder) override;
    virtual void addChild(CCNode* child, int zOrder, int tag) override;
    virtual void reorderChild(CCNode* child, int zOrder) override;
    virtual void removeChild(CCNode* child, bool cleanup) override;
    using CCNode::removeChild;
    virtual void removeAllChildrenWithCleanup(bool cleanup) override;
    virtual void sortAllChildren() override;
    virtual void draw() override;
    virtual void updateTransform() override;

    virtual void setOpacity(GLubyte opacity) override;
    virtual void setColor(const ccColor3B& color) override;
    virtual void updateDisplayedOpacity(GLubyte parentOpacity) override;
    virtual void updateDisplayedColor(const ccColor3B& parentColor) override;
    virtual void setOpacityModifyRGB(bool value) override;
    virtual bool isOpacityModifyRGB() override;

    void setFlipX(bool flipX);
    void setFlipY(bool flipY);
    bool isFlipX() const { return m_bFlipX; }
    bool isFlipY() const { return m_bFlipY; }
    void updateColor();

    CCTextureAtlas* getTextureAtlas() const { return m_pobTextureAtlas; }
    void setTextureAtlas(CCTextureAtlas* atlas) { m_pobTextureAtlas = atlas; }
    unsigned int getAtlasIndex() const { return m_uAtlasIndex; }
    void setAtlasIndex(unsigned int atlasIndex) { m_uAtlasIndex = atlasIndex; }
    const CCRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    const CCPoint& getOffsetPosition() const { return m_obOffsetPosition; }
    const ccV3F_C4B_T2F_Quad& getQuad() const { return m_sQuad; }

protected:
    // Marks a batched sprite and its sprite children dirty after a transform change.
    void markDirtyForTransform();
    // The quad's corners from the offset position and the rect size, z = 0.
    void setQuadVerticesFromRect();

    CCTextureAtlas* m_pobTextureAtlas;
    unsigned int m_uAtlasIndex;
    CCSpriteBatchNode* m_pobBatchNode;
    bool m_bDirty;
    bool m_bRecursiveDirty;
    bool m_bHasChildren;
    bool m_bShouldBeHidden;
    CCAffineTransform m_transformToBatch;
    ccBlendFunc m_sBlendFunc;
    CCTexture2D* m_pobTexture;
    CCRect m_obRect;
    bool m_bRectRotated;
    CCPoint m_obOffsetPosition;
    CCPoint m_obUnflippedOffsetPositionFromCenter;
    ccV3F_C4B_T2F_Quad m_sQuad;
    bool m_bOpacityModifyRGB;
    bool m_bFlipX;
    bool m_bFlipY;
};

}  // namespace engine

#endif
