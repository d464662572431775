#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "ObserverProtocol.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExtDelegate.h"

#include <cstdint>

class BossBattleSort;
class CCTableViewExt;
namespace engine {
class CCLabelTTF;
}

// The final damage ranking of the last clan boss battle: the player's kills and damage above, the
// player's own line, the killer's, the top group's and every other ranked member's below. It asks
// for the ranking each time it enters. The world boss's ranking is the same dialog over its store.
class SeptDamageRankDialog : public CCDialog,
                             public CCTableViewExtDelegate,
                             public ObserverProtocol,
                             public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/sept_damage_rank_dialog.ccbi"; }

    // Null when the layout cannot be read or lacks one of its members.
    static SeptDamageRankDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<SeptDamageRankDialog>(file);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    void onNotification(NotificationMsg* message) override;

    bool setupTable();
    void refresh();

protected:
    friend class LayoutFactory;
    SeptDamageRankDialog();

    // What the boss's store and server give.
    virtual void requestRanking();
    virtual int rankingNotification() const;
    virtual unsigned rankingCount() const;
    virtual const BossBattleSort* findOwnEntry(uint32_t roleId) const;
    virtual void showDescriptions();

    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCLabelTTF* m_pLabelDesc1 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc2 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc3 = nullptr;
    MemberTable m_members;
    CCAsynImageLoader m_imageLoader;

private:
    void onClickCloseBtn(engine::CCObject* sender);
};
