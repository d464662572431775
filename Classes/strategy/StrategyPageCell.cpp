#include "StrategyPageCell.h"

#include <utility>

#include "StrategyConfigTable.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"

using namespace engine;

StrategyPageCell::StrategyPageCell(int group, bool withText, CCAsynImageLoader* loader)
    : StrategyPageCell("StrategyPageCell", {}, group, withText, loader) {}

StrategyPageCell::StrategyPageCell(const char* owner, std::vector<PageMember> members, int group, bool withText,
                                   CCAsynImageLoader* loader, const CallbackRows& callbacks)
    : LayoutOwner(owner, {}, withPicture(std::move(members)), {}, callbacks),
      m_pImageLoader(loader),
      m_nGroup(group),
      m_bWithText(withText) {}

bool StrategyPageCell::layoutComplete(const char* file) const {
    if (!m_bWithText || m_pLabelDesc) return members().allBound(file);
    CCLogError("StrategyPageCell: %s lacks m_pLabelDesc", file);
    return false;
}

// The text is asked for only on the index page's rows.
std::vector<PageMember> StrategyPageCell::withPicture(std::vector<PageMember> members) {
    members.insert(members.begin(),
                   {{"m_pSpriteTitle", &m_pSpriteTitle}, PageMember::optional("m_pLabelDesc", &m_pLabelDesc)});
    return members;
}

void StrategyPageCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const std::vector<StrategyCfg*> rows = StrategyConfigTable::getInstance()->getStrategyCfgsByGroup(m_nGroup);
    StrategyCfg* row = index < rows.size() ? rows[index] : nullptr;
    setUserData(row);
    if (!row) return;
    if (m_pLabelDesc) m_pLabelDesc->setString(row->comment.c_str());
    if (m_pImageLoader) m_pImageLoader->loadImage(row->icon_path, m_pSpriteTitle, true, nullptr, nullptr);
}
