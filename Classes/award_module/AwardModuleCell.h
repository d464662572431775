#pragma once

#include <string>

#include "tools/CCTableViewItem.h"

class AwardInfo;
class AwardModulePage;
class CCAsynImageLoader;

// One goal of the award module's list: its name, description, icon, progress and the claim
// button, shown while the reward is unclaimed and enabled once the goal is finished.
class AwardModuleCell : public CCTableViewItem {
public:
    static const int kIconTag = 1, kProgressTag = 2;

    static AwardModuleCell* createWithCCBI(const char* file);

    void setPage(AwardModulePage* page, CCAsynImageLoader* loader) {
        m_pPage = page;
        m_pImageLoader = loader;
    }
    void updateItem(CCTableViewExt* table, unsigned int index) override;
    void setAwardInfo(const AwardInfo* info);
    void onCellButtonClicked(engine::CCObject* sender);

    // "%u/%u" with the progress and the target (7 for the login-day goals); "%d/1" done or not
    // for a target of 100 or more.
    static std::string progressText(const AwardInfo& info);

private:
    AwardModuleCell() = default;

    CCAsynImageLoader* m_pImageLoader = nullptr;
    AwardModulePage* m_pPage = nullptr;
};
