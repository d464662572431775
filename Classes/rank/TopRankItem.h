#pragma once

#include <string>
#include <vector>

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// A row of the general ranking: name, level, the rank label the layout gives, the ranked
// player's avatar and the rank badge. Each kind of ranking fills it from its own store.
class TopRankItem : public LayoutOwner<TopRankItem, CCTableViewItem> {
public:
    // Keeps the row's index and fills the row from its entry.
    void updateItem(CCTableViewExt* table, unsigned int index) override;
    // Takes the entry at the row's index; an index its store no longer holds leaves the row as it is.
    virtual void refresh() {}

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    // The ranked player's hero in the avatar frame; a hero without a row shows hero 99.
    void setHeadIcon(int heroId);
    unsigned getIndex() const { return m_index; }

protected:
    // The owner names the row's class in log lines; its members are bound after the five every
    // ranking shows.
    TopRankItem(const char* owner, Members members);

    // Name, "LV <level>", avatar and badge.
    void showEntry(const std::string& name, int level, int heroId, int rank);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelRank = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCSprite* m_pAvatarHead = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;

private:
    unsigned m_index = 0;
};
