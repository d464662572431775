#include "sprite_nodes/CCSpriteBatchNode.h"

#include "CCDirector.h"
#include "kmath/src/GL/matrix.h"
#include "platform/CCLog.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"
#include "sprite_nodes/CCSprite.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureAtlas.h"
#include "textures/CCTextureCache.h"

#include <utility>

namespace engine {

namespace {

const ccBlendFunc kPremultipliedBlend = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
const ccBlendFunc kStraightBlend = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};

// Whether the node and every node below it are sprites.
bool onlySprites(CCNode* node) {
    if (!dynamic_cast<CCSprite*>(node)) {
        return false;
    }
    CCArray* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (!onlySprites(static_cast<CCNode*>(children->objectAtIndex(i)))) {
            return false;
        }
    }
    return true;
}

CCSprite* spriteAt(CCArray* array, unsigned int index) { return static_cast<CCSprite*>(array->objectAtIndex(index)); }

}  // namespace

CCSpriteBatchNode::CCSpriteBatchNode()
    : m_pobTextureAtlas(nullptr), m_blendFunc(kPremultipliedBlend), m_pobDescendants(nullptr) {}

CCSpriteBatchNode::~CCSpriteBatchNode() {
    CC_SAFE_RELEASE(m_pobTextureAtlas);
    CC_SAFE_RELEASE(m_pobDescendants);
}

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* texture, unsigned int capacity) {
    CCSpriteBatchNode* batch = new CCSpriteBatchNode();
    batch->initWithTexture(texture, capacity);
    batch->autorelease();
    return batch;
}

CCSpriteBatchNode* CCSpriteBatchNode::create(const char* fileImage, unsigned int capacity) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileImage);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned int capacity) {
    m_blendFunc = kPremultipliedBlend;
    if (capacity == 0) {
        capacity = kDefaultSpriteBatchCapacity;
    }
    CC_SAFE_RELEASE(m_pobTextureAtlas);
    m_pobTextureAtlas = new CCTextureAtlas();
    m_pobTextureAtlas->initWithTexture(texture, capacity);
    if (!texture->hasPremultipliedAlpha()) {
        m_blendFunc = kStraightBlend;
    }

    CC_SAFE_RELEASE(m_pChildren);
    m_pChildren = new CCArray();
    m_pChildren->initWithCapacity(capacity);
    CC_SAFE_RELEASE(m_pobDescendants);
    m_pobDescendants = new CCArray();
    m_pobDescendants->initWithCapacity(capacity);

    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

bool CCSpriteBatchNode::init() {
    CCTexture2D* texture = new CCTexture2D();
    texture->autorelease();
    return initWithTexture(texture, 0);
}

void CCSpriteBatchNode::addChild(CCNode* child) { addChild(child, child->getZOrder(), child->getTag()); }
void CCSpriteBatchNode::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder, int tag) {
    CCSprite* sprite = batchableSprite(child);
    if (!sprite) {
        return;
    }
    CCNode::addChild(child, zOrder, tag);
    appendChild(sprite);
}

CCSprite* CCSpriteBatchNode::batchableSprite(CCNode* child) {
    if (!onlySprites(child)) {
        CCLogWarning("engine: a sprite batch node draws only sprites; a child holding another kind is left out");
        return nullptr;
    }
    return static_cast<CCSprite*>(child);
}

void CCSpriteBatchNode::appendChild(CCSprite* sprite) {
    m_bReorderChildDirty = true;
    sprite->setBatchNode(this);
    sprite->setDirty(true);

    if (m_pobTextureAtlas->getTotalQuads() == m_pobTextureAtlas->getCapacity()) {
        m_pobTextureAtlas->resizeCapacity((m_pobTextureAtlas->getCapacity() + 1) * 4 / 3);
    }
    m_pobDescendants->addObject(sprite);
    unsigned int index = m_pobDescendants->count() - 1;
    sprite->setAtlasIndex(index);
    ccV3F_C4B_T2F_Quad quad = sprite->getQuad();
    m_pobTextureAtlas->insertQuad(&quad, index);

    CCArray* children = sprite->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        appendChild(spriteAt(children, i));
    }
}

void CCSpriteBatchNode::removeChild(CCNode* child, bool cleanup) {
    if (!child) {
        return;
    }
    removeSpriteFromAtlas(static_cast<CCSprite*>(child));
    CCNode::removeChild(child, cleanup);
}

void CCSpriteBatchNode::removeSpriteFromAtlas(CCSprite* sprite) {
    m_pobTextureAtlas->removeQuadAtIndex(sprite->getAtlasIndex());
    sprite->setBatchNode(nullptr);

    unsigned int position = m_pobDescendants->indexOfObject(sprite);
    if (position != CC_INVALID_INDEX) {
        m_pobDescendants->removeObjectAtIndex(position);
        for (unsigned int i = position; i < m_pobDescendants->count(); ++i) {
            CCSprite* later = spriteAt(m_pobDescendants, i);
            later->setAtlasIndex(later->getAtlasIndex() - 1);
        }
    }

    CCArray* children = sprite->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        removeSpriteFromAtlas(spriteAt(children, i));
    }
}

void CCSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    for (unsigned int i = 0; i < m_pobDescendants->count(); ++i) {
        spriteAt(m_pobDescendants, i)->setBatchNode(nullptr);
    }
    CCNode::removeAllChildrenWithCleanup(cleanup);
    m_pobDescendants->removeAllObjects();
    m_pobTextureAtlas->removeAllQuads();
}

void CCSpriteBatchNode::reorderChild(CCNode* child, int zOrder) {
    if (zOrder == child->getZOrder()) {
        return;
    }
    CCNode::reorderChild(child, zOrder);
}

void CCSpriteBatchNode::sortAllChildren() {
    if (!m_bReorderChildDirty) {
        return;
    }
    CCNode::sortAllChildren();
    unsigned int count = m_pChildren->count();
    if (count > 0) {
        for (unsigned int i = 0; i < count; ++i) {
            static_cast<CCNode*>(m_pChildren->objectAtIndex(i))->sortAllChildren();
        }
        int index = 0;
        for (unsigned int i = 0; i < count; ++i) {
            updateAtlasIndex(spriteAt(m_pChildren, i), &index);
        }
    }
    m_bReorderChildDirty = false;
}

void CCSpriteBatchNode::placeInAtlas(CCSprite* sprite, int* curIndex) {
    int oldIndex = static_cast<int>(sprite->getAtlasIndex());
    sprite->setAtlasIndex(static_cast<unsigned int>(*curIndex));
    sprite->setOrderOfArrival(0);
    if (oldIndex != *curIndex) {
        swap(oldIndex, *curIndex);
    }
    ++*curIndex;
}

void CCSpriteBatchNode::updateAtlasIndex(CCSprite* sprite, int* curIndex) {
    CCArray* children = sprite->getChildren();
    unsigned int count = children ? children->count() : 0;
    if (count == 0) {
        placeInAtlas(sprite, curIndex);
        return;
    }
    if (spriteAt(children, 0)->getZOrder() >= 0) {
        placeInAtlas(sprite, curIndex);
        for (unsigned int i = 0; i < count; ++i) {
            updateAtlasIndex(spriteAt(children, i), curIndex);
        }
        return;
    }
    bool placed = false;
    for (unsigned int i = 0; i < count; ++i) {
        CCSprite* child = spriteAt(children, i);
        if (!placed && child->getZOrder() >= 0) {
            placeInAtlas(sprite, curIndex);
            placed = true;
        }
        updateAtlasIndex(child, curIndex);
    }
    if (!placed) {
        placeInAtlas(sprite, curIndex);
    }
}

void CCSpriteBatchNode::swap(int oldIndex, int newIndex) {
    CCObject** items = m_pobDescendants->data->arr;
    ccV3F_C4B_T2F_Quad* quads = m_pobTextureAtlas->getQuads();
    std::swap(items[oldIndex], items[newIndex]);
    std::swap(quads[oldIndex], quads[newIndex]);
    static_cast<CCSprite*>(items[oldIndex])->setAtlasIndex(static_cast<unsigned int>(oldIndex));
}

void CCSpriteBatchNode::visit() {
    if (!m_bVisible) {
        return;
    }
    kmGLPushMatrix();
    sortAllChildren();
    transform();
    drawUnlessUnseen();
    kmGLPopMatrix();
    setOrderOfArrival(0);
}

void CCSpriteBatchNode::draw() {
    if (m_pobTextureAtlas->getTotalQuads() == 0) {
        return;
    }
    ccGLEnable(static_cast<ccGLServerState>(m_eGLServerState));
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        static_cast<CCNode*>(m_pChildren->objectAtIndex(i))->updateTransform();
    }
    ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    m_pobTextureAtlas->drawQuads();
}

CCTexture2D* CCSpriteBatchNode::getTexture() { return m_pobTextureAtlas->getTexture(); }

void CCSpriteBatchNode::setTexture(CCTexture2D* texture) {
    m_pobTextureAtlas->setTexture(texture);
    if (texture && !texture->hasPremultipliedAlpha()) {
        m_blendFunc = kStraightBlend;
    }
}

void CCSpriteBatchNode::setBlendFunc(ccBlendFunc blendFunc) { m_blendFunc = blendFunc; }
ccBlendFunc CCSpriteBatchNode::getBlendFunc() { return m_blendFunc; }

}  // namespace engine
