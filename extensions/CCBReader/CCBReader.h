#ifndef EXTENSIONS_CCBREADER_CCBREADER_H
#define EXTENSIONS_CCBREADER_CCBREADER_H

#include <set>
#include <string>
#include <vector>

#include "CCBReader/CCBNodeTable.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCGeometry.h"

namespace engine {
class CCNode;

namespace extension {

class CCData;
class CCBAnimationManager;
class CCBMemberVariableAssigner;
class CCBMemberBindingObserver;
class CCBSelectorResolver;
class CCNodeLoader;
class CCNodeLoaderLibrary;
class CCNodeLoaderListener;

// The managers of one top-level read, by document root node.
typedef CCBNodeTable<CCBAnimationManager> CCBAnimationManagers;

enum {
    kCCBVersion = 5,
};

// Member assignment and selector target types.
enum {
    kCCBTargetTypeNone = 0,
    kCCBTargetTypeDocumentRoot = 1,
    kCCBTargetTypeOwner = 2,
};

// Reads one scene document (.ccbi) into a tree of nodes. Every read is bounds-checked:
// a document that runs past its data, names a missing string or a class without a loader
// gives no node.
class CCBReader : public CCObject {
public:
    CCBReader(CCNodeLoaderLibrary* pCCNodeLoaderLibrary,
              CCBMemberVariableAssigner* pCCBMemberVariableAssigner = nullptr,
              CCBSelectorResolver* pCCBSelectorResolver = nullptr,
              CCNodeLoaderListener* pCCNodeLoaderListener = nullptr);
    explicit CCBReader(CCBReader* pCCBReader);
    ~CCBReader() override;
    CCBReader(const CCBReader&) = delete;
    CCBReader& operator=(const CCBReader&) = delete;

    bool init();

    CCNode* readNodeGraphFromFile(const char* pCCBFileName, CCObject* pOwner = nullptr);
    CCNode* readNodeGraphFromFile(const char* pCCBFileName, CCObject* pOwner, const CCSize& parentSize);
    CCNode* readNodeGraphFromData(CCData* pData, CCObject* pOwner, const CCSize& parentSize);
    CCNode* readFileWithCleanUp(bool bCleanUp, CCBAnimationManagers* am);

    // Reads a nested document in place of a placeholder whose parent is given.
    CCNode* readNestedDocument(const char* pCCBFileName, CCNode* pParent);

    // One observer for the whole process, or null (test hook).
    static void setMemberBindingObserver(CCBMemberBindingObserver* observer);
    // Tells the observer, when there is one, of a control given a call-back by name.
    static void reportSelector(CCNode* node, const std::string& selectorName, bool resolved);

    CCBAnimationManager* getAnimationManager() { return mActionManager; }
    void setAnimationManager(CCBAnimationManager* pAnimationManager);
    CCBAnimationManagers* getAnimationManagers() { return mActionManagers; }

    CCObject* getOwner() { return mOwner; }
    CCBMemberVariableAssigner* getCCBMemberVariableAssigner() { return mCCBMemberVariableAssigner; }
    CCBSelectorResolver* getCCBSelectorResolver() { return mCCBSelectorResolver; }
    const std::string& getCCBRootPath() const { return mCCBRootPath; }
    std::set<std::string>* getLoadedSpriteSheet() { return &mLoadedSpriteSheets; }
    std::set<std::string>* getAnimatedProperties() { return mAnimatedProps; }
    bool isDocumentControlled() const { return jsControlled; }

    int readInt(bool pSigned);
    float readFloat();
    unsigned char readByte();
    bool readBool();
    std::string readUTF8();
    std::string readCachedString();
    // True once a read ran past the data or named a missing string.
    bool hasFailed() const { return mFailed; }
    // Gives the document up: every later read yields nothing.
    void fail() { mFailed = true; }

    void addOwnerOutletName(const std::string& name) { mOwnerOutletNames.push_back(name); }
    void addOwnerOutletNode(CCNode* node);
    void addOwnerCallbackName(const std::string& name) { mOwnerCallbackNames.push_back(name); }
    void addOwnerCallbackNode(CCNode* node);
    void addDocumentCallbackName(const std::string& name);
    void addDocumentCallbackNode(CCNode* node);
    CCArray* getOwnerOutletNames();
    CCArray* getOwnerOutletNodes() { return mOwnerOutletNodes; }
    CCArray* getOwnerCallbackNames();
    CCArray* getOwnerCallbackNodes() { return mOwnerCallbackNodes; }
    CCArray* getNodesWithAnimationManagers() { return mNodesWithAnimationManagers; }
    CCArray* getAnimationManagersForNodes() { return mAnimationManagersForNodes; }

    static float getResolutionScale();
    static std::string lastPathComponent(const char* pString);
    static std::string deletePathExtension(const char* pString);
    static bool endsWith(const char* pString, const char* pEnding);

private:
    // The bytes of a named file, the root path before it; NULL when it cannot be read.
    CCData* dataOfFile(const std::string& path);
    void bindData(CCData* pData, CCObject* pOwner);
    bool readHeader();
    bool readStringCache();
    bool readSequences();
    bool readCallbackKeyframesForSeq(class CCBSequence* seq);
    bool readSoundKeyframesForSeq(class CCBSequence* seq);
    // One node record and its children, within the nesting bound.
    CCNode* readNodeGraph(CCNode* pParent);
    CCNode* readNodeRecord(CCNode* pParent);
    class CCBKeyframe* readKeyframe(int type);
    bool readAnimatedProperties(CCNode* node);
    void bindMember(CCNode* node, int memberVarAssignmentType, const std::string& memberVarAssignmentName);
    void assignCustomProperties(CCNode* node, CCNodeLoader* loader);
    void mergeOwnerBindings(CCBReader* child);
    bool getBit();
    bool has(unsigned long count) const;

    CCData* mData;
    unsigned char* mBytes;
    int mCurrentByte;
    int mCurrentBit;
    std::vector<std::string> mStringCache;
    std::set<std::string> mLoadedSpriteSheets;
    CCObject* mOwner;
    CCBAnimationManager* mActionManager;
    CCBAnimationManagers* mActionManagers;
    std::set<std::string>* mAnimatedProps;
    CCNodeLoaderLibrary* mCCNodeLoaderLibrary;
    CCNodeLoaderListener* mCCNodeLoaderListener;
    CCBMemberVariableAssigner* mCCBMemberVariableAssigner;
    CCBSelectorResolver* mCCBSelectorResolver;
    std::vector<std::string> mOwnerOutletNames;
    CCArray* mOwnerOutletNodes;
    CCArray* mNodesWithAnimationManagers;
    CCArray* mAnimationManagersForNodes;
    std::vector<std::string> mOwnerCallbackNames;
    CCArray* mOwnerCallbackNodes;
    std::string mCCBRootPath;
    bool jsControlled;
    bool mFailed;
    // Node records open now, with those of the documents that embed this one.
    int mDepth;
};

}  // namespace extension
}  // namespace engine

#endif
