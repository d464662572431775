#pragma once

#include "CCBReader/CCBSelectorResolver.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationIds.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

struct StrategyCfg;
class CCTableViewExt;
namespace engine {
class CCScene;
}

// A page of the strategy guide: the rows of one group of the strategy table, one picture (and on
// the index page a text) a row; a touched row leads where its destination code says.
class StrategyListPage : public engine::CCLayer,
                         public CCTableViewExtDelegate,
                         public engine::extension::CCTableViewDelegate,
                         public engine::extension::CCBSelectorResolver {
public:
    static constexpr int kTableTag = 100;
    static constexpr int kTitleTag = 101;

    ~StrategyListPage() override;

    bool init() override;
    void onEnter() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

    CCTableViewExt* getTableView() const { return m_pTableView; }
    int getGroup() const { return m_look.group; }
    // The notification a row's destination code posts; 0 for none.
    virtual int notificationOf(const StrategyCfg& row) const = 0;

protected:
    struct Look {
        const char* layout;
        const char* rowLayout;
        int group;
        bool withText;
        engine::CCSize cellSize;
        int titlePicture;  // "mainresource/strategy/title/%d.png"; 0 for none
        int backNotification = kOpenStrategyPage;
    };
    CCAsynImageLoader* imageLoader() { return &m_imageLoader; }
    const Look& look() const { return m_look; }
    explicit StrategyListPage(const Look& look) : m_look(look) {}

private:
    void onClickBackBtn(engine::CCObject* sender);

    Look m_look;
    engine::CCNode* m_pRootNode = nullptr;
    CCTableViewExt* m_pTableView = nullptr;
    CCAsynImageLoader m_imageLoader;
};
