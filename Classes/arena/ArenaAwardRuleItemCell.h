#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
namespace engine {
class CCHtmlTTF;
class CCSprite;
}  // namespace engine

// One arena award tier of the rules dialog: its icon ("m_pSign") and its description
// ("m_pContent").
class ArenaAwardRuleItemCell : public LayoutOwner<ArenaAwardRuleItemCell, CCTableViewItem> {
public:
    ArenaAwardRuleItemCell();

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }

private:
    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCSprite* m_pSign = nullptr;
    engine::CCHtmlTTF* m_pContent = nullptr;
};
