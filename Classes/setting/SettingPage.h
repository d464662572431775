#pragma once

#include "BasePage.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCScene;
}

// The settings screen: one row per row of the settings table, each with its title picture and the
// one button that switches music or sound effects or opens another screen.
class SettingPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const int kTableTag = 100;

    static engine::CCScene* scene();
    static SettingPage* create() { return BasePage::create<SettingPage>(); }
    ~SettingPage() override;

    void onEnter() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableView; }

private:
    friend class ListPageSupport;
    SettingPage();

    bool onLoaded() override;

    CCAsynImageLoader m_imageLoader;
    CCTableViewExt* m_pTableView = nullptr;
};
