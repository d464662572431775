#pragma once

#include "CCBReader/CCBSelectorResolver.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

class CCBOwner;

namespace engine {
class CCLayerColor;
class CCMenuItem;
namespace extension {
class CCNodeLoaderLibrary;
}
}  // namespace engine

// A modal pop-up loaded from a scene file: a full-window layer over a translucent black mask that
// takes every touch its own controls leave, shown on the running scene at the screen-fit scale,
// optionally popping up with a short animation, and closed by a button bound to "onClose".
class CCDialog : public engine::CCLayer, public engine::extension::CCBSelectorResolver {
public:
    static CCDialog* createWithCCBI(const char* file);
    CCDialog();
    ~CCDialog() override;

    void onEnter() override;
    void onExit() override;
    // Every touch that reaches the dialog stops here.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    virtual bool initWithCCBI(const char* file);
    virtual void load(const char* file);
    // Called before the file is read, to add the dialog's own loaders.
    virtual void registerLoaders(engine::extension::CCNodeLoaderLibrary* library);
    // Called once the file is read and its root added.
    virtual void onLoaded();
    virtual void close();
    // The Escape key of a desktop: the dialog's close or back button (a visible, enabled menu item
    // bound to one of the close selectors of the dialog's layouts, or a close or back member its
    // page gave a target), else its cancel button, is activated as a tap activates it, so the
    // dialog closes its own way. False when the dialog has no such button.
    bool closeByKey();
    // The member name of the dialog's Cancel button, which the Escape key presses when the dialog
    // has no close or back button.
    virtual const char* cancelMember() const { return "m_pCancelBtn"; }
    // The call-back name of a button that only dismisses the dialog (an award's OK), which the
    // Escape key presses when the dialog has no close or back button; null when it has none.
    virtual const char* dismissSelector() const { return nullptr; }
    // The shown, enabled menu item under the node, the node included, that calls the target's
    // selector when activated; null when there is none.
    // The call-back names a close or back button of a layout is bound to, the first the Escape key
    // presses; null-ended.
    static const char* const* closeSelectors();
    static engine::CCMenuItem* shownItemCalling(engine::CCNode* node, engine::CCObject* target,
                                                engine::SEL_MenuHandler selector);
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* target,
                                                                          const char* name) override;
    virtual void clear();
    virtual engine::CCFiniteTimeAction* genOpenDialogAction();
    // Adds the dialog to the running scene; false when there is none.
    virtual bool show();
    virtual CCBOwner* getCCBOwner();

    void setOpenActionEnabled(bool enabled);
    void setMaskOpacity(unsigned char opacity);
    engine::CCNode* getRootNode() { return m_pRootNode; }

private:
    void onCloseClicked(engine::CCObject* sender);
    engine::CCMenuItem* closeButtonBySelector();
    engine::CCMenuItem* closeButtonByMember();
    // The menu item the layout names so (the dialog's own bound member first, else the one the scene
    // file's owner keeps), when it is shown and enabled; null otherwise.
    engine::CCMenuItem* shownMember(const char* name);

    CCBOwner* m_pCCBOwner;
    bool m_bOpenActionEnabled;
    engine::CCNode* m_pRootNode;
    engine::CCLayerColor* m_pMask;
};
