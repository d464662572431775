#include "HandbookCell.h"

#include "CallbackTable.h"
#include <string>

#include "CardConfigInfoDialog.h"
#include "CardInfoOpeners.h"
#include "CardListRows.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "HandBookDataManager.h"
#include "HandbookConfigTable.h"
#include "ScrollCardInfoDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

namespace {

const int kMaskOpacity = 220;
const int kLastForm = 4;

bool knightSubtype(int subtype) { return subtype == 1 || subtype == 2 || subtype == 3 || subtype == 10; }

int formValue(const HandbookCfg& entry, int form) {
    switch (form) {
        case 1:
            return entry.value_2;
        case 2:
            return entry.value_3;
        case 3:
            return entry.value_4;
        case 4:
            return entry.value_5;
        default:
            return 0;
    }
}

}  // namespace

static_assert(HandbookCell::kEntries == 4, "the table binds four entries");

HandbookCell::HandbookCell(CCAsynImageLoader* loader)
    : LayoutOwner("HandbookCell",
                  {{"m_pBtnHead_0", &m_pBtnHead[0]},
                   {"m_pLabelName_0", &m_pLabelName[0]},
                   {"m_pMask_0", &m_pMasks[0]},
                   {"m_pBtnHead_1", &m_pBtnHead[1]},
                   {"m_pLabelName_1", &m_pLabelName[1]},
                   {"m_pMask_1", &m_pMasks[1]},
                   {"m_pBtnHead_2", &m_pBtnHead[2]},
                   {"m_pLabelName_2", &m_pLabelName[2]},
                   {"m_pMask_2", &m_pMasks[2]},
                   {"m_pBtnHead_3", &m_pBtnHead[3]},
                   {"m_pLabelName_3", &m_pLabelName[3]},
                   {"m_pMask_3", &m_pMasks[3]}},
                  {{"onClickAvatarCell1", &HandbookCell::onClickAvatarCell},
                   {"onClickAvatarCell2", &HandbookCell::onClickAvatarCell},
                   {"onClickAvatarCell3", &HandbookCell::onClickAvatarCell},
                   {"onClickAvatarCell4", &HandbookCell::onClickAvatarCell}}),
      m_pImageLoader(loader) {}

const CardCfg* HandbookCell::findHandbookCardCfg(int id, int subtype) {
    if (id <= 0) return nullptr;
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const unsigned row = static_cast<unsigned>(id);
    if (knightSubtype(subtype)) return tables->getHeroCfg(row);
    if (subtype == 8) return tables->getSkillCfg(row);
    if (subtype == 9) return tables->getEquipBuffCfg(row);
    return tables->getEquipmentCfg(row);
}

void HandbookCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    m_nRow = index;
    const std::vector<HandbookCfg*> entries =
        HandBookDataManager::getInstance()->getShownRows(static_cast<int>(index) * kEntries, kEntries);
    for (int i = 0; i < kEntries; ++i) {
        const HandbookCfg* entry = i < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(i)] : nullptr;
        const CardCfg* cfg = entry ? findHandbookCardCfg(entry->value_1, entry->subtype) : nullptr;
        showEntry(i, cfg, entry && HandBookDataManager::getInstance()->isCollected(entry->id));
    }
    m_nFormCounter = 0;
}

void HandbookCell::showEntry(int i, const CardCfg* cfg, bool collected) {
    m_pBtnHead[i]->setVisible(cfg != nullptr);
    m_pLabelName[i]->setVisible(cfg != nullptr);
    m_pMasks[i]->setVisible(cfg && !collected);
    if (!cfg) return;
    showAvatar(*cfg, m_pBtnHead[i]);
    m_pLabelName[i]->setString(cfg->name.c_str());
    m_pBtnHead[i]->setUserData(const_cast<CardCfg*>(cfg));
    m_pMasks[i]->setOpacity(kMaskOpacity);
}

void HandbookCell::showAvatar(const CardCfg& cfg, CCMenuItem* head) {
    CardListRows::showAvatar(head, cfg, m_pImageLoader, kIconTag, kFrameTag, -1);
}

void HandbookCell::onClickAvatarCell(CCObject* sender) {
    CCNode* head = dynamic_cast<CCNode*>(sender);
    const CardCfg* cfg = head ? static_cast<const CardCfg*>(head->getUserData()) : nullptr;
    if (!cfg) return;
    showCardCfgInfoDialog(cfg, this, cardcfg_selector(HandbookCell::onAvatarTouched));
    m_nFormCounter = 0;
}

void HandbookCell::onAvatarTouched(CCObject* dialog, const CardCfg* cfg) {
    if (!cfg) return;
    const int shown = m_nFormCounter++;
    ScrollCardInfoDialog* scrolling = cfg->card_type <= 3 ? dynamic_cast<ScrollCardInfoDialog*>(dialog) : nullptr;
    CardConfigInfoDialog* plain = cfg->card_type > 3 ? dynamic_cast<CardConfigInfoDialog*>(dialog) : nullptr;
    if (!scrolling && !plain) return;
    auto close = [&] {
        if (scrolling)
            scrolling->close();
        else
            plain->close();
    };
    if (shown >= kLastForm) {
        close();
        return;
    }
    const HandbookCfg* entry = HandbookConfigTable::getInstance()->findHandbookCfgByValue(cfg->id, cfg->card_type);
    const CardCfg* next = entry ? findHandbookCardCfg(formValue(*entry, m_nFormCounter), entry->subtype) : nullptr;
    if (!next) {
        close();
        return;
    }
    if (scrolling)
        scrolling->setCardCfg(next);
    else
        plain->setCardCfg(next);
}
