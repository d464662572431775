#include "CCBReader/CCNodeLoader.h"

#include <climits>
#include <memory>

#include "CCBReader/CCBAnimationManager.h"
#include "CCBReader/CCBFile.h"
#include "CCBReader/CCBReader.h"
#include "CCBReader/CCBRelativePositioning.h"
#include "CCBReader/CCBValue.h"
#include "CCBReader/ccColor3BWapper.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCString.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCAnimationCache.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

namespace engine {
namespace extension {

namespace {

bool is(const char* name, const char* other) { return strcmp(name, other) == 0; }

bool isAnimated(CCBReader* reader, const char* name) {
    std::set<std::string>* animated = reader->getAnimatedProperties();
    return animated && animated->count(name);
}

// Whether a nested document's root declared a name its placeholder may set.
bool declares(CCNode* root, const char* name) {
    CCArray* names = dynamic_cast<CCArray*>(root->getUserObject());
    if (!names) {
        return false;
    }
    CCObject* item = nullptr;
    CCARRAY_FOREACH(names, item) {
        if (is(static_cast<CCString*>(item)->getCString(), name)) {
            return true;
        }
    }
    return false;
}

// Records a name the document root lets placeholders set.
void declare(CCNode* root, const char* name) {
    CCArray* names = dynamic_cast<CCArray*>(root->getUserObject());
    if (!names) {
        names = CCArray::create();
        root->setUserObject(names);
    }
    names->addObject(CCString::create(name));
}

}  // namespace

CCNodeLoader::CCNodeLoader() : m_pCustomProperties(new CCDictionary()) {}

CCNodeLoader::~CCNodeLoader() { CC_SAFE_RELEASE(m_pCustomProperties); }

CCNode* CCNodeLoader::loadCCNode(CCNode* pParent, CCBReader* pCCBReader) { return createCCNode(pParent, pCCBReader); }

CCNode* CCNodeLoader::createCCNode(CCNode*, CCBReader*) { return CCNode::create(); }

void CCNodeLoader::unexpectedProperty(const char* pPropertyName) {
    CCLogWarning("Unexpected property: '%s'!\n", pPropertyName);
}

bool CCNodeLoader::isDrawableFontSize(float size, CCBReader* pCCBReader) {
    // Well above any text a screen shows, and far inside the range the glyph renderer converts to int.
    const float kMaxFontSize = 1024.0f;
    if (size >= 0.0f && size <= kMaxFontSize) {
        return true;
    }
    CCLogWarning("CCBReader: Font size %g out of range (0 to %g)", size, kMaxFontSize);
    pCCBReader->fail();
    return false;
}

bool CCNodeLoader::isLabelledValue(const char* pPropertyName, int value, int first, int last, CCBReader* pCCBReader) {
    if (value >= first && value <= last) {
        return true;
    }
    CCLogWarning("CCBReader: %s %d out of range (%d to %d)", pPropertyName, value, first, last);
    pCCBReader->fail();
    return false;
}

void CCNodeLoader::parseProperties(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader) {
    int numRegularProps = pCCBReader->readInt(false);
    int numExtraProps = pCCBReader->readInt(false);
    // Counts past the signed range read as negative; their sum must stay in range too.
    if (numRegularProps < 0 || numExtraProps < 0 || numExtraProps > INT_MAX - numRegularProps) {
        CCLogWarning("CCBReader: Property counts out of range (%u + %u)", static_cast<unsigned int>(numRegularProps),
                     static_cast<unsigned int>(numExtraProps));
        pCCBReader->fail();
        return;
    }
    int propertyCount = numRegularProps + numExtraProps;
    bool embedded = false;
    for (int i = 0; i < propertyCount && !pCCBReader->hasFailed(); ++i) {
        bool isExtraProp = i >= numRegularProps;
        int type = pCCBReader->readInt(false);
        std::string propertyName = pCCBReader->readCachedString();
        unsigned char platform = pCCBReader->readByte();
        if (pCCBReader->hasFailed()) {
            break;
        }
        bool applied = platform == 0 || platform == 1;
        if (isExtraProp) {
            CCBFile* placeholder = dynamic_cast<CCBFile*>(pNode);
            if (placeholder && placeholder->getCCBFileNode()) {
                pNode = placeholder->getCCBFileNode();
                embedded = true;
            }
            if (embedded) {
                applied = applied && declares(pNode, propertyName.c_str());
            } else if (pNode == pCCBReader->getAnimationManager()->getRootNode()) {
                declare(pNode, propertyName.c_str());
            }
        }
        if (!parseProperty(type, pNode, pParent, propertyName.c_str(), applied, pCCBReader)) {
            CCLogWarning("Unexpected property type: '%d'!\n", type);
            pCCBReader->fail();
        }
    }
}

bool CCNodeLoader::parseProperty(int type, CCNode* pNode, CCNode* pParent, const char* name, bool applied,
                                 CCBReader* r) {
    switch (type) {
        case kCCBPropTypePosition: {
            CCPoint value = parsePropTypePosition(pNode, pParent, r, name);
            if (applied && !r->hasFailed()) onHandlePropTypePosition(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypePoint: {
            CCPoint value = parsePropTypePoint(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypePoint(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypePointLock: {
            CCPoint value = parsePropTypePointLock(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypePointLock(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeSize: {
            CCSize value = parsePropTypeSize(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeSize(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeScaleLock: {
            std::unique_ptr<float[]> value(parsePropTypeScaleLock(pNode, pParent, r, name));
            if (applied && !r->hasFailed()) onHandlePropTypeScaleLock(pNode, pParent, name, value.get(), r);
            return true;
        }
        case kCCBPropTypeFloat: {
            float value = parsePropTypeFloat(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeFloat(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeDegrees: {
            float value = parsePropTypeDegrees(pNode, pParent, r, name);
            if (applied && !r->hasFailed()) onHandlePropTypeDegrees(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeFloatScale: {
            float value = parsePropTypeFloatScale(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeFloatScale(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeInteger: {
            int value = parsePropTypeInteger(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeInteger(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeIntegerLabeled: {
            int value = parsePropTypeIntegerLabeled(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeIntegerLabeled(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeFloatVar: {
            std::unique_ptr<float[]> value(parsePropTypeFloatVar(pNode, pParent, r));
            if (applied && !r->hasFailed()) onHandlePropTypeFloatVar(pNode, pParent, name, value.get(), r);
            return true;
        }
        case kCCBPropTypeFloatXY: {
            std::unique_ptr<float[]> value(parsePropTypeFloatXY(pNode, pParent, r));
            if (applied && !r->hasFailed()) onHandlePropTypeFloatXY(pNode, pParent, name, value.get(), r);
            return true;
        }
        case kCCBPropTypeCheck: {
            bool value = parsePropTypeCheck(pNode, pParent, r, name);
            if (applied && !r->hasFailed()) onHandlePropTypeCheck(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeSpriteFrame: {
            CCSpriteFrame* value = parsePropTypeSpriteFrame(pNode, pParent, r, name);
            if (applied && !r->hasFailed()) onHandlePropTypeSpriteFrame(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeAnimation: {
            CCAnimation* value = parsePropTypeAnimation(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeAnimation(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeTexture: {
            CCTexture2D* value = parsePropTypeTexture(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeTexture(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeByte: {
            unsigned char value = parsePropTypeByte(pNode, pParent, r, name);
            if (applied && !r->hasFailed()) onHandlePropTypeByte(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeColor3: {
            ccColor3B value = parsePropTypeColor3(pNode, pParent, r, name);
            if (applied && !r->hasFailed()) onHandlePropTypeColor3(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeColor4FVar: {
            std::unique_ptr<ccColor4F[]> value(parsePropTypeColor4FVar(pNode, pParent, r));
            if (applied && !r->hasFailed()) onHandlePropTypeColor4FVar(pNode, pParent, name, value.get(), r);
            return true;
        }
        case kCCBPropTypeFlip: {
            std::unique_ptr<bool[]> value(parsePropTypeFlip(pNode, pParent, r));
            if (applied && !r->hasFailed()) onHandlePropTypeFlip(pNode, pParent, name, value.get(), r);
            return true;
        }
        case kCCBPropTypeBlendFunc: {
            ccBlendFunc value = parsePropTypeBlendFunc(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeBlendFunc(pNode, pParent, name, value, r);
            return true;
        }
        case kCCBPropTypeFntFile: {
            std::string value = r->getCCBRootPath() + parsePropTypeFntFile(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeFntFile(pNode, pParent, name, value.c_str(), r);
            return true;
        }
        case kCCBPropTypeFontTTF: {
            std::string value = parsePropTypeFontTTF(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeFontTTF(pNode, pParent, name, value.c_str(), r);
            return true;
        }
        case kCCBPropTypeString: {
            std::string value = parsePropTypeString(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeString(pNode, pParent, name, value.c_str(), r);
            return true;
        }
        case kCCBPropTypeText: {
            std::string value = parsePropTypeText(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeText(pNode, pParent, name, value.c_str(), r);
            return true;
        }
        case kCCBPropTypeBlock: {
            std::unique_ptr<BlockData> value(parsePropTypeBlock(pNode, pParent, r));
            if (applied && !r->hasFailed()) onHandlePropTypeBlock(pNode, pParent, name, value.get(), r);
            return true;
        }
        case kCCBPropTypeBlockCCControl: {
            std::unique_ptr<BlockCCControlData> value(parsePropTypeBlockCCControl(pNode, pParent, r));
            if (applied && value && !r->hasFailed())
                onHandlePropTypeBlockCCControl(pNode, pParent, name, value.get(), r);
            return true;
        }
        case kCCBPropTypeCCBFile: {
            CCNode* value = parsePropTypeCCBFile(pNode, pParent, r);
            if (applied && !r->hasFailed()) onHandlePropTypeCCBFile(pNode, pParent, name, value, r);
            return true;
        }
        default:
            return false;
    }
}

CCPoint CCNodeLoader::parsePropTypePosition(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader,
                                            const char* pPropertyName) {
    float x = pCCBReader->readFloat();
    float y = pCCBReader->readFloat();
    int type = pCCBReader->readInt(false);
    CCSize containerSize = pCCBReader->getAnimationManager()->getContainerSize(pParent);
    CCPoint pt = getAbsolutePosition(CCPoint(x, y), type, containerSize, pPropertyName);
    pNode->setPosition(pt);
    if (isAnimated(pCCBReader, pPropertyName)) {
        CCArray* base = CCArray::create(CCBValue::create(x), CCBValue::create(y), CCBValue::create(type), nullptr);
        pCCBReader->getAnimationManager()->setBaseValue(base, pNode, pPropertyName);
    }
    return pt;
}

CCPoint CCNodeLoader::parsePropTypePoint(CCNode*, CCNode*, CCBReader* pCCBReader) {
    float x = pCCBReader->readFloat();
    float y = pCCBReader->readFloat();
    return CCPoint(x, y);
}

CCPoint CCNodeLoader::parsePropTypePointLock(CCNode* pNode, CCNode* pParent, CCBReader* pCCBReader) {
    return parsePropTypePoint(pNode, pParent, pCCBReader);
}

CCSize CCNodeLoader::parsePropTypeSize(CCNode*, CCNode* pParent, CCBReader* pCCBReader) {
    float width = pCCBReader->readFloat();
    float height = pCCBReader->readFloat();
    int type = pCCBReader->readInt(false);
    CCSize container = pCCBReader->getAnimationManager()->getContainerSize(pParent);
    switch (type) {
        case kCCBSizeTypeAbsolute:
            break;
        case kCCBSizeTypePercent:
            width = ccbTruncate(container.width * width / 100.0f);
            height = ccbTruncate(container.height * height / 100.0f);
            break;
        case kCCBSizeTypeRelativeContainer:
            width = container.width - width;
            height = container.height - height;
            break;
        case kCCBSizeTypeHorizontalPercent:
            width = ccbTruncate(container.width * width / 100.0f);
            break;
        case kCCBSizeTypeVerticalPercent:
            height = ccbTruncate(container.height * height / 100.0f);
            break;
        case kCCBSizeTypeMultiplyResolution:
            width *= CCBReader::getResolutionScale();
            height *= CCBReader::getResolutionScale();
            break;
        default:
            CCLogWarning("Unknown CCB type.");
            break;
    }
    return CCSize(width, height);
}

float* CCNodeLoader::parsePropTypeScaleLock(CCNode* pNode, CCNode*, CCBReader* pCCBReader, const char* pPropertyName) {
    float x = pCCBReader->readFloat();
    float y = pCCBReader->readFloat();
    int type = pCCBReader->readInt(false);
    setRelativeScale(pNode, x, y, type, pPropertyName);
    if (isAnimated(pCCBReader, pPropertyName)) {
        CCArray* base = CCArray::create(CCBValue::create(x), CCBValue::create(y), CCBValue::create(type), nullptr);
        pCCBReader->getAnimationManager()->setBaseValue(base, pNode, pPropertyName);
    }
    if (type == kCCBScaleTypeMultiplyResolution) {
        x *= CCBReader::getResolutionScale();
        y *= CCBReader::getResolutionScale();
    }
    return new float[2]{x, y};
}

float CCNodeLoader::parsePropTypeFloat(CCNode*, CCNode*, CCBReader* pCCBReader) { return pCCBReader->readFloat(); }

float CCNodeLoader::parsePropTypeDegrees(CCNode* pNode, CCNode*, CCBReader* pCCBReader, const char* pPropertyName) {
    float degrees = pCCBReader->readFloat();
    if (isAnimated(pCCBReader, pPropertyName)) {
        pCCBReader->getAnimationManager()->setBaseValue(CCBValue::create(degrees), pNode, pPropertyName);
    }
    return degrees;
}

float CCNodeLoader::parsePropTypeFloatScale(CCNode*, CCNode*, CCBReader* pCCBReader) {
    float value = pCCBReader->readFloat();
    int type = pCCBReader->readInt(false);
    if (type == kCCBScaleTypeMultiplyResolution) {
        value *= CCBReader::getResolutionScale();
    }
    return value;
}

int CCNodeLoader::parsePropTypeInteger(CCNode*, CCNode*, CCBReader* pCCBReader) { return pCCBReader->readInt(true); }

int CCNodeLoader::parsePropTypeIntegerLabeled(CCNode*, CCNode*, CCBReader* pCCBReader) {
    return pCCBReader->readInt(true);
}

float* CCNodeLoader::parsePropTypeFloatVar(CCNode*, CCNode*, CCBReader* pCCBReader) {
    float value = pCCBReader->readFloat();
    float variance = pCCBReader->readFloat();
    return new float[2]{value, variance};
}

float* CCNodeLoader::parsePropTypeFloatXY(CCNode*, CCNode*, CCBReader* pCCBReader) {
    float x = pCCBReader->readFloat();
    float y = pCCBReader->readFloat();
    return new float[2]{x, y};
}

bool CCNodeLoader::parsePropTypeCheck(CCNode* pNode, CCNode*, CCBReader* pCCBReader, const char* pPropertyName) {
    bool check = pCCBReader->readBool();
    if (isAnimated(pCCBReader, pPropertyName)) {
        pCCBReader->getAnimationManager()->setBaseValue(CCBValue::create(check), pNode, pPropertyName);
    }
    return check;
}

CCSpriteFrame* CCNodeLoader::parsePropTypeSpriteFrame(CCNode* pNode, CCNode*, CCBReader* pCCBReader,
                                                      const char* pPropertyName) {
    std::string spriteSheet = pCCBReader->readCachedString();
    std::string spriteFile = pCCBReader->readCachedString();
    CCSpriteFrame* frame = spriteFile.empty() ? nullptr : spriteFrameOf(pCCBReader, spriteSheet, spriteFile);
    if (frame && isAnimated(pCCBReader, pPropertyName)) {
        pCCBReader->getAnimationManager()->setBaseValue(frame, pNode, pPropertyName);
    }
    return frame;
}

CCAnimation* CCNodeLoader::parsePropTypeAnimation(CCNode*, CCNode*, CCBReader* pCCBReader) {
    std::string file = pCCBReader->getCCBRootPath() + pCCBReader->readCachedString();
    std::string name = pCCBReader->readCachedString();
    file = CCBReader::lastPathComponent(file.c_str());
    name = CCBReader::lastPathComponent(name.c_str());
    if (name.empty() || pCCBReader->hasFailed()) {
        return nullptr;
    }
    CCAnimationCache* cache = CCAnimationCache::sharedAnimationCache();
    cache->addAnimationsWithFile(file.c_str());
    return cache->animationByName(name.c_str());
}

CCTexture2D* CCNodeLoader::parsePropTypeTexture(CCNode*, CCNode*, CCBReader* pCCBReader) {
    std::string file = pCCBReader->readCachedString();
    if (file.empty()) {
        return nullptr;
    }
    return CCTextureCache::sharedTextureCache()->addImage((pCCBReader->getCCBRootPath() + file).c_str());
}

unsigned char CCNodeLoader::parsePropTypeByte(CCNode* pNode, CCNode*, CCBReader* pCCBReader,
                                              const char* pPropertyName) {
    unsigned char byte = pCCBReader->readByte();
    if (isAnimated(pCCBReader, pPropertyName)) {
        pCCBReader->getAnimationManager()->setBaseValue(CCBValue::create(byte), pNode, pPropertyName);
    }
    return byte;
}

ccColor3B CCNodeLoader::parsePropTypeColor3(CCNode* pNode, CCNode*, CCBReader* pCCBReader, const char* pPropertyName) {
    ccColor3B color;
    color.r = pCCBReader->readByte();
    color.g = pCCBReader->readByte();
    color.b = pCCBReader->readByte();
    if (isAnimated(pCCBReader, pPropertyName)) {
        pCCBReader->getAnimationManager()->setBaseValue(ccColor3BWapper::create(color), pNode, pPropertyName);
    }
    return color;
}

ccColor4F* CCNodeLoader::parsePropTypeColor4FVar(CCNode*, CCNode*, CCBReader* pCCBReader) {
    ccColor4F* colors = new ccColor4F[2];
    for (int i = 0; i < 2; ++i) {
        colors[i].r = pCCBReader->readFloat();
        colors[i].g = pCCBReader->readFloat();
        colors[i].b = pCCBReader->readFloat();
        colors[i].a = pCCBReader->readFloat();
    }
    return colors;
}

bool* CCNodeLoader::parsePropTypeFlip(CCNode*, CCNode*, CCBReader* pCCBReader) {
    bool flipX = pCCBReader->readBool();
    bool flipY = pCCBReader->readBool();
    return new bool[2]{flipX, flipY};
}

ccBlendFunc CCNodeLoader::parsePropTypeBlendFunc(CCNode*, CCNode*, CCBReader* pCCBReader) {
    ccBlendFunc blendFunc;
    blendFunc.src = static_cast<GLenum>(pCCBReader->readInt(false));
    blendFunc.dst = static_cast<GLenum>(pCCBReader->readInt(false));
    return blendFunc;
}

std::string CCNodeLoader::parsePropTypeFntFile(CCNode*, CCNode*, CCBReader* pCCBReader) {
    return pCCBReader->readCachedString();
}

std::string CCNodeLoader::parsePropTypeString(CCNode*, CCNode*, CCBReader* pCCBReader) {
    return pCCBReader->readCachedString();
}

std::string CCNodeLoader::parsePropTypeText(CCNode*, CCNode*, CCBReader* pCCBReader) {
    return pCCBReader->readCachedString();
}

std::string CCNodeLoader::parsePropTypeFontTTF(CCNode*, CCNode*, CCBReader* pCCBReader) {
    return pCCBReader->readCachedString();
}

CCObject* CCNodeLoader::selectorTarget(CCNode* pNode, CCBReader* pCCBReader, const std::string& selectorName,
                                       int selectorTarget) {
    if (selectorTarget == kCCBTargetTypeNone) {
        return nullptr;
    }
    if (pCCBReader->isDocumentControlled()) {
        if (selectorTarget == kCCBTargetTypeDocumentRoot) {
            pCCBReader->addDocumentCallbackNode(pNode);
            pCCBReader->addDocumentCallbackName(selectorName);
        } else {
            pCCBReader->addOwnerCallbackNode(pNode);
            pCCBReader->addOwnerCallbackName(selectorName);
        }
        return nullptr;
    }
    if (selectorName.empty()) {
        return nullptr;
    }
    if (selectorTarget == kCCBTargetTypeDocumentRoot) {
        return pCCBReader->getAnimationManager()->getRootNode();
    }
    return selectorTarget == kCCBTargetTypeOwner ? pCCBReader->getOwner() : nullptr;
}

BlockData* CCNodeLoader::parsePropTypeBlock(CCNode* pNode, CCNode*, CCBReader* pCCBReader) {
    std::string selectorName = pCCBReader->readCachedString();
    int selectorTarget = pCCBReader->readInt(false);
    CCObject* target = this->selectorTarget(pNode, pCCBReader, selectorName, selectorTarget);
    if (!target) {
        if (!selectorName.empty()) CCBReader::reportSelector(pNode, selectorName, false);
        return nullptr;
    }
    SEL_MenuHandler handler = nullptr;
    CCBSelectorResolver* resolver = dynamic_cast<CCBSelectorResolver*>(target);
    if (resolver) {
        handler = resolver->onResolveCCBCCMenuItemSelector(target, selectorName.c_str());
    }
    if (!handler && pCCBReader->getCCBSelectorResolver()) {
        handler = pCCBReader->getCCBSelectorResolver()->onResolveCCBCCMenuItemSelector(target, selectorName.c_str());
    }
    CCBReader::reportSelector(pNode, selectorName, handler != nullptr);
    return handler ? new BlockData{handler, target} : nullptr;
}

BlockCCControlData* CCNodeLoader::parsePropTypeBlockCCControl(CCNode* pNode, CCNode*, CCBReader* pCCBReader) {
    std::string selectorName = pCCBReader->readCachedString();
    int selectorTarget = pCCBReader->readInt(false);
    int controlEvents = pCCBReader->readInt(false);
    CCObject* target = this->selectorTarget(pNode, pCCBReader, selectorName, selectorTarget);
    if (!target) {
        if (!selectorName.empty()) CCBReader::reportSelector(pNode, selectorName, false);
        return nullptr;
    }
    SEL_CCControlHandler handler = nullptr;
    CCBSelectorResolver* resolver = dynamic_cast<CCBSelectorResolver*>(target);
    if (resolver) {
        handler = resolver->onResolveCCBCCControlSelector(target, selectorName.c_str());
    }
    if (!handler && pCCBReader->getCCBSelectorResolver()) {
        handler = pCCBReader->getCCBSelectorResolver()->onResolveCCBCCControlSelector(target, selectorName.c_str());
    }
    CCBReader::reportSelector(pNode, selectorName, handler != nullptr);
    return handler ? new BlockCCControlData{handler, target, controlEvents} : nullptr;
}

CCNode* CCNodeLoader::parsePropTypeCCBFile(CCNode*, CCNode* pParent, CCBReader* pCCBReader) {
    std::string file = pCCBReader->readCachedString();
    if (pCCBReader->hasFailed()) {
        return nullptr;
    }
    return pCCBReader->readNestedDocument(file.c_str(), pParent);
}

void CCNodeLoader::onHandlePropTypePosition(CCNode* pNode, CCNode*, const char* pPropertyName, CCPoint pPosition,
                                            CCBReader*) {
    if (is(pPropertyName, "position")) {
        pNode->setPosition(pPosition);
    } else {
        unexpectedProperty(pPropertyName);
    }
}

void CCNodeLoader::onHandlePropTypePoint(CCNode* pNode, CCNode*, const char* pPropertyName, CCPoint pPoint,
                                         CCBReader*) {
    if (is(pPropertyName, "anchorPoint")) {
        pNode->setAnchorPoint(pPoint);
    } else {
        unexpectedProperty(pPropertyName);
    }
}

void CCNodeLoader::onHandlePropTypePointLock(CCNode*, CCNode*, const char* pPropertyName, CCPoint, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeSize(CCNode* pNode, CCNode*, const char* pPropertyName, CCSize pSize, CCBReader*) {
    if (is(pPropertyName, "contentSize")) {
        pNode->setContentSize(pSize);
    } else {
        unexpectedProperty(pPropertyName);
    }
}

void CCNodeLoader::onHandlePropTypeScaleLock(CCNode* pNode, CCNode*, const char* pPropertyName, float* pScaleLock,
                                             CCBReader*) {
    if (is(pPropertyName, "scale")) {
        pNode->setScaleX(pScaleLock[0]);
        pNode->setScaleY(pScaleLock[1]);
    } else {
        unexpectedProperty(pPropertyName);
    }
}

void CCNodeLoader::onHandlePropTypeFloat(CCNode*, CCNode*, const char* pPropertyName, float pFloat, CCBReader*) {
    m_pCustomProperties->setObject(CCBValue::create(pFloat), pPropertyName);
}

void CCNodeLoader::onHandlePropTypeDegrees(CCNode* pNode, CCNode*, const char* pPropertyName, float pDegrees,
                                           CCBReader*) {
    if (is(pPropertyName, "rotation")) {
        pNode->setRotation(pDegrees);
    } else if (is(pPropertyName, "rotationX")) {
        pNode->setRotationX(pDegrees);
    } else if (is(pPropertyName, "rotationY")) {
        pNode->setRotationY(pDegrees);
    } else {
        unexpectedProperty(pPropertyName);
    }
}

void CCNodeLoader::onHandlePropTypeFloatScale(CCNode*, CCNode*, const char* pPropertyName, float, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeInteger(CCNode* pNode, CCNode*, const char* pPropertyName, int pInteger,
                                           CCBReader*) {
    if (is(pPropertyName, "tag")) {
        pNode->setTag(pInteger);
    } else {
        m_pCustomProperties->setObject(CCBValue::create(pInteger), pPropertyName);
    }
}

void CCNodeLoader::onHandlePropTypeIntegerLabeled(CCNode*, CCNode*, const char* pPropertyName, int, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeFloatVar(CCNode*, CCNode*, const char* pPropertyName, float*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeFloatXY(CCNode* pNode, CCNode*, const char* pPropertyName, float* pFloatXY,
                                           CCBReader*) {
    if (is(pPropertyName, "skew")) {
        pNode->setSkewX(pFloatXY[0]);
        pNode->setSkewY(pFloatXY[1]);
    } else {
        unexpectedProperty(pPropertyName);
    }
}

void CCNodeLoader::onHandlePropTypeCheck(CCNode* pNode, CCNode*, const char* pPropertyName, bool pCheck, CCBReader*) {
    if (is(pPropertyName, "visible")) {
        pNode->setVisible(pCheck);
    } else if (is(pPropertyName, "ignoreAnchorPointForPosition")) {
        pNode->ignoreAnchorPointForPosition(pCheck);
    } else {
        m_pCustomProperties->setObject(CCBValue::create(pCheck), pPropertyName);
    }
}

void CCNodeLoader::onHandlePropTypeSpriteFrame(CCNode*, CCNode*, const char* pPropertyName, CCSpriteFrame*,
                                               CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeAnimation(CCNode*, CCNode*, const char* pPropertyName, CCAnimation*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeTexture(CCNode*, CCNode*, const char* pPropertyName, CCTexture2D*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeByte(CCNode*, CCNode*, const char* pPropertyName, unsigned char, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeColor3(CCNode*, CCNode*, const char* pPropertyName, ccColor3B, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeColor4FVar(CCNode*, CCNode*, const char* pPropertyName, ccColor4F*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeFlip(CCNode*, CCNode*, const char* pPropertyName, bool*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeBlendFunc(CCNode*, CCNode*, const char* pPropertyName, ccBlendFunc, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeFntFile(CCNode*, CCNode*, const char* pPropertyName, const char*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeString(CCNode*, CCNode*, const char* pPropertyName, const char* pString,
                                          CCBReader*) {
    m_pCustomProperties->setObject(CCBValue::create(pString), pPropertyName);
}

void CCNodeLoader::onHandlePropTypeText(CCNode*, CCNode*, const char* pPropertyName, const char*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeFontTTF(CCNode*, CCNode*, const char* pPropertyName, const char*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeBlock(CCNode*, CCNode*, const char* pPropertyName, BlockData*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeBlockCCControl(CCNode*, CCNode*, const char* pPropertyName, BlockCCControlData*,
                                                  CCBReader*) {
    unexpectedProperty(pPropertyName);
}

void CCNodeLoader::onHandlePropTypeCCBFile(CCNode*, CCNode*, const char* pPropertyName, CCNode*, CCBReader*) {
    unexpectedProperty(pPropertyName);
}

CCSpriteFrame* CCNodeLoader::spriteFrameOf(CCBReader* pCCBReader, const std::string& spriteSheet,
                                           const std::string& spriteFile) {
    if (pCCBReader->hasFailed()) {
        return nullptr;
    }
    const std::string& root = pCCBReader->getCCBRootPath();
    if (spriteSheet.empty()) {
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage((root + spriteFile).c_str());
        if (!texture) {
            return nullptr;
        }
        CCSize size = texture->getContentSize();
        return CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
    }
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    std::string sheet = root + spriteSheet;
    if (pCCBReader->getLoadedSpriteSheet()->insert(sheet).second) {
        frames->addSpriteFramesWithFile(sheet.c_str());
    }
    return frames->spriteFrameByName(spriteFile.c_str());
}

}  // namespace extension
}  // namespace engine
