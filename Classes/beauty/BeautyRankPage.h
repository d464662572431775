#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "ObserverProtocol.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExtDelegate.h"

namespace engine {
class CCScene;
}

// The ranking of players by their beauty collection. Entering asks the server for it; the list
// fills when the ranking arrives (1367).
class BeautyRankPage : public CCDialog,
                       public CCTableViewExtDelegate,
                       public ObserverProtocol,
                       public engine::extension::CCBMemberVariableAssigner {
public:
    // Null when the layout cannot be read or lacks its list.
    static BeautyRankPage* createWithCCBI(const char* file) { return LayoutFactory::create<BeautyRankPage>(file); }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }
    // The scene "beauty_rank_page": the same layout as the dialog, so that its list can fill.
    static BeautyRankPage* create();
    static engine::CCScene* scene();

    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;

    void initTableView();
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void onNotification(NotificationMsg* message) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    friend class LayoutFactory;
    BeautyRankPage();
    void onClickCloseBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    MemberTable m_members;
    CCAsynImageLoader m_imageLoader;
};
