#include "ArenaAwardRuleItemCell.h"

#include "AreanAwardConfigTable.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCHtmlTTF.h"

using namespace engine;

ArenaAwardRuleItemCell::ArenaAwardRuleItemCell()
    : LayoutOwner("ArenaAwardRuleItemCell", {{"m_pSign", &m_pSign}, {"m_pContent", &m_pContent}}) {}

void ArenaAwardRuleItemCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const qorv::ArenaAwardCfg* row = qorv::AreanAwardConfigTable::getInstance()->getArenaAwardCfgAt(int(index));
    if (!row) return;
    if (m_pImageLoader) m_pImageLoader->loadImage(row->icon_path, m_pSign, true, nullptr, nullptr);
    m_pContent->setString(row->comment.c_str());
}
