#ifndef EXTENSIONS_CCBREADER_CCBMEMBERVARIABLEASSIGNER_H
#define EXTENSIONS_CCBREADER_CCBMEMBERVARIABLEASSIGNER_H

namespace engine {
class CCObject;
class CCNode;

namespace extension {
class CCBValue;

// Receives the named nodes and the custom properties of a document.
class CCBMemberVariableAssigner {
public:
    virtual ~CCBMemberVariableAssigner() {}
    // True when the node was bound.
    virtual bool onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) = 0;
    virtual bool onAssignCCBCustomProperty(CCObject*, const char*, CCBValue*) { return false; }
};

}  // namespace extension
}  // namespace engine

#endif
