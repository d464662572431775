#include "CCBReader/CCBReader.h"

#include <cstring>

#include "CCBReader/CCBAnimationManager.h"
#include "CCBReader/CCBFile.h"
#include "CCBReader/CCBKeyframe.h"
#include "CCBReader/CCBMemberBindingObserver.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSequence.h"
#include "CCBReader/CCBSequenceProperty.h"
#include "CCBReader/CCBValue.h"
#include "CCBReader/CCData.h"
#include "CCBReader/CCNodeLoader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "CCBReader/CCNodeLoaderListener.h"
#include "CCBReader/ccColor3BWapper.h"
#include "CCDirector.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCString.h"
#include "platform/CCDamagedFiles.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSpriteFrame.h"

namespace engine {
namespace extension {

namespace {

const char kMagic[] = "ibcc";

// How deep node records may nest, counting those of the documents that embed this one: a
// document that embeds itself, or a chain of children without end, stops here.
const int kMaxNodeDepth = 128;

CCBMemberBindingObserver* s_memberBindingObserver = nullptr;

// A CCArray of two float values.
CCArray* floatPair(float x, float y) { return CCArray::create(CCBValue::create(x), CCBValue::create(y), nullptr); }

// Clears the user objects of a node and of all below it.
void cleanUpNodeGraph(CCNode* node) {
    node->setUserObject(nullptr);
    CCObject* child = nullptr;
    CCARRAY_FOREACH(node->getChildren(), child) {
        if (!child) {
            break;
        }
        cleanUpNodeGraph(static_cast<CCNode*>(child));
    }
}

CCArray* stringsToArray(const std::vector<std::string>& names) {
    CCArray* array = CCArray::create();
    for (const std::string& name : names) {
        array->addObject(CCString::create(name));
    }
    return array;
}

}  // namespace

CCBReader::CCBReader(CCNodeLoaderLibrary* pCCNodeLoaderLibrary, CCBMemberVariableAssigner* pCCBMemberVariableAssigner,
                     CCBSelectorResolver* pCCBSelectorResolver, CCNodeLoaderListener* pCCNodeLoaderListener)
    : mData(nullptr),
      mBytes(nullptr),
      mCurrentByte(-1),
      mCurrentBit(-1),
      mOwner(nullptr),
      mActionManager(nullptr),
      mActionManagers(nullptr),
      mAnimatedProps(nullptr),
      mCCNodeLoaderLibrary(pCCNodeLoaderLibrary),
      mCCNodeLoaderListener(pCCNodeLoaderListener),
      mCCBMemberVariableAssigner(pCCBMemberVariableAssigner),
      mCCBSelectorResolver(pCCBSelectorResolver),
      mOwnerOutletNodes(nullptr),
      mNodesWithAnimationManagers(nullptr),
      mAnimationManagersForNodes(nullptr),
      mOwnerCallbackNodes(nullptr),
      jsControlled(false),
      mFailed(false),
      mDepth(0) {
    CC_SAFE_RETAIN(mCCNodeLoaderLibrary);
    init();
}

// The child starts with owner lists of its own; they are appended to the parent's after the read.
CCBReader::CCBReader(CCBReader* pCCBReader)
    : CCBReader(pCCBReader->mCCNodeLoaderLibrary, pCCBReader->mCCBMemberVariableAssigner,
                pCCBReader->mCCBSelectorResolver, pCCBReader->mCCNodeLoaderListener) {
    mLoadedSpriteSheets = pCCBReader->mLoadedSpriteSheets;
    mDepth = pCCBReader->mDepth;
}

CCBReader::~CCBReader() {
    CC_SAFE_RELEASE(mOwner);
    CC_SAFE_RELEASE(mData);
    CC_SAFE_RELEASE(mCCNodeLoaderLibrary);
    CC_SAFE_RELEASE(mOwnerOutletNodes);
    CC_SAFE_RELEASE(mOwnerCallbackNodes);
    CC_SAFE_RELEASE(mNodesWithAnimationManagers);
    CC_SAFE_RELEASE(mAnimationManagersForNodes);
    CC_SAFE_RELEASE(mActionManager);
    delete mAnimatedProps;
}

bool CCBReader::init() {
    CCBAnimationManager* manager = new CCBAnimationManager();
    manager->setRootContainerSize(CCDirector::sharedDirector()->getWinSize());
    CC_SAFE_RELEASE(mActionManager);
    mActionManager = manager;
    return true;
}

void CCBReader::setAnimationManager(CCBAnimationManager* pAnimationManager) {
    CC_SAFE_RETAIN(pAnimationManager);
    CC_SAFE_RELEASE(mActionManager);
    mActionManager = pAnimationManager;
}

CCNode* CCBReader::readNodeGraphFromFile(const char* pCCBFileName, CCObject* pOwner) {
    return readNodeGraphFromFile(pCCBFileName, pOwner, CCDirector::sharedDirector()->getWinSize());
}

CCNode* CCBReader::readNodeGraphFromFile(const char* pCCBFileName, CCObject* pOwner, const CCSize& parentSize) {
    if (!pCCBFileName || !pCCBFileName[0]) {
        return nullptr;
    }
    std::string name = pCCBFileName;
    if (!endsWith(pCCBFileName, ".ccbi")) {
        name += ".ccbi";
    }
    CCData* data = dataOfFile(name);
    if (!data) {
        return nullptr;
    }
    CCNode* node = readNodeGraphFromData(data, pOwner, parentSize);
    data->release();
    if (node) {
        return node;
    }
    // A layout that is there but cannot be read: a downloaded copy gives way to the bundle's.
    const std::string other =
        CCDamagedFiles::report(CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str()), "layout");
    return other.empty() ? nullptr : readNodeGraphFromFile(other.c_str(), pOwner, parentSize);
}

CCData* CCBReader::dataOfFile(const std::string& path) {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string fullPath = files->fullPathForFilename(path.c_str());
    unsigned long size = 0;
    unsigned char* bytes = files->getFileData(fullPath.c_str(), "rb", &size);
    if (!bytes) {
        return nullptr;
    }
    CCData* data = new CCData(bytes, size);
    delete[] bytes;
    return data;
}

void CCBReader::bindData(CCData* pData, CCObject* pOwner) {
    CC_SAFE_RETAIN(pData);
    CC_SAFE_RELEASE(mData);
    mData = pData;
    mBytes = pData->getBytes();
    mCurrentByte = 0;
    mCurrentBit = 0;
    mFailed = false;
    CC_SAFE_RETAIN(pOwner);
    CC_SAFE_RELEASE(mOwner);
    mOwner = pOwner;
    mActionManager->setOwner(mOwner);
}

CCNode* CCBReader::readNodeGraphFromData(CCData* pData, CCObject* pOwner, const CCSize& parentSize) {
    bindData(pData, pOwner);
    mActionManager->setRootContainerSize(parentSize);
    CC_SAFE_RELEASE(mOwnerOutletNodes);
    mOwnerOutletNodes = new CCArray();
    CC_SAFE_RELEASE(mOwnerCallbackNodes);
    mOwnerCallbackNodes = new CCArray();

    CCBAnimationManagers managers;
    CCNode* node = readFileWithCleanUp(true, &managers);
    mActionManagers = nullptr;
    if (!node) {
        return nullptr;
    }
    if (mActionManager->getAutoPlaySequenceId() != -1 && !jsControlled) {
        mActionManager->runAnimationsForSequenceIdTweenDuration(mActionManager->getAutoPlaySequenceId(), 0);
    }
    if (jsControlled) {
        CC_SAFE_RELEASE(mNodesWithAnimationManagers);
        mNodesWithAnimationManagers = new CCArray();
        CC_SAFE_RELEASE(mAnimationManagersForNodes);
        mAnimationManagersForNodes = new CCArray();
    }
    for (const auto& entry : managers.entries()) {
        entry.first->setUserObject(entry.second);
        if (jsControlled) {
            mNodesWithAnimationManagers->addObject(entry.first);
            mAnimationManagersForNodes->addObject(entry.second);
        }
    }
    return node;
}

CCNode* CCBReader::readFileWithCleanUp(bool bCleanUp, CCBAnimationManagers* am) {
    if (!readHeader() || !readStringCache() || !readSequences()) {
        return nullptr;
    }
    mActionManagers = am;
    CCNode* node = readNodeGraph(nullptr);
    if (!node || mFailed) {
        return nullptr;
    }
    mActionManagers->set(node, mActionManager);
    if (bCleanUp) {
        cleanUpNodeGraph(node);
    }
    return node;
}

CCNode* CCBReader::readNestedDocument(const char* pCCBFileName, CCNode* pParent) {
    std::string path = deletePathExtension((mCCBRootPath + pCCBFileName).c_str()) + ".ccbi";
    CCData* data = dataOfFile(path);
    if (!data) {
        return nullptr;
    }
    CCBReader* child = new CCBReader(this);
    child->autorelease();
    // A placeholder at the root of its document takes the parent's root container size.
    child->mActionManager->setRootContainerSize(pParent ? pParent->getContentSize()
                                                        : mActionManager->getRootContainerSize());
    child->bindData(data, mOwner);
    data->release();
    child->mOwnerOutletNodes = new CCArray();
    child->mOwnerCallbackNodes = new CCArray();

    CCNode* node = child->readFileWithCleanUp(false, mActionManagers);
    child->mActionManagers = nullptr;
    if (!node) {
        if (child->hasFailed()) {
            fail();
        }
        return nullptr;
    }
    if (child->mActionManager->getAutoPlaySequenceId() != -1) {
        child->mActionManager->runAnimationsForSequenceIdTweenDuration(child->mActionManager->getAutoPlaySequenceId(),
                                                                       0);
    }
    if (jsControlled && child->jsControlled && child->mOwner) {
        mergeOwnerBindings(child);
    }
    return node;
}

void CCBReader::mergeOwnerBindings(CCBReader* child) {
    if (child->mOwnerCallbackNames.size() == child->mOwnerCallbackNodes->count()) {
        for (unsigned int i = 0; i < child->mOwnerCallbackNames.size(); ++i) {
            addOwnerCallbackName(child->mOwnerCallbackNames[i]);
            addOwnerCallbackNode(static_cast<CCNode*>(child->mOwnerCallbackNodes->objectAtIndex(i)));
        }
    } else {
        CCLogError("CCBReader: ownerCallbackNames->count() == ownerCallbackNodes->count() failed");
    }
    if (child->mOwnerOutletNames.size() == child->mOwnerOutletNodes->count()) {
        for (unsigned int i = 0; i < child->mOwnerOutletNames.size(); ++i) {
            addOwnerOutletName(child->mOwnerOutletNames[i]);
            addOwnerOutletNode(static_cast<CCNode*>(child->mOwnerOutletNodes->objectAtIndex(i)));
        }
    } else {
        CCLogError("CCBReader: ownerOutletNames->count() == ownerOutletNodes->count() failed");
    }
}

bool CCBReader::has(unsigned long count) const {
    return !mFailed && mBytes && mCurrentByte >= 0 &&
           static_cast<unsigned long>(mCurrentByte) + count <= mData->getSize();
}

bool CCBReader::readHeader() {
    if (!has(4) || memcmp(mBytes, kMagic, 4) != 0) {
        return false;
    }
    mCurrentByte += 4;
    int version = readInt(false);
    if (mFailed) {
        return false;
    }
    if (version != kCCBVersion) {
        CCLogWarning("WARNING! Incompatible ccbi file version (file: %d reader: %d)", version, kCCBVersion);
        return false;
    }
    jsControlled = readBool();
    mActionManager->setControllerMode(jsControlled);
    return !mFailed;
}

bool CCBReader::readStringCache() {
    int count = readInt(false);
    for (int i = 0; i < count && !mFailed; ++i) {
        mStringCache.push_back(readUTF8());
    }
    return !mFailed;
}

bool CCBReader::readSequences() {
    CCArray* sequences = mActionManager->getSequences();
    int count = readInt(false);
    for (int i = 0; i < count && !mFailed; ++i) {
        CCBSequence* seq = new CCBSequence();
        seq->autorelease();
        seq->setDuration(readFloat());
        seq->setName(readCachedString().c_str());
        seq->setSequenceId(readInt(false));
        seq->setChainedSequenceId(readInt(true));
        if (!readCallbackKeyframesForSeq(seq) || !readSoundKeyframesForSeq(seq)) {
            return false;
        }
        sequences->addObject(seq);
    }
    mActionManager->setAutoPlaySequenceId(readInt(true));
    return !mFailed;
}

bool CCBReader::readCallbackKeyframesForSeq(CCBSequence* seq) {
    int count = readInt(false);
    if (count == 0) {
        return !mFailed;
    }
    CCBSequenceProperty* channel = new CCBSequenceProperty();
    channel->autorelease();
    for (int i = 0; i < count && !mFailed; ++i) {
        float time = readFloat();
        std::string name = readCachedString();
        int targetType = readInt(false);
        CCBKeyframe* keyframe = new CCBKeyframe();
        keyframe->autorelease();
        keyframe->setTime(time);
        keyframe->setValue(
            CCArray::create(CCString::create(name), CCString::createWithFormat("%d", targetType), nullptr));
        channel->getKeyframes()->addObject(keyframe);
        if (jsControlled) {
            mActionManager->getKeyframeCallbacks()->addObject(
                CCString::createWithFormat("%d:%s", targetType, name.c_str()));
        }
    }
    seq->setCallbackChannel(channel);
    return !mFailed;
}

bool CCBReader::readSoundKeyframesForSeq(CCBSequence* seq) {
    int count = readInt(false);
    if (count == 0) {
        return !mFailed;
    }
    CCBSequenceProperty* channel = new CCBSequenceProperty();
    channel->autorelease();
    for (int i = 0; i < count && !mFailed; ++i) {
        float time = readFloat();
        std::string file = readCachedString();
        float pitch = readFloat();
        float pan = readFloat();
        float gain = readFloat();
        CCBKeyframe* keyframe = new CCBKeyframe();
        keyframe->autorelease();
        keyframe->setTime(time);
        keyframe->setValue(CCArray::create(CCString::create(file), CCString::createWithFormat("%f", pitch),
                                           CCString::createWithFormat("%f", pan),
                                           CCString::createWithFormat("%f", gain), nullptr));
        channel->getKeyframes()->addObject(keyframe);
    }
    seq->setSoundChannel(channel);
    return !mFailed;
}

CCNode* CCBReader::readNodeGraph(CCNode* pParent) {
    if (mDepth >= kMaxNodeDepth) {
        CCLog("CCBReader: Nodes nest deeper than %d levels", kMaxNodeDepth);
        fail();
        return nullptr;
    }
    ++mDepth;
    CCNode* node = readNodeRecord(pParent);
    --mDepth;
    return node;
}

CCNode* CCBReader::readNodeRecord(CCNode* pParent) {
    std::string className = readCachedString();
    std::string controllerName;
    if (jsControlled) {
        controllerName = readCachedString();
    }
    int memberVarAssignmentType = readInt(false);
    std::string memberVarAssignmentName;
    if (memberVarAssignmentType != kCCBTargetTypeNone) {
        memberVarAssignmentName = readCachedString();
    }
    if (mFailed) {
        return nullptr;
    }
    CCNodeLoader* loader = mCCNodeLoaderLibrary->getCCNodeLoader(className.c_str());
    if (!loader) {
        CCLogError("no corresponding node loader for %s", className.c_str());
        fail();
        return nullptr;
    }
    CCNode* node = loader->loadCCNode(pParent, this);
    if (!mActionManager->getRootNode()) {
        mActionManager->setRootNode(node);
    }
    if (jsControlled && node == mActionManager->getRootNode()) {
        mActionManager->setDocumentControllerName(controllerName);
    }

    std::set<std::string>* animatedProps = new std::set<std::string>();
    delete mAnimatedProps;
    mAnimatedProps = animatedProps;
    bool read = readAnimatedProperties(node) && (loader->parseProperties(node, pParent, this), !mFailed);
    delete mAnimatedProps;
    mAnimatedProps = nullptr;
    if (!read) {
        return nullptr;
    }

    bool isCCBFileNode = false;
    CCBFile* ccbFileNode = dynamic_cast<CCBFile*>(node);
    if (ccbFileNode && ccbFileNode->getCCBFileNode()) {
        CCNode* embedded = ccbFileNode->getCCBFileNode();
        embedded->setPosition(ccbFileNode->getPosition());
        embedded->setRotation(ccbFileNode->getRotation());
        embedded->setScaleX(ccbFileNode->getScaleX());
        embedded->setScaleY(ccbFileNode->getScaleY());
        embedded->setTag(ccbFileNode->getTag());
        embedded->setVisible(true);
        mActionManager->moveAnimationsFromNode(ccbFileNode, embedded);
        mActionManager->moveDocumentNode(ccbFileNode, embedded);
        ccbFileNode->setCCBFileNode(nullptr);
        node = embedded;
        isCCBFileNode = true;
    }

    if (memberVarAssignmentType != kCCBTargetTypeNone) {
        bindMember(node, memberVarAssignmentType, memberVarAssignmentName);
    }
    assignCustomProperties(node, loader);

    int numChildren = readInt(false);
    for (int i = 0; i < numChildren && !mFailed; ++i) {
        CCNode* child = readNodeGraph(node);
        if (child) {
            node->addChild(child);
        }
    }
    if (mFailed) {
        return nullptr;
    }

    if (!isCCBFileNode) {
        CCNodeLoaderListener* listener = dynamic_cast<CCNodeLoaderListener*>(node);
        if (listener) {
            listener->onNodeLoaded(node, loader);
        } else if (mCCNodeLoaderListener) {
            mCCNodeLoaderListener->onNodeLoaded(node, loader);
        }
    }
    return node;
}

bool CCBReader::readAnimatedProperties(CCNode* node) {
    CCDictionary* seqs = CCDictionary::create();
    int numSequences = readInt(false);
    for (int i = 0; i < numSequences && !mFailed; ++i) {
        int seqId = readInt(false);
        CCDictionary* seqNodeProps = CCDictionary::create();
        int numProps = readInt(false);
        for (int j = 0; j < numProps && !mFailed; ++j) {
            CCBSequenceProperty* seqProp = new CCBSequenceProperty();
            seqProp->autorelease();
            seqProp->setName(readCachedString().c_str());
            seqProp->setType(readInt(false));
            mAnimatedProps->insert(seqProp->getName());
            int numKeyframes = readInt(false);
            for (int k = 0; k < numKeyframes && !mFailed; ++k) {
                CCBKeyframe* keyframe = readKeyframe(seqProp->getType());
                CCObject* value = keyframe->getValue();
                if (value && !CCBAnimationManager::isValueOfProperty(seqProp->getName(), value)) {
                    CCLog("CCBReader: Keyframe of type %d cannot animate property %s", seqProp->getType(),
                          seqProp->getName());
                    fail();
                }
                seqProp->getKeyframes()->addObject(keyframe);
            }
            seqNodeProps->setObject(seqProp, seqProp->getName());
        }
        seqs->setObject(seqNodeProps, seqId);
    }
    if (mFailed) {
        return false;
    }
    if (seqs->count() > 0) {
        mActionManager->addNode(node, seqs);
    }
    return true;
}

CCBKeyframe* CCBReader::readKeyframe(int type) {
    CCBKeyframe* keyframe = new CCBKeyframe();
    keyframe->autorelease();
    keyframe->setTime(readFloat());
    int easingType = readInt(false);
    float easingOpt = 0;
    if (easingType >= 2 && easingType <= 7) {
        easingOpt = readFloat();
    }
    keyframe->setEasingType(easingType);
    keyframe->setEasingOpt(easingOpt);

    CCObject* value = nullptr;
    switch (type) {
        case kCCBPropTypePosition:
        case kCCBPropTypeScaleLock:
        case kCCBPropTypeFloatXY: {
            float x = readFloat();
            float y = readFloat();
            value = floatPair(x, y);
            break;
        }
        case kCCBPropTypeDegrees:
            value = CCBValue::create(readFloat());
            break;
        case kCCBPropTypeCheck:
            value = CCBValue::create(readBool());
            break;
        case kCCBPropTypeByte:
            value = CCBValue::create(readByte());
            break;
        case kCCBPropTypeColor3: {
            ccColor3B color;
            color.r = readByte();
            color.g = readByte();
            color.b = readByte();
            value = ccColor3BWapper::create(color);
            break;
        }
        case kCCBPropTypeSpriteFrame: {
            std::string sheet = readCachedString();
            std::string frame = readCachedString();
            value = CCNodeLoader::spriteFrameOf(this, sheet, frame);
            break;
        }
        default:
            break;
    }
    keyframe->setValue(value);
    return keyframe;
}

void CCBReader::setMemberBindingObserver(CCBMemberBindingObserver* observer) { s_memberBindingObserver = observer; }

void CCBReader::reportSelector(CCNode* node, const std::string& selectorName, bool resolved) {
    if (s_memberBindingObserver) s_memberBindingObserver->onSelectorBound(node, selectorName, resolved);
}

void CCBReader::bindMember(CCNode* node, int memberVarAssignmentType, const std::string& memberVarAssignmentName) {
    if (s_memberBindingObserver) s_memberBindingObserver->onMemberBound(node, memberVarAssignmentName);
    if (jsControlled) {
        if (memberVarAssignmentType == kCCBTargetTypeDocumentRoot) {
            mActionManager->addDocumentOutletName(memberVarAssignmentName);
            mActionManager->addDocumentOutletNode(node);
        } else {
            addOwnerOutletName(memberVarAssignmentName);
            addOwnerOutletNode(node);
        }
        return;
    }
    CCObject* target = nullptr;
    if (memberVarAssignmentType == kCCBTargetTypeDocumentRoot) {
        target = mActionManager->getRootNode();
    } else if (memberVarAssignmentType == kCCBTargetTypeOwner) {
        target = mOwner;
    }
    if (!target) {
        return;
    }
    const char* name = memberVarAssignmentName.c_str();
    CCBMemberVariableAssigner* assigner = dynamic_cast<CCBMemberVariableAssigner*>(target);
    if (assigner && assigner->onAssignCCBMemberVariable(target, name, node)) {
        return;
    }
    if (mCCBMemberVariableAssigner) {
        mCCBMemberVariableAssigner->onAssignCCBMemberVariable(target, name, node);
    }
}

void CCBReader::assignCustomProperties(CCNode* node, CCNodeLoader* loader) {
    CCDictionary* customProperties = loader->getCustomProperties();
    CCBMemberVariableAssigner* assigner = dynamic_cast<CCBMemberVariableAssigner*>(node);
    if (customProperties->count() == 0 || jsControlled || !assigner) {
        return;
    }
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(customProperties, element) {
        CCBValue* value = static_cast<CCBValue*>(element->getObject());
        bool assigned = assigner->onAssignCCBCustomProperty(node, element->getStrKey(), value);
        if (!assigned && mCCBMemberVariableAssigner) {
            mCCBMemberVariableAssigner->onAssignCCBCustomProperty(node, element->getStrKey(), value);
        }
    }
}

bool CCBReader::getBit() {
    if (!has(1)) {
        mFailed = true;
        return false;
    }
    bool bit = (mBytes[mCurrentByte] & (1 << mCurrentBit)) != 0;
    if (++mCurrentBit >= 8) {
        mCurrentBit = 0;
        ++mCurrentByte;
    }
    return bit;
}

int CCBReader::readInt(bool pSigned) {
    int numBits = 0;
    while (!getBit()) {
        if (mFailed || ++numBits >= 64) {
            mFailed = true;
            return 0;
        }
    }
    unsigned long long rest = 0;
    for (int a = numBits - 1; a >= 0; --a) {
        if (getBit()) {
            rest |= 1ULL << a;
        }
    }
    if (mCurrentBit) {
        mCurrentBit = 0;
        ++mCurrentByte;
    }
    if (mFailed) {
        return 0;
    }
    unsigned long long value = (1ULL << numBits) + rest;
    if (!pSigned) {
        return static_cast<int>(static_cast<unsigned int>(value - 1));
    }
    unsigned long long half = value / 2;
    return static_cast<int>(static_cast<unsigned int>((value % 2) ? half : 0 - half));
}

float CCBReader::readFloat() {
    unsigned char type = readByte();
    switch (type) {
        case 0:
            return 0.0f;
        case 1:
            return 1.0f;
        case 2:
            return -1.0f;
        case 3:
            return 0.5f;
        case 4:
            return static_cast<float>(readInt(true));
        default: {
            if (!has(4)) {
                mFailed = true;
                return 0.0f;
            }
            unsigned int bits = static_cast<unsigned int>(mBytes[mCurrentByte]) |
                                (static_cast<unsigned int>(mBytes[mCurrentByte + 1]) << 8) |
                                (static_cast<unsigned int>(mBytes[mCurrentByte + 2]) << 16) |
                                (static_cast<unsigned int>(mBytes[mCurrentByte + 3]) << 24);
            mCurrentByte += 4;
            float value;
            memcpy(&value, &bits, sizeof value);
            return value;
        }
    }
}

unsigned char CCBReader::readByte() {
    if (!has(1)) {
        mFailed = true;
        return 0;
    }
    return mBytes[mCurrentByte++];
}

bool CCBReader::readBool() { return readByte() != 0; }

std::string CCBReader::readUTF8() {
    unsigned int b0 = readByte();
    unsigned int b1 = readByte();
    unsigned int length = (b0 << 8) | b1;
    if (mFailed || !has(length)) {
        mFailed = true;
        return std::string();
    }
    const char* start = reinterpret_cast<const char*>(mBytes + mCurrentByte);
    mCurrentByte += static_cast<int>(length);
    return std::string(start, strnlen(start, length));
}

std::string CCBReader::readCachedString() {
    int index = readInt(false);
    if (mFailed || index < 0 || static_cast<unsigned int>(index) >= mStringCache.size()) {
        mFailed = true;
        return std::string();
    }
    return mStringCache[index];
}

void CCBReader::addOwnerOutletNode(CCNode* node) {
    if (node) {
        mOwnerOutletNodes->addObject(node);
    }
}

void CCBReader::addOwnerCallbackNode(CCNode* node) { mOwnerCallbackNodes->addObject(node); }

void CCBReader::addDocumentCallbackName(const std::string& name) { mActionManager->addDocumentCallbackName(name); }

void CCBReader::addDocumentCallbackNode(CCNode* node) { mActionManager->addDocumentCallbackNode(node); }

CCArray* CCBReader::getOwnerOutletNames() { return stringsToArray(mOwnerOutletNames); }

CCArray* CCBReader::getOwnerCallbackNames() { return stringsToArray(mOwnerCallbackNames); }

float CCBReader::getResolutionScale() { return 1.0f; }

std::string CCBReader::lastPathComponent(const char* pString) {
    std::string path = pString;
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CCBReader::deletePathExtension(const char* pString) {
    std::string path = pString;
    size_t dot = path.find_last_of('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

bool CCBReader::endsWith(const char* pString, const char* pEnding) {
    size_t length = strlen(pString);
    size_t ending = strlen(pEnding);
    return length >= ending && strcmp(pString + length - ending, pEnding) == 0;
}

}  // namespace extension
}  // namespace engine
