#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "CallbackTable.h"
#include "ListPageSupport.h"
#include "MemberTable.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

#include <vector>

class INotificationSubscription;

namespace engine {
class CCScene;
}

// What a page shares with every other page: it reads its layout with itself as the owner, binds the
// members of its table by name and class, resolves the call-backs of its table, and is not made when the layout cannot
// be read or leaves a required member of the table unbound (each such member is logged by name). An observer it names
// hears the notifications while the page is on the stage. A page is shown as the main layer of a
// scene of its own, or over another page, and closes by leaving its parent.
class BasePage : public engine::CCLayer,
                 public engine::extension::CCBMemberVariableAssigner,
                 public engine::extension::CCBSelectorResolver {
public:
    // The page made and initialised, autoreleased; null when init fails.
    template <class Page>
    static Page* create() {
        return ListPageSupport::create<Page>();
    }
    // A fresh page as the main layer of a scene of the name; null when the page cannot be made.
    template <class Page>
    static engine::CCScene* scene(const char* sceneName) {
        return wrapInScene(create<Page>(), sceneName);
    }
    static engine::CCScene* wrapInScene(engine::CCNode* page, const char* sceneName);

    // Reads the layout, binds and checks the table, adds the layout's root, then onLoaded.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual void close();
    // The Escape key of a desktop: the page's Back (the shown, enabled menu item of its layout bound
    // to backSelector(), or else to a close or back call-back) is activated as a tap activates it, so
    // the page leaves its own way. False when the page has none to press.
    virtual bool closeByKey();

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* target,
                                                                          const char* name) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* target, const char* name) override;

    engine::CCNode* getRootNode() const { return m_pRootNode; }

protected:
    // The owner names the page in log lines; the call-backs its layout names are the page's own:
    // `CallbackTable<MyPage>({{"onClickBack", &MyPage::onClickBack}})`.
    BasePage(const char* owner, const char* layout, std::vector<PageMember> members, CallbackRows callbacks = {});

    // The layout read with the page as owner; a page whose layout holds classes of its own reads it
    // with their loaders.
    virtual engine::CCNode* readLayout(const char* layout);
    // What the page does once its members are bound; false refuses the page.
    virtual bool onLoaded() { return true; }
    // The call-back name the page's Back is bound to in its layout; null when it has none.
    virtual const char* backSelector() const { return nullptr; }
    // The z-order of the layout's root among the page's children.
    virtual int rootZOrder() const { return 0; }
    // The subscription of a page that hears while on the stage: started as the page enters the stage
    // and stopped as it leaves; null: the page hears nothing, or starts and stops its own.
    virtual INotificationSubscription* stageSubscription() { return nullptr; }

private:
    const char* m_owner;
    const char* m_layout;
    MemberTable m_members;
    CallbackRows m_callbacks;
    engine::CCNode* m_pRootNode = nullptr;
};
