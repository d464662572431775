// The end of a task and of a chapter on the task page: the finish dialogs, which sum up the
// rewards and lead on to the next task, chapter or map, and the round banner that follows them.
#include "Notification.h"
#include "NotificationIds.h"
#include "TaskPage.h"

#include "BossTips.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "TaskBattleLinks.h"
#include "TaskModel.h"
#include "actions/CCDelayTime.h"
#include "actions/CCCallFunc.h"
#include "actions/CCMoveBy.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"
#include "tools/CCLabelAtlasExt.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

const unsigned kFinishComment = 11008, kKnightDrop = 11050, kEquipmentDrop = 11051, kItemDrop = 11052;
const int kRoundWordsTag = 2, kRoundNumbersTag = 1;
const char kRoundWords[] = "mainresource/battle/battle_round_words.png.mine";
const char kRoundNumbers[] = "mainresource/battle/battle_round_numbers.png.mine";
const unsigned kRoundFirstGlyph = '.', kRoundGlyphs = 12;
const int kRounds = 5;
const float kBannerShift = 400, kBannerMove = 0.3f, kBannerStay = 2.5f;

CCLabelTTF* finishLabel(CCDialog* dialog, const char* name) {
    return dynamic_cast<CCLabelTTF*>(dialog->getCCBOwner()->getMemberVariable(name));
}

void setFinishText(CCDialog* dialog, const char* name, const std::string& text) {
    if (CCLabelTTF* label = finishLabel(dialog, name)) label->setString(text.c_str());
}

void setFinishVisible(CCDialog* dialog, const char* name, bool visible) {
    if (CCNode* node = dynamic_cast<CCNode*>(dialog->getCCBOwner()->getMemberVariable(name))) node->setVisible(visible);
}

// A reward line and its tip, the tip right of the line.
void setRewardLine(CCDialog* dialog, const char* value, const char* tip,
                   const std::pair<std::string, std::string>& texts) {
    setFinishText(dialog, value, texts.first);
    setFinishText(dialog, tip, texts.second);
    CCLabelTTF* valueLabel = finishLabel(dialog, value);
    CCLabelTTF* tipLabel = finishLabel(dialog, tip);
    if (!valueLabel || !tipLabel) return;
    tipLabel->setPosition(
        CCPoint(valueLabel->getPositionX() + valueLabel->getContentSize().width, valueLabel->getPositionY()));
}

std::string awardName(uint32_t cardType, uint32_t cardId, uint32_t itemId) {
    TaskModel::AwardData* award =
        TaskModel::createAwardData(TaskModel::createAwardDictionary(cardType, cardId, itemId));
    return award ? award->name : "";
}

}  // namespace

std::string TaskPage::finishDropLine(uint32_t cardType, uint32_t cardId, uint32_t itemId) {
    if (!TaskModel::hasAwardObject(cardType, cardId, itemId)) return "";
    QorvLanguage* language = QorvLanguage::getInstance();
    if (itemId != 0 && TaskModel::hasAwardObject(0, 0, itemId))
        return language->getText(kItemDrop) + awardName(0, 0, itemId);
    return language->getText(cardType == 0 ? kKnightDrop : kEquipmentDrop) + awardName(cardType, cardId, 0);
}

std::pair<int, int> TaskPage::roundOf(const TaskCfg* row) {
    const int round = row ? row->child_id / 2 + 1 : 1;
    return {round, std::max(round, kRounds)};
}

void TaskPage::showTaskFinishDialog() {
    if (!openFinishDialog(taskFinishLayout(), false)) return;
    Notification::post<kTaskFinishShown>();
}

void TaskPage::showChapterFinishDialog() { openFinishDialog(chapterFinishLayout(), true); }

bool TaskPage::openFinishDialog(const char* layout, bool chapter) {
    closeFinishDialog();
    CCDialog* dialog = CCDialog::createWithCCBI(layout);
    if (!dialog || !dialog->getRootNode()) return false;
    m_pFinishDialog = dialog;
    m_pFinishDialog->retain();
    fillFinishDialog(chapter);
    CCBOwner* owner = dialog->getCCBOwner();
    if (chapter)
        owner->setMenuItemTarget("nextchapter", this, menu_selector(TaskPage::onNextChapter));
    else
        owner->setMenuItemTarget("nexttask", this, menu_selector(TaskPage::onNextTask));
    owner->setMenuItemTarget("lineup", this, menu_selector(TaskPage::onFinishLineup));
    dialog->show();
    return true;
}

void TaskPage::fillFinishDialog(bool chapter) {
    const TaskCfg* shown = m_nShownTaskId ? ConfigDataManager::getInstance()->getTaskCfg(m_nShownTaskId) : nullptr;
    const std::string name = shown ? shown->name : "";
    setFinishText(m_pFinishDialog, "comment",
                  QorvLanguage::getInstance()->getTextWithStrings(kFinishComment, {name.c_str()}));
    TaskExecuteResultInfo result;
    if (const TaskExecuteResultInfo* last = TaskModel::getInstance()->getExecuteResult()) result = *last;
    setRewardLine(m_pFinishDialog, "exp", "exp_desc",
                  TaskModel::getBonusValueText(int(result.exp), int(result.additional_exp), int(result.equip_exp)));
    setRewardLine(
        m_pFinishDialog, "money", "money_desc",
        TaskModel::getMoneyBonusValueText(int(result.money), int(result.additional_money), int(result.equip_money)));
    const TaskBattleLinks::Drop drop = TaskBattleLinks::lastBattleDrop();
    const std::string dropLine = finishDropLine(drop.cardType, drop.cardId, drop.itemId);
    const bool bossTips = chapter && m_pBossTips->isVisible();
    setFinishVisible(m_pFinishDialog, "chapter_award1", bossTips);
    setFinishVisible(m_pFinishDialog, "chapter_award", bossTips);
    setFinishVisible(m_pFinishDialog, "drop_award", !bossTips);
    if (bossTips)
        setFinishText(m_pFinishDialog, "chapter_award", dropLine.empty() ? m_pBossTips->getRewardText() : dropLine);
    else
        setFinishText(m_pFinishDialog, "drop_award", dropLine);
}

void TaskPage::closeFinishDialog() {
    if (!m_pFinishDialog) return;
    m_pFinishDialog->close();
    CC_SAFE_RELEASE_NULL(m_pFinishDialog);
}

void TaskPage::onNextTask(CCObject*) {
    Notification::post<kNextTask>();
    closeFinishDialog();
    Notification::post<kGuideProgress>();
    showRoundBanner();
}

void TaskPage::onNextChapter(CCObject*) {
    if (TaskModel::getInstance()->isMapChanged())
        Notification::post<kNewMap>();
    else
        Notification::post<kNextChapter>();
    closeFinishDialog();
    showRoundBanner();
}

void TaskPage::onFinishLineup(CCObject*) { TaskBattleLinks::openCompare(m_pFinishDialog); }

void TaskPage::showRoundBanner() {
    if (!m_pRoundNode) return;
    const CCSize size = m_pRoundNode->getContentSize();
    if (!m_pRoundNode->getChildByTag(kRoundWordsTag)) {
        if (CCSprite* words = CCSprite::create(kRoundWords)) m_pRoundNode->addChild(words, 0, kRoundWordsTag);
        if (CCNode* words = m_pRoundNode->getChildByTag(kRoundWordsTag))
            words->setPosition(CCPoint(size.width * 4 / 5, size.height / 2));
    }
    const TaskCfg* row = ConfigDataManager::getInstance()->getTaskCfg(TaskModel::getInstance()->getCurrentTaskId());
    const std::pair<int, int> round = roundOf(row);
    if (dynamic_cast<CCLabelAtlasExt*>(m_pRoundNode->getChildByTag(kRoundNumbersTag)))
        m_pRoundNode->removeChildByTag(kRoundNumbersTag, true);
    const std::string numbers = std::to_string(round.first) + "/" + std::to_string(round.second);
    if (CCLabelAtlasExt* label =
            CCLabelAtlasExt::create(numbers.c_str(), kRoundNumbers, kRoundFirstGlyph, kRoundGlyphs)) {
        label->setAnchorPoint(CCPoint(0.5f, 0.5f));
        label->setPosition(CCPoint(size.width / 4, size.height / 2));
        m_pRoundNode->addChild(label, 0, kRoundNumbersTag);
    }
    m_pRoundNode->stopAllActions();
    if (!row) {
        m_pRoundNode->setVisible(false);
        return;
    }
    m_pRoundNode->setPosition(CCPoint(m_roundHome.x - kBannerShift, m_roundHome.y));
    m_pRoundNode->setVisible(true);
    m_pRoundNode->runAction(
        CCSequence::create(CCMoveBy::create(kBannerMove, CCPoint(kBannerShift, 0)), CCDelayTime::create(kBannerStay),
                           CCMoveBy::create(kBannerMove, CCPoint(kBannerShift, 0)),
                           CCCallFunc::create(this, callfunc_selector(TaskPage::endRoundBanner)), nullptr));
}

void TaskPage::endRoundBanner() {
    m_pRoundNode->stopAllActions();
    m_pRoundNode->setVisible(false);
    m_pRoundNode->setPosition(m_roundHome);
}
