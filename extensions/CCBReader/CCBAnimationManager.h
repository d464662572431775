#ifndef EXTENSIONS_CCBREADER_CCBANIMATIONMANAGER_H
#define EXTENSIONS_CCBREADER_CCBANIMATIONMANAGER_H

#include <string>
#include <vector>

#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "CCBReader/CCBNodeTable.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCGeometry.h"

namespace engine {
class CCNode;
class CCActionInterval;

namespace extension {

class CCBKeyframe;
class CCBSequence;
class CCBSequenceProperty;

// The sequences of one document and their playback on the document's nodes.
class CCBAnimationManager : public CCObject {
public:
    CCBAnimationManager();
    ~CCBAnimationManager() override;
    CCBAnimationManager(const CCBAnimationManager&) = delete;
    CCBAnimationManager& operator=(const CCBAnimationManager&) = delete;

    virtual bool init();

    CCArray* getSequences() { return mSequences; }
    int getAutoPlaySequenceId() const { return mAutoPlaySequenceId; }
    void setAutoPlaySequenceId(int id) { mAutoPlaySequenceId = id; }
    CCNode* getRootNode() { return mRootNode; }
    void setRootNode(CCNode* pRootNode) { mRootNode = pRootNode; }
    void setRootContainerSize(const CCSize& size) { mRootContainerSize = size; }
    const CCSize& getRootContainerSize() const { return mRootContainerSize; }
    // The content size of the node, or the root container size for no node.
    const CCSize& getContainerSize(CCNode* pNode);

    CCObject* getOwner() { return mOwner; }
    void setOwner(CCObject* pOwner) { mOwner = pOwner; }
    bool isControllerMode() const { return mControllerMode; }
    void setControllerMode(bool controllerMode) { mControllerMode = controllerMode; }

    CCBAnimationManagerDelegate* getDelegate() { return mDelegate; }
    void setDelegate(CCBAnimationManagerDelegate* pDelegate);

    // pSeq: sequence id to a dictionary of property name to track.
    void addNode(CCNode* pNode, CCDictionary* pSeq);
    void setBaseValue(CCObject* pValue, CCNode* pNode, const char* pPropName);
    CCObject* getBaseValue(CCNode* pNode, const char* pPropName);
    void moveAnimationsFromNode(CCNode* fromNode, CCNode* toNode);
    // A node that takes another's place in the document takes its place among the outlets and callers.
    void moveDocumentNode(CCNode* fromNode, CCNode* toNode);

    void addDocumentOutletName(const std::string& name);
    void addDocumentOutletNode(CCNode* node);
    void addDocumentCallbackName(const std::string& name);
    void addDocumentCallbackNode(CCNode* node);
    void setDocumentControllerName(const std::string& name) { mDocumentControllerName = name; }
    const std::string& getDocumentControllerName() const { return mDocumentControllerName; }
    CCArray* getDocumentOutletNames() { return mDocumentOutletNames; }
    const std::vector<CCNode*>& getDocumentOutletNodes() const { return mDocumentOutletNodes; }
    CCArray* getDocumentCallbackNames() { return mDocumentCallbackNames; }
    const std::vector<CCNode*>& getDocumentCallbackNodes() const { return mDocumentCallbackNodes; }
    CCArray* getKeyframeCallbacks() { return mKeyframeCallbacks; }

    int getSequenceId(const char* pSequenceName);
    CCBSequence* getSequence(int nSequenceId);
    CCBSequence* getRunningSequence() { return mRunningSequence; }
    void runAnimationsForSequenceNamed(const char* pName);
    void runAnimationsForSequenceIdTweenDuration(int nSeqId, float fTweenDuration);

    // Whether a value has the kind an animated property takes: a pair of values for position,
    // scale and skew, a value for rotations, opacity and visibility, a colour, a sprite frame.
    // Names the manager does not animate take any value.
    static bool isValueOfProperty(const char* pPropName, CCObject* pValue);

    // The actions of a sequence's channels; NULL when a channel makes none.
    CCObject* actionForCallbackChannel(CCBSequenceProperty* channel);
    CCObject* actionForSoundChannel(CCBSequenceProperty* channel);

private:
    void setFirstFrame(CCNode* pNode, CCBSequenceProperty* pSeqProp, float fTweenDuration);
    void runAction(CCNode* pNode, CCBSequenceProperty* pSeqProp, float fTweenDuration);
    CCActionInterval* getAction(CCBKeyframe* pKeyframe0, CCBKeyframe* pKeyframe1, const char* pPropName, CCNode* pNode);
    CCActionInterval* getEaseAction(CCActionInterval* pAction, int nEasingType, float fEasingOpt);
    void setAnimatedProperty(const char* pPropName, CCNode* pNode, CCObject* pValue, float fTweenDuration);
    int baseValueType(CCNode* pNode, const char* pPropName);
    void sequenceCompleted();

    CCArray* mSequences;
    CCBNodeTable<CCDictionary> mNodeSequences;
    CCBNodeTable<CCDictionary> mBaseValues;
    int mAutoPlaySequenceId;
    CCNode* mRootNode;
    CCSize mRootContainerSize;
    CCBAnimationManagerDelegate* mDelegate;
    CCBSequence* mRunningSequence;
    CCArray* mDocumentOutletNames;
    // The document's nodes, not retained: its root keeps this manager as its user object.
    std::vector<CCNode*> mDocumentOutletNodes;
    CCArray* mDocumentCallbackNames;
    std::vector<CCNode*> mDocumentCallbackNodes;
    CCArray* mKeyframeCallbacks;
    CCDictionary* mKeyframeCallFuncs;
    std::string mDocumentControllerName;
    bool mControllerMode;
    CCObject* mOwner;
};

}  // namespace extension
}  // namespace engine

#endif
