#ifndef ENGINE_SPRITE_NODES_CCSPRITEBATCHNODE_H
#define ENGINE_SPRITE_NODES_CCSPRITEBATCHNODE_H

#include "base_nodes/CCNode.h"
#include "ccTypes.h"
#include "textures/CCTextureProtocol.h"

namespace engine {

class CCSprite;
class CCTexture2D;
class CCTextureAtlas;

const unsigned int kDefaultSpriteBatchCapacity = 29;

// Draws every sprite below it, which share one texture, with a single draw call: each descendant
// sprite owns the quad at its atlas index, kept in drawing order.
class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
public:
    CCSpriteBatchNode();
    virtual ~CCSpriteBatchNode();

    static CCSpriteBatchNode* createWithTexture(CCTexture2D* texture,
                                                unsigned int capacity = kDefaultSpriteBatchCapacity);
    // Null when the image cannot be loaded.
    static CCSpriteBatchNode* create(const char* fileImage, unsigned int capacity = kDefaultSpriteBatchCapacity);

    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);
    virtual bool init() override;

    virtual void addChild(CCNode* child) override;
    virtual void addChild(CCNode* child, int zOrder) override;
    // Only sprites with only sprites below them join a batch; any other child is left out with a
    // log line.
    virtual void addChild(CCNode* child, int zOrder, int tag) override;
    // The child as a sprite when it can join a batch; null, with a log line, otherwise.
    static CCSprite* batchableSprite(CCNode* child);
    virtual void removeChild(CCNode* child, bool cleanup) override;
    using CCNode::removeChild;
    virtual void removeAllChildrenWithCleanup(bool cleanup) override;
    virtual void reorderChild(CCNode* child, int zOrder) override;
    virtual void sortAllChildren() override;
    virtual void draw() override;
    virtual void visit() override;

    virtual CCTexture2D* getTexture() override;
    virtual void setTexture(CCTexture2D* texture) override;
    virtual void setBlendFunc(ccBlendFunc blendFunc) override;
    virtual ccBlendFunc getBlendFunc() override;

    // Used by the sprites it renders.
    void appendChild(CCSprite* sprite);
    void removeSpriteFromAtlas(CCSprite* sprite);
    void reorderBatch(bool reorder) { m_bReorderChildDirty = reorder; }
    void updateAtlasIndex(CCSprite* sprite, int* curIndex);
    void swap(int oldIndex, int newIndex);

    CCTextureAtlas* getTextureAtlas() const { return m_pobTextureAtlas; }
    CCArray* getDescendants() const { return m_pobDescendants; }

private:
    // Gives the sprite its place in drawing order, moving its quad when the place changed.
    void placeInAtlas(CCSprite* sprite, int* curIndex);

    CCTextureAtlas* m_pobTextureAtlas;
    ccBlendFunc m_blendFunc;
    CCArray* m_pobDescendants;
};

}  // namespace engine

#endif
