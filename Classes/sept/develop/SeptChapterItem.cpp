#include "SeptChapterItem.h"

#include "CallbackTable.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "SeptAvatar.h"
#include "SeptChapterConfig.h"
#include "SeptChapterInfo.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SeptTaskConfig.h"
#include "SeptTaskDataManager.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;

namespace {

const unsigned kFinishedText = 41007;
const unsigned kClanLevelText = 41006;
const unsigned kNoTasksText = 40039;

}  // namespace

SeptChapterItem::SeptChapterItem()
    : LayoutOwner("SeptChapterItem",
                  {{"m_pLabelTitle", &m_pLabelTitle},
                   {"m_pLabelDesc", &m_pLabelDesc},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pSpriteFinish", &m_pSpriteFinish},
                   {"m_pEnterBtn", &m_pEnterBtn},
                   {"m_pAvatarHead", &m_pAvatarHead}},
                  {{"onClickEnterBtn", &SeptChapterItem::onClickEnterBtn}}) {}

void SeptChapterItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    setChapter(SeptTaskDataManager::getInstance()->getChapterAt(index));
}

void SeptChapterItem::setChapter(const SeptChapterInfo* chapter) {
    const SeptChapterCfg* cfg = chapter ? chapter->getChapterCfg() : nullptr;
    if (!cfg) return;
    m_nChapterId = cfg->id;
    m_pLabelTitle->setString(cfg->name.c_str());
    m_pLabelLevel->setString(std::to_string(cfg->clear_lv).c_str());
    m_pLabelDesc->setString(cfg->desc.c_str());
    m_pSpriteFinish->setVisible(SeptTaskDataManager::getInstance()->isChapterCompleted(cfg->id));
    showSeptHeroAvatar(m_pAvatarHead, m_pImageLoader,
                       int(SeptTaskConfig::getInstance()->getChapterBossKnightId(cfg->id)));
}

unsigned SeptChapterItem::enterRefusal(bool finished, int clanLevel, int clearLevel, bool hasTasks) {
    if (finished) return kFinishedText;
    if (clanLevel < clearLevel) return kClanLevelText;
    if (!hasTasks) return kNoTasksText;
    return 0;
}

void SeptChapterItem::onClickEnterBtn(CCObject*) {
    const SeptChapterCfg* cfg = SeptChapterConfig::getInstance()->getSeptChapterCfg(m_nChapterId);
    if (!cfg) return;
    SeptTaskDataManager* tasks = SeptTaskDataManager::getInstance();
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    const unsigned refusal = enterRefusal(m_pSpriteFinish->isVisible(), sept ? sept->getLevel() : 0, cfg->clear_lv,
                                          tasks->isChapterOpened(cfg->id));
    QorvLanguage* words = QorvLanguage::getInstance();
    if (refusal == kClanLevelText) {
        showMessageTips(words->getTextWithNumbers(refusal, 1, {cfg->clear_lv}).c_str());
        return;
    }
    if (refusal != 0) {
        showMessageTips(words->getText(refusal).c_str());
        return;
    }
    tasks->selectOpenTaskOfChapter(cfg->id);
    Notification::post<kOpenSeptTaskPage>(nullptr, CCInteger::create(1));
}
