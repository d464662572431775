#ifndef EXTENSIONS_CCBREADER_CCBSELECTORRESOLVER_H
#define EXTENSIONS_CCBREADER_CCBSELECTORRESOLVER_H

#include "actions/CCCallFunc.h"
#include "cocoa/CCObject.h"
#include "GUI/CCControlExtension/CCInvocation.h"
#include "menu_nodes/CCMenuItem.h"

namespace engine {
namespace extension {

// Maps the handler names of a document to member operations of a target.
class CCBSelectorResolver {
public:
    virtual ~CCBSelectorResolver() {}
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName) = 0;
    virtual SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject*, const char*) { return nullptr; }
    virtual SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName) = 0;
};

// A resolved menu handler and its target.
struct BlockData {
    SEL_MenuHandler mSELMenuHandler;
    CCObject* mTarget;
};

// A resolved control handler, its target and its control events.
struct BlockCCControlData {
    SEL_CCControlHandler mSELCCControlHandler;
    CCObject* mTarget;
    int mControlEvents;
};

}  // namespace extension
}  // namespace engine

#endif
