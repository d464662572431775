#include "ArenaAwardRuleItemCell.h"

#include "AreanAwardConfigTable.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBOwner.h"
#include "tools/CCHtmlTTF.h"

using namespace engine;

void ArenaAwardRuleItemCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const qorv::ArenaAwardCfg* row = qorv::AreanAwardConfigTable::getInstance()->getArenaAwardCfgAt(int(index));
    CCBOwner* owner = getCCBOwner();
    if (!row || !owner) return;
    CCSprite* sign = dynamic_cast<CCSprite*>(owner->getMemberVariable("m_pSign"));
    if (sign && m_pImageLoader) m_pImageLoader->loadImage(row->icon_path, sign, true, nullptr, nullptr);
    if (CCHtmlTTF* content = dynamic_cast<CCHtmlTTF*>(owner->getMemberVariable("m_pContent")))
        content->setString(row->comment.c_str());
}
