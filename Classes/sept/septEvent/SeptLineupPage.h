#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCLabelTTF;
}

// The clan line-up tab: the attack and defence line-ups side by side, the number of attack slots
// against the most there can be and the totals of each line-up. It asks for the slots and their
// cards each time it is shown.
class SeptLineupPage : public engine::CCLayer,
                       public CCTableViewExtDelegate,
                       public engine::extension::CCBMemberVariableAssigner,
                       public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/sept_line_up_page.ccbi"; }
    static constexpr int kAttackTableTag = 100;
    static constexpr int kMostSlots = 18;

    static SeptLineupPage* create();
    ~SeptLineupPage() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onNotification(NotificationMsg* message) override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

    // The rows of each table: the attack slots and, below the most there can be, the lock row.
    static unsigned rowCount(size_t attackSlots);
    void refreshCount();
    void refreshTotals();

private:
    SeptLineupPage() = default;
    bool allBound() const;

    CCTableViewExt* m_pAttackTableView = nullptr;
    CCTableViewExt* m_pDefenceTableView = nullptr;
    engine::CCLabelTTF* m_pLabelCount = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    CCAsynImageLoader m_imageLoader;
};
