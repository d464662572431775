#pragma once

#include "cocoa/CCObject.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBMemberAssignerHandler.h"

namespace engine {
class CCNode;
class CCSpriteFrame;
namespace extension {
class CCBAnimationManager;
class CCBSelectorResolver;
class CCNodeLoaderLibrary;
class CCNodeLoaderListener;
}  // namespace extension
}  // namespace engine

// What a dialog, page or list row keeps to read its scene file: a complete loader library, the
// animation manager of the last file read, and the nodes the file bound by member name.
class CCBOwner : public engine::CCObject, public CCBMemberAssignerHandler {
public:
    static CCBOwner* create();
    ~CCBOwner() override;

    virtual bool init();
    // Reads the file (".ccbi" added when missing) through the search paths; null when it cannot.
    virtual engine::CCNode* readNodeGraphFromFile(const char* file, engine::extension::CCNodeLoaderLibrary* library,
                                                  engine::CCObject* owner,
                                                  engine::extension::CCBMemberVariableAssigner* assigner,
                                                  engine::extension::CCBSelectorResolver* resolver,
                                                  engine::extension::CCNodeLoaderListener* listener);
    virtual engine::CCNode* readNodeGraphFromFile(const char* file, engine::CCObject* owner,
                                                  engine::extension::CCBMemberVariableAssigner* assigner,
                                                  engine::extension::CCBSelectorResolver* resolver,
                                                  engine::extension::CCNodeLoaderListener* listener);
    // A fresh library: the engine's default loaders, then the registered custom ones.
    virtual engine::extension::CCNodeLoaderLibrary* getNodeLoaderLibrary();
    virtual engine::extension::CCBAnimationManager* getAnimationManager();

    void setLabelString(const char* member, const char* text);
    void setSpriteFrame(const char* member, engine::CCSpriteFrame* frame);
    void setSpriteFrameByName(const char* member, const char* frameName);
    void setMenuItemTarget(const char* member, engine::CCObject* target, engine::SEL_MenuHandler selector);

private:
    CCBOwner();

    engine::extension::CCBAnimationManager* m_pAnimationManager;
};
