#pragma once

#include <string>

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class AwardInfo;
class IAwardList;
class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One goal of the award module's list: its name, description, icon, progress and the claim
// button, shown while the reward is unclaimed and enabled once the goal is finished.
class AwardModuleCell : public LayoutOwner<AwardModuleCell, CCTableViewItem> {
public:
    AwardModuleCell();
    static const int kIconTag = 1, kProgressTag = 2;

    void setPage(IAwardList* page, CCAsynImageLoader* loader) {
        m_pPage = page;
        m_pImageLoader = loader;
    }
    void updateItem(CCTableViewExt* table, unsigned int index) override;
    void setAwardInfo(const AwardInfo* info);
    void onCellButtonClicked(engine::CCObject* sender);

    // "%u/%u" with the progress and the target (7 for the login-day goals); "%d/1" done or not
    // for a target of 100 or more.
    static std::string progressText(const AwardInfo& info);

    engine::CCMenuItem* getCellButton() const { return m_pCellButton; }

private:
    // The layout may leave any of them out; what it has is filled.
    engine::CCLabelTTF* m_pName = nullptr;
    engine::CCLabelTTF* m_pDesc = nullptr;
    engine::CCSprite* m_pAvatarFrame = nullptr;
    engine::CCNode* m_pProgressNode = nullptr;
    engine::CCMenuItem* m_pCellButton = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    IAwardList* m_pPage = nullptr;
};
