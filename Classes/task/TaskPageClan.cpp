// The task page in clan mode: the clan's shared task chain, read from the clan task store and the
// clan's record instead of the player's campaign.
#include "TaskPage.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SeptSenders.h"
#include "SeptChapterConfig.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SeptTaskConfig.h"
#include "SeptTaskDataManager.h"
#include "TaskModel.h"
#include "label_nodes/CCLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const int kBattleTask = 2;
const int kOpenTask = 2, kDoneTask = 3;
const int kFreshResult = 0;
const int kContributeRound = 1000;
const unsigned kChapterText = 200001;
const unsigned kNoOpenTask = 41008, kClanLevelShort = 41005, kChainDone = 41106;

SeptTaskDataManager* clanTasks() { return SeptTaskDataManager::getInstance(); }

const SeptTaskCfg* clanTaskRow(int id) { return SeptTaskConfig::getInstance()->getSeptTaskCfg(id); }

void tip(unsigned text, const std::string& tail = "") {
    showMessageTips((QorvLanguage::getInstance()->getText(text) + tail).c_str());
}

// No clan task names this one as the one before it: the chain ends with it.
bool endsChain(int taskId) { return SeptTaskConfig::getInstance()->getSeptTaskCfgByFrontTask(taskId) == nullptr; }

}  // namespace

void TaskPage::refreshClanTaskCache() {
    m_cache.reset();
    SeptTaskDataManager* tasks = clanTasks();
    m_nShownTaskId = uint32_t(tasks->getCurrentTaskId());
    const SeptTaskCfg* row = clanTaskRow(tasks->getCurrentTaskId());
    const SeptDetailInfo* clan = SeptDataManager::getInstance()->getSeptDetailInfo();
    m_cache.exp = clan ? clan->getContribute() % kContributeRound : 0;
    m_cache.maxExp = kContributeRound;
    if (row) {
        m_cache.cost = row->consumption_val;
        m_cache.expReward = row->award_val_1;
        m_cache.moneyReward = row->award_val_2;
    }
    if (const SeptTaskExecuteData* result = tasks->getExecuteResult()) {
        m_cache.taskComplete = result->getCompleteType() == kBattleTask;
        if (!m_cache.taskComplete) takeClanResult(*result);
    } else {
        m_cache.taskComplete = row && row->complete_type == kBattleTask;
    }
    m_cache.progress = tasks->getCurrentTaskProgress();
}

void TaskPage::takeClanResult(const SeptTaskExecuteData& result) {
    m_cache.addMoney = result.getAdditionalMoney();
    m_cache.equipMoney = result.getEquipMoney();
    const uint32_t itemId = uint32_t(result.getItemId());
    const bool heldItem = itemId != 0 && TaskModel::hasAwardObject(0, 0, itemId);
    if (result.getCardId() != 0 || heldItem) {
        m_cache.bonusKind = kBonusBox;
        m_cache.dropCardType = uint32_t(result.getCardType());
        m_cache.dropCardId = uint32_t(result.getCardId());
        m_cache.dropItemId = itemId;
        TaskModel::AwardData* award = TaskModel::createAwardData(
            TaskModel::createAwardDictionary(m_cache.dropCardType, m_cache.dropCardId, m_cache.dropItemId));
        if (award) m_cache.dropImage = award->picture;
        return;
    }
    if (result.getAdditionalContribute() != 0) {
        m_cache.bonusKind = kBonusExp;
        m_cache.extraContribute = result.getAdditionalContribute();
    } else {
        m_cache.bonusKind = result.getAdditionalMoney() != 0 ? kBonusMoney : kBonusNothing;
    }
}

void TaskPage::refreshClanTaskTexts() {
    const SeptTaskCfg* row = clanTaskRow(clanTasks()->getCurrentTaskId());
    const SeptChapterCfg* chapter =
        row ? SeptChapterConfig::getInstance()->getSeptChapterCfg(row->chapter_id) : nullptr;
    const std::string chapterNumber = std::to_string(chapter ? chapter->chapter : 0);
    m_pChapter->setString(
        QorvLanguage::getInstance()->getTextWithStrings(kChapterText, {chapterNumber.c_str()}).c_str());
    if (m_pTitle) m_pTitle->setString(row ? row->name.c_str() : "");
    if (m_pDesc) m_pDesc->setString(row ? row->desc.c_str() : "");
    if (chapter) refreshMapImages(chapter->chapter_map);
    if (m_pCurDifficulty) m_pCurDifficulty->setVisible(false);
}

bool TaskPage::clanTaskCost(int& cost) {
    SeptTaskDataManager* tasks = clanTasks();
    const SeptTaskCfg* row = clanTaskRow(tasks->getCurrentTaskId());
    if (!row) {
        tip(kNoOpenTask);
        return false;
    }
    const SeptChapterCfg* chapter = SeptChapterConfig::getInstance()->getSeptChapterCfg(row->chapter_id);
    const SeptDetailInfo* clan = SeptDataManager::getInstance()->getSeptDetailInfo();
    if (!chapter || !clan) return false;
    if (clan->getLevel() < chapter->clear_lv) {
        tip(kClanLevelShort, std::to_string(unsigned(chapter->clear_lv)));
        return false;
    }
    const SeptTaskInfo* task = tasks->findTask(row->id);
    if (!task) {
        tip(kNoOpenTask);
        return false;
    }
    if (task->getStatus() != kOpenTask) {
        tip(task->getStatus() == kDoneTask && endsChain(row->id) ? kChainDone : kNoOpenTask);
        return false;
    }
    cost = row->consumption_val;
    return true;
}

bool TaskPage::isClanResultFresh() const {
    const SeptTaskExecuteData* result = clanTasks()->getExecuteResult();
    return result && result->getRet() == kFreshResult;
}

void TaskPage::markClanResultShown() { clanTasks()->consumeExecuteResult(); }

int TaskPage::currentProgress() const {
    return m_bClanMode ? clanTasks()->getCurrentTaskProgress() : int(TaskModel::getInstance()->getCurrentProgress());
}

int TaskPage::currentProgressStep() const {
    return m_bClanMode ? clanTasks()->getProgressStep() : TaskModel::getInstance()->getProgressStep();
}

void TaskPage::selectNextTask() {
    if (m_bClanMode)
        clanTasks()->advanceCurrentTask();
    else
        TaskModel::getInstance()->advanceCurrentTask();
}

bool TaskPage::isCurrentBattleTask() const {
    if (m_bClanMode) {
        const SeptTaskCfg* row = clanTaskRow(clanTasks()->getCurrentTaskId());
        return row && row->complete_type == kBattleTask;
    }
    const TaskCfg* row = ConfigDataManager::getInstance()->getTaskCfg(TaskModel::getInstance()->getCurrentTaskId());
    return row && row->complete_type == kBattleTask;
}

int TaskPage::clanReward() const { return m_cache.expReward + m_cache.extraContribute; }

void TaskPage::refreshClanNumbers() {
    const SeptDetailInfo* clan = SeptDataManager::getInstance()->getSeptDetailInfo();
    setTextOnNode(m_pTaskInfoNode, kClanExploitTag, std::to_string(clan ? clan->getMyExploit() : 0));
    setTextOnNode(m_pTaskInfoNode, kClanContributeTag, std::to_string(clan ? clan->getMyContribute() : 0));
}

// Clan mode sends the clan task; the campaign's task model sends its own and checks the energy
// once more. False when nothing went out.
bool TaskPage::sendExecute() {
    if (m_bClanMode) return SeptSenders::sendExecuteSeptTask(uint32_t(clanTasks()->getCurrentTaskId())) > 0;
    return TaskModel::getInstance()->executeCurrentTask();
}

// The clan reward texts follow the money at the heights of the root children with their tags.
void TaskPage::showClanRewardText(unsigned text, int tag) {
    CCNode* place = getRootNode()->getChildByTag(tag);
    showFloatingText(QorvLanguage::getInstance()->getText(text) + std::to_string(clanReward()), tag,
                     place ? place->getPositionY() : m_txtHome.y);
}
