#ifndef CLASSES_APP_STARTSCENE_H
#define CLASSES_APP_STARTSCENE_H

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "layers_scenes_transitions_nodes/CCScene.h"

namespace engine {
class CCLabelBMFont;
class CCLabelTTF;
class CCMenuItemImage;
class CCSprite;
}  // namespace engine

// The first scene the client shows: a backdrop with the bundle's start page ("demo_start" under
// ui_ccb/), whose texts come from the enciphered language table. Tapping the start item
// (m_pStartItem) changes the status label (m_pStatusLabel) from text 2 to text 3.
class StartScene : public engine::CCScene,
                   public engine::extension::CCBMemberVariableAssigner,
                   public engine::extension::CCBSelectorResolver {
public:
    static StartScene* scene();
    ~StartScene() override;

    bool init() override;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* target,
                                                                          const char* name) override;

    void onClickStart(engine::CCObject* sender);

    // The page's bound nodes; null until the page is loaded.
    engine::CCSprite* getEmblem() const { return m_pEmblem; }
    engine::CCLabelBMFont* getTitleLabel() const { return m_pTitleLabel; }
    engine::CCLabelTTF* getWelcomeLabel() const { return m_pWelcomeLabel; }
    engine::CCLabelTTF* getStatusLabel() const { return m_pStatusLabel; }
    engine::CCMenuItemImage* getStartItem() const { return m_pStartItem; }

private:
    engine::CCNode* loadPage();
    bool allMembersBound() const;

    engine::CCSprite* m_pEmblem = nullptr;
    engine::CCLabelBMFont* m_pTitleLabel = nullptr;
    engine::CCLabelTTF* m_pWelcomeLabel = nullptr;
    engine::CCLabelTTF* m_pStatusLabel = nullptr;
    engine::CCMenuItemImage* m_pStartItem = nullptr;
};

#endif
