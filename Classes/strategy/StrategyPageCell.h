#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

#include <vector>

class CCAsynImageLoader;
struct StrategyCfg;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// A row of a strategy guide page: the topic's picture and, on the index page, its text. The row's
// user data is its strategy row.
class StrategyPageCell : public LayoutOwner<StrategyPageCell, CCTableViewItem> {
public:
    StrategyPageCell(int group, bool withText, CCAsynImageLoader* loader);
    // False when the row lacks a member (the text where one is asked for).
    bool layoutComplete(const char* file) const;

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    const StrategyCfg* getStrategyCfg() { return static_cast<const StrategyCfg*>(getUserData()); }
    engine::CCLabelTTF* getDescLabel() const { return m_pLabelDesc; }

protected:
    // The owner names the row in log lines; its own members join the row's.
    StrategyPageCell(const char* owner, std::vector<PageMember> members, int group, bool withText,
                     CCAsynImageLoader* loader, const CallbackRows& callbacks = {});
    int getGroup() const { return m_nGroup; }

private:
    std::vector<PageMember> withPicture(std::vector<PageMember> members);

    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    int m_nGroup = 0;
    bool m_bWithText = false;
};
