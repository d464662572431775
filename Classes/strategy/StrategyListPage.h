#pragma once

#include "BasePage.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationIds.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

struct StrategyCfg;
class CCTableViewExt;
namespace engine {
class CCScene;
}

// A page of the strategy guide: the rows of one group of the strategy table, one picture (and on
// the index page a text) a row; a touched row leads where its destination code says.
class StrategyListPage : public BasePage, public CCTableViewExtDelegate, public engine::extension::CCTableViewDelegate {
public:
    static constexpr int kTableTag = 100;
    static constexpr int kTitleTag = 101;

    ~StrategyListPage() override;

    void onEnter() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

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
    explicit StrategyListPage(const Look& look);

private:
    // The layout's table at its tag takes the rows; false refuses a layout without one.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void onClickBackBtn(engine::CCObject* sender);

    Look m_look;
    CCTableViewExt* m_pTableView = nullptr;
    CCAsynImageLoader m_imageLoader;
};
