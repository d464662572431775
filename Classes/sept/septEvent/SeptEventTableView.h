#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;

// The event tab of the clan events page: the clan's events ten at a time, newest first, with a last
// row that fetches the next ten. The first page is asked for when the tab is made.
class SeptEventTableView : public engine::CCLayer,
                           public ObserverProtocol,
                           public engine::extension::CCBMemberVariableAssigner,
                           public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_event_table_view.ccbi"; }

    static SeptEventTableView* create();
    ~SeptEventTableView() override;

    bool init() override;
    void onNotification(NotificationMsg* message) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    SeptEventTableView();
    void reloadEvents();

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;
};
