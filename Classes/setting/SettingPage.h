#pragma once

#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCScene;
}

// The settings screen: one row per row of the settings table, each with its title picture and the
// one button that switches music or sound effects or opens another screen.
class SettingPage : public engine::CCLayer, public CCTableViewExtDelegate {
public:
    static const int kTableTag = 100;

    static engine::CCScene* scene();
    static SettingPage* create();
    ~SettingPage() override;

    bool init() override;
    void onEnter() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableView; }

private:
    SettingPage() = default;

    CCAsynImageLoader m_imageLoader;
    CCTableViewExt* m_pTableView = nullptr;
};
