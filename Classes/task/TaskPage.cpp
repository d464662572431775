#include "TaskPage.h"

#include "BossTips.h"
#include "NotificationHandlers.h"
#include "CallbackTable.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "UserInfo.h"
#include "WaittingPage.h"
#include "CardAttributeUnit.h"
#include "AudioManager.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "DropInfoData.h"
#include "DungeonManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "MainMenu.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "TaskSenders.h"
#include "SceneManager.h"
#include "TaskChapterBoss.h"
#include "TaskModel.h"
#include "actions/CCBlink.h"
#include "CCBReader/CCBAnimationManager.h"
#include "tools/CCScissorNode.h"
#include "cocoa/CCString.h"
#include "cocoa/CCDictionary.h"
#include "actions/CCScaleTo.h"
#include "actions/CCMoveBy.h"
#include "actions/CCFadeTo.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeat.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCProgress.h"

#include <cstdlib>
#include <cstring>

using namespace engine;
using namespace engine::extension;

namespace {

const char kSceneName[] = "TaskPage";
const char kOwner[] = "TaskPage";
const char kTaskSheet[] = "ui_task.plist", kEffectSheet[] = "ui_effect3.plist";
const int kClanModeParam = 1;
const int kLoadingSeconds = 15;
const unsigned kChapterText = 200001, kNextTaskText = 21013;
const int kBattleTask = 2;
const int kBossChildId = 10;
const int kFullProgress = 100;
const float kBarSeconds = 0.6f;
const char kExpBarImage[] = "long_narrow_progress_blue.png", kEnergyBarImage[] = "long_narrow_progress_red.png";
const char kStarFrame[] = "task_difficulty_star.png", kGrayStarFrame[] = "task_difficulty_star_gray.png";
const int kStarCount = 5;
const int kLightLevel = 9, kArrowLowLevel = 6, kArrowHighLevel = 15;
const float kArrowRise = 20;
const int kDoneLabelTag = 5, kChapterDoneLabelTag = 4;
const int kBlinks = 4;
const float kBlinkSeconds = 2;
const int kDiskSound = 9;
const unsigned kProgressFloatText = 11035, kEnergyFloatText = 11036;
const unsigned kClanContributeText = 41108, kClanRewardText = 41110, kClanExploitText = 41109;
const float kShakeStep = 0.23f, kShakeRise = 20;

// The scene's first parameter asks for the clan's task chain.
bool isClanModeAsked() {
    CCInteger* mode = dynamic_cast<CCInteger*>(SceneManager::getInstance()->getSceneParam1());
    return mode && mode->getValue() == kClanModeParam;
}

RoleInfo& role() { return DataManager::getInstance()->getRoleInfo(); }

const RoleCfg* roleRow() { return ConfigDataManager::getInstance()->getRoleCfg(unsigned(role().level)); }

const TaskCfg* taskRow(int64_t id) {
    return id > 0 ? ConfigDataManager::getInstance()->getTaskCfg(unsigned(id)) : nullptr;
}

std::string number(int value) { return std::to_string(value); }

// The bonuses and the drop of an execution that did not end the task.
void takeResult(const TaskExecuteResultInfo& result, TaskPage::TaskCacheData& cache) {
    cache.addExp = int(result.additional_exp);
    cache.equipExp = int(result.equip_exp);
    cache.addMoney = int(result.additional_money);
    cache.equipMoney = int(result.equip_money);
    const bool card = result.card_id != 0;
    const bool heldItem = result.item_id != 0 && TaskModel::hasAwardObject(0, 0, result.item_id);
    if (card || heldItem) {
        cache.bonusKind = TaskPage::kBonusBox;
        cache.dropCardType = result.card_type;
        cache.dropCardId = result.card_id;
        cache.dropItemId = result.item_id;
        CCDictionary* award = TaskModel::createAwardDictionary(result.card_type, result.card_id, result.item_id);
        if (TaskModel::AwardData* data = TaskModel::createAwardData(award)) cache.dropImage = data->picture;
        return;
    }
    cache.bonusKind = cache.addExp != 0     ? TaskPage::kBonusExp
                      : cache.addMoney != 0 ? TaskPage::kBonusMoney
                                            : TaskPage::kBonusNothing;
}

// The result text of the last execution.
std::string resultText(const TaskPage::TaskCacheData& cache) {
    return TaskModel::getAwardDescription(cache.expReward, cache.addExp, cache.equipExp, cache.moneyReward,
                                          cache.addMoney, cache.equipMoney);
}
std::string expText(const TaskPage::TaskCacheData& cache) { return TaskPage::resultTextParts(resultText(cache)).first; }
std::string moneyText(const TaskPage::TaskCacheData& cache) {
    return TaskPage::resultTextParts(resultText(cache)).second;
}

}  // namespace

std::pair<std::string, std::string> TaskPage::resultTextParts(const std::string& text) {
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return {text, text};
    return {text.substr(0, dash), text.substr(dash + 1)};
}

TaskPage::TaskPage() : TaskPage(isClanModeAsked()) {}

TaskPage::TaskPage(bool clanMode)
    : BasePage(kOwner, clanMode ? clanLayoutFile() : layoutFile(),
               {{"mBossTips", &m_pBossTips},
                {"m_pBossConversation", &m_pBossConversation},
                {"m_pTaskInfoNode", &m_pTaskInfoNode},
                {"m_pUserInfoNode", &m_pUserInfoNode},
                PageMember::optional("m_pRotatingDisk", &m_pRotatingDisk),
                PageMember::optional("m_pExecuteBtn", &m_pExecuteBtn),
                {"m_pMapBg", &m_pMapBg},
                {"m_pMapName", &m_pMapName},
                PageMember::optional("m_pTitle", &m_pTitle),
                PageMember::optional("m_pDesc", &m_pDesc),
                {"m_pChapter", &m_pChapter},
                {"m_pTxtAction", &m_pTxtAction},
                PageMember::optional("m_pRoundNode", &m_pRoundNode),
                PageMember::optional("m_pCurDifficulty", &m_pCurDifficulty),
                PageMember::optional("m_pSpriteLight", &m_pSpriteLight),
                PageMember::optional("m_pSpriteArrow", &m_pSpriteArrow)},
               CallbackTable<TaskPage>({{"onExecuteClicked", &TaskPage::onExecuteClicked},
                                        {"onChapterClicked", &TaskPage::onChapterClicked}})),
      m_bClanMode(clanMode) {}

CCScene* TaskPage::scene() { return BasePage::scene<TaskPage>(kSceneName); }

TaskPage::~TaskPage() {
    for (CCObject* held : std::initializer_list<CCObject*>{m_pShakeCopy, m_pDiskAnimation, m_pFinishDialog})
        CC_SAFE_RELEASE(held);
    TaskModel::getInstance()->selectLatestTask();
    if (m_bClanMode) markClanResultShown();
    CCCustomUtils* utils = CCCustomUtils::sharedCustomUtils();
    utils->removeSpriteFramesFromFileLater(kEffectSheet);
    utils->removeSpriteFramesFromFileLater(kTaskSheet);
}

CCNode* TaskPage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, nullptr, "BossTips", BossTipsLoader::loader(), "TaskChapterBoss",
                              TaskChapterBossLoader::loader());
}

bool TaskPage::onLoaded() {
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    m_pBossConversation->bindAnimationManager();
    m_pTxtAction->setVisible(false);
    m_txtHome = m_pTxtAction->getPosition();
    m_userInfoRect = m_pUserInfoNode->boundingBox();
    if (m_pRoundNode) m_roundHome = m_pRoundNode->getPosition();
    setUpBars();
    setUpRotatingDisk();
    refreshUserInfo();
    refreshTaskCache();
    refreshTaskTexts();
    showBars(false);
    refreshBossTips();
    TaskModel* tasks = TaskModel::getInstance();
    if (!m_bClanMode && tasks->isChapterLastTask(tasks->getCurrentTaskId())) m_bBossConversationPending = true;
    if (m_pSpriteArrow) m_arrowHome = m_pSpriteArrow->getPosition();
    return true;
}

void TaskPage::setUpBars() {
    for (int tag : {kProgressBarTag, kExpBarTag, kEnergyBarTag}) {
        CCProgress* bar = dynamic_cast<CCProgress*>(m_pTaskInfoNode->getChildByTag(tag));
        if (!bar) continue;
        bar->setDuration(kBarSeconds);
        bar->setConstantDuration(true);
        bar->setWrapAcrossFull(tag != kEnergyBarTag);
        if (tag == kExpBarTag) bar->setProgressImage(kExpBarImage);
        if (tag == kEnergyBarTag) bar->setProgressImage(kEnergyBarImage);
    }
}

void TaskPage::setTextOnNode(CCNode* node, int tag, const std::string& text) {
    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(node ? node->getChildByTag(tag) : nullptr);
    if (!label) return;
    label->setString(text.c_str());
    label->setVisible(true);
}

void TaskPage::refreshUserInfo() {
    const RoleInfo& player = role();
    setTextOnNode(m_pUserInfoNode, kNameTag, player.name);
    setTextOnNode(m_pUserInfoNode, kLevelTag, number(player.level));
    setTextOnNode(m_pUserInfoNode, kGoldTag, number(player.purchased_gold + player.presented_gold));
    if (m_bLiveStats) setTextOnNode(m_pUserInfoNode, kMoneyTag, number(player.safe_money + player.unsafe_money));
    if (m_bClanMode) refreshClanNumbers();
}

void TaskPage::refreshTaskCache() {
    if (m_bClanMode) {
        refreshClanTaskCache();
        return;
    }
    TaskModel* tasks = TaskModel::getInstance();
    m_cache.reset();
    m_nShownTaskId = tasks->getCurrentTaskId();
    m_cache.exp = role().exp;
    const RoleCfg* level = roleRow();
    m_cache.maxExp = level ? level->max_exp : 0;
    m_cache.cost = tasks->getEnergyCost();
    m_cache.expReward = tasks->getExpAward();
    m_cache.moneyReward = tasks->getMoneyAward();
    const TaskExecuteResultInfo* result = tasks->getExecuteResult();
    const TaskCfg* row = taskRow(m_nShownTaskId);
    if (result) {
        m_cache.taskComplete = result->complete_type == uint32_t(kBattleTask);
        if (!m_cache.taskComplete) takeResult(*result, m_cache);
    } else {
        m_cache.taskComplete = row && row->complete_type == kBattleTask;
    }
    m_cache.progress = int(tasks->getCurrentProgress());
}

void TaskPage::refreshCostTexts() {
    setTextOnNode(m_pTaskInfoNode, kCostTag, number(m_cache.cost));
    setTextOnNode(m_pTaskInfoNode, kExpRewardTag, number(m_cache.expReward));
    setTextOnNode(m_pTaskInfoNode, kMoneyRewardTag, number(m_cache.moneyReward));
}

void TaskPage::refreshTaskTexts() {
    refreshCostTexts();
    if (m_bClanMode) {
        refreshClanTaskTexts();
        return;
    }
    TaskModel* tasks = TaskModel::getInstance();
    const TaskCfg* row = taskRow(tasks->getCurrentTaskId());
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const ChapterCfg* chapter = row ? tables->getChapterCfg(unsigned(row->chapter_id)) : nullptr;
    const std::string chapterNumber = number(chapter ? chapter->chapter : 0);
    m_pChapter->setString(
        QorvLanguage::getInstance()->getTextWithStrings(kChapterText, {chapterNumber.c_str()}).c_str());
    if (m_pTitle) m_pTitle->setString(row ? row->name.c_str() : "");
    if (m_pDesc) m_pDesc->setString(row ? row->desc.c_str() : "");
    if (chapter) refreshMapImages(chapter->map_id);
    refreshDifficultyStars();
}

void TaskPage::refreshMapImages(int mapId) {
    const MapCfg* map = ConfigDataManager::getInstance()->getMapCfg(unsigned(mapId));
    if (!map) return;
    if (map->bg_path != m_bgImage) {
        m_bgImage = map->bg_path;
        m_pMapBg->setVisible(true);
        m_imageLoader.loadImage(m_bgImage, m_pMapBg, nullptr, nullptr);
    }
    if (map->mapname_path != m_mapNameImage) {
        m_mapNameImage = map->mapname_path;
        m_pMapName->setVisible(true);
        m_imageLoader.loadImage(m_mapNameImage, m_pMapName, nullptr, nullptr);
    }
}

void TaskPage::refreshDifficultyStars() {
    if (!m_pCurDifficulty) return;
    TaskModel* tasks = TaskModel::getInstance();
    m_pCurDifficulty->setVisible(tasks->getCurrentTask() != nullptr);
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int n = 1; n <= kStarCount; ++n) {
        CCSprite* star = dynamic_cast<CCSprite*>(m_pCurDifficulty->getChildByTag(n));
        CCSpriteFrame* frame =
            frames->spriteFrameByName(uint32_t(n) <= tasks->getCurrentDifficulty() ? kStarFrame : kGrayStarFrame);
        if (star && frame) star->setDisplayFrame(frame);
    }
}

void TaskPage::refreshBossTips() {
    if (m_bClanMode) {
        m_pBossTips->setVisible(false);
        m_pBossConversation->setVisible(false);
        return;
    }
    TaskModel* tasks = TaskModel::getInstance();
    if (tasks->getCurrentDifficulty() >= 2) {
        m_pBossTips->setVisible(false);
        return;
    }
    const uint32_t current = tasks->getCurrentTaskId();
    const TaskCfg* next = taskRow(tasks->getNextTaskId(current));
    if (tasks->getCurrentProgress() == uint32_t(kFullProgress) && next && next->child_id == kBossChildId)
        m_bBossConversationPending = true;
    const int chapter = tasks->getChapterIdOfTask(current);
    if (m_pBossTips->isForChapter(chapter)) return;
    const TaskCfg* boss = taskRow(tasks->getBossTaskFrom(current));
    if (!boss) return;
    m_pBossTips->setVisible(true);
    if (boss->special_award_val == 0) {
        m_pBossConversation->setVisible(false);
        return;
    }
    DropInfoData* drops = DropInfoData::getInstance();
    drops->load(false);
    const DropInfoData::DropData* drop = drops->getDropData(boss->special_award_val);
    const MonsterShowInfo monster =
        qorv::DungeonManager::getMonsterShowInfo(boss->complete_type == kBattleTask ? boss->complete_val : 0);
    m_pBossTips->setBossInfo(monster.name, drop ? drop->name : "", monster.iconPath, chapter);
}

void TaskPage::showBossConversation() {
    if (!m_bBossConversationPending || m_bClanMode) {
        if (m_pBossConversation->isVisible()) m_pBossConversation->setVisible(false);
        return;
    }
    TaskModel* tasks = TaskModel::getInstance();
    const uint32_t current = tasks->getCurrentTaskId();
    const TaskCfg* boss = taskRow(tasks->isChapterLastTask(current) ? int64_t(current) : tasks->getNextTaskId(current));
    const MonsterShowInfo monster = qorv::DungeonManager::getMonsterShowInfo(boss ? boss->complete_val : 0);
    m_pBossConversation->setVisible(true);
    m_pBossConversation->setConversation(monster.picPath, 0, this,
                                         callfuncO_selector(TaskPage::onBossConversationEvent));
    m_pBossConversation->popOut();
    m_bBossConversationPending = false;
    setControlsEnabled(false);
}

void TaskPage::onBossConversationEvent(CCObject* event) {
    CCString* name = dynamic_cast<CCString*>(event);
    if (!name || name->m_sString != "pop_out") return;
    m_pBossConversation->popText();
    setControlsEnabled(true);
}

void TaskPage::setControlsEnabled(bool on) {
    if (m_pExecuteBtn) m_pExecuteBtn->setEnabled(on);
    if (MainMenu* menu = dynamic_cast<MainMenu*>(getChildByTag(SceneManager::kMainMenuTag))) menu->setMenuEnabled(on);
    if (!m_pSpriteArrow) return;
    const int level = role().level;
    const bool arrow = on && level >= kArrowLowLevel && level <= kArrowHighLevel;
    m_pSpriteArrow->setVisible(arrow);
}

void TaskPage::showBars(bool animated) {
    showProgressBar(animated);
    showExpBar(animated);
    showEnergyBar(animated);
}

void TaskPage::setBar(int tag, int value, int total, const std::string& text, bool animated) {
    CCProgress* bar = dynamic_cast<CCProgress*>(m_pTaskInfoNode->getChildByTag(tag));
    if (!bar) return;
    bar->setAnimated(animated);
    bar->setProgress(value, total, text.c_str(), false);
}

void TaskPage::showProgressBar(bool animated) {
    int progress = currentProgress();
    if (animated && progress > 99) {
        selectNextTask();
        progress = currentProgress();
        refreshTaskTexts();
    }
    if (progress == 0 && isCurrentBattleTask()) progress = kFullProgress;
    setTextOnNode(m_pTaskInfoNode, kProgressTag, number(progress) + "%");
    setBar(kProgressBarTag, progress, kFullProgress, "", animated);
    if (animated)
        showFloatingText(QorvLanguage::getInstance()->getTextWithStrings(kProgressFloatText,
                                                                         {number(currentProgressStep()).c_str()}),
                         kProgressBarTag, barHeight(kProgressBarTag));
}

void TaskPage::showExpBar(bool animated) {
    showExpFigure();
    setBar(kExpBarTag, m_cache.exp, m_cache.maxExp, "", animated);
    if (!animated) return;
    const std::string text = m_bClanMode
                                 ? QorvLanguage::getInstance()->getText(kClanContributeText) + number(clanReward())
                                 : expText(m_cache);
    showFloatingText(text, kExpBarTag, barHeight(kExpBarTag));
}

void TaskPage::showEnergyBar(bool animated) {
    showEnergyFigure();
    setBar(kEnergyBarTag, role().energy, maxEnergy(), "", animated);
    if (animated)
        showFloatingText(
            QorvLanguage::getInstance()->getTextWithStrings(kEnergyFloatText, {number(m_cache.cost).c_str()}),
            kEnergyBarTag, barHeight(kEnergyBarTag));
}

int TaskPage::maxEnergy() {
    const RoleCfg* level = roleRow();
    return level ? level->max_energy : 0;
}

void TaskPage::showExpFigure() {
    setTextOnNode(m_pTaskInfoNode, kExpTag, number(m_cache.exp) + "/" + number(m_cache.maxExp));
}

void TaskPage::showEnergyFigure() {
    setTextOnNode(m_pTaskInfoNode, kEnergyTag, number(role().energy) + "/" + number(maxEnergy()));
}

// The execute button comes back as the disk ends, before the bars have played the result through:
// the figures already say what the step left, so a player who goes on at once reads them, not the
// step before's; the bars go on filling to them.
void TaskPage::showFiguresOfTheStep() {
    m_bLiveStats = true;
    refreshUserInfo();
    showExpFigure();
    showEnergyFigure();
}

void TaskPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    TaskModel* tasks = TaskModel::getInstance();
    if (SceneManager::getInstance()->getLastSceneName() != "taskscene") {
        // Back from a task's battle, which has no playback to end: the numbers are the role's again.
        m_bLiveStats = true;
        refreshUserInfo();
        if (!m_bClanMode) {
            tasks->prepareNextStep();
            goOnAfterEvaluation();
        } else if (isClanResultFresh()) {
            showProgressBar(true);
            markClanResultShown();
        }
        setControlsEnabled(true);
        showBossConversation();
    } else {
        setControlsEnabled(true);
        showBossConversation();
        if (!m_bClanMode && tasks->prepareNextStep()) {
            ConfirmDialog::show(0, QorvLanguage::getInstance()->getText(kNextTaskText).c_str(), this, nullptr, nullptr);
            setControlsEnabled(false);
        }
    }
    startLight();
    startArrow();
}

// What follows an evaluated execution: the task's own progress, or the next task, chapter or map.
void TaskPage::goOnAfterEvaluation() {
    TaskModel* tasks = TaskModel::getInstance();
    switch (tasks->getAfterState()) {
        case TaskModel::kAfterProgress:
            showProgressBar(true);
            break;
        case TaskModel::kAfterTaskFinished:
            showTaskFinishDialog();
            break;
        case TaskModel::kAfterChapterFinished:
            showChapterFinishDialog();
            break;
        default:
            break;
    }
}

void TaskPage::startLight() {
    if (!m_pSpriteLight) return;
    m_pSpriteLight->stopAllActions();
    if (role().level > kLightLevel) {
        m_pSpriteLight->setVisible(false);
        return;
    }
    const int wait = 2 + std::rand() % 3, cycles = 2 + std::rand() % 3;
    m_pSpriteLight->setVisible(true);
    m_pSpriteLight->setOpacity(0);
    CCFiniteTimeAction* glow =
        CCRepeat::create(CCSequence::create(CCFadeIn::create(1), CCFadeOut::create(1), nullptr), unsigned(cycles));
    m_pSpriteLight->runAction(
        CCRepeatForever::create(CCSequence::create(CCDelayTime::create(float(wait)), glow, nullptr)));
}

void TaskPage::startArrow() {
    if (!m_pSpriteArrow) return;
    m_pSpriteArrow->stopAllActions();
    const int level = role().level;
    const bool shown = level >= kArrowLowLevel && level <= kArrowHighLevel;
    m_pSpriteArrow->setVisible(shown);
    if (!shown) return;
    m_pSpriteArrow->setPosition(m_arrowHome);
    const CCPoint up(m_arrowHome.x, m_arrowHome.y + kArrowRise);
    m_pSpriteArrow->runAction(CCRepeatForever::create(
        CCSequence::create(CCMoveTo::create(1, up), CCMoveTo::create(1, m_arrowHome), nullptr)));
}

void TaskPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
    if (m_pDiskAnimation) m_pDiskAnimation->setDelegate(nullptr);
    if (m_pShakeCopy) {
        const CCSize size = m_pMapBg->getContentSize();
        m_pShakeCopy->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_pShakeCopy->setScale(1);
        m_pShakeCopy->setVisible(false);
    }
}

void TaskPage::onChapterClicked(CCObject*) {
    if (m_bClanMode) {
        Notification::post<kOpenSeptDevelopPage>();
        return;
    }
    TaskModel* tasks = TaskModel::getInstance();
    Notification::post<kOpenChapterPage>(nullptr, CCInteger::create(tasks->getMapIdOfTask(tasks->getCurrentTaskId())));
}

void TaskPage::onExecuteClicked(CCObject*) {
    if (DataManager::getInstance()->isCardBagFull()) {
        showErrorTips(kFullBagCode);
        setControlsEnabled(false);
        return;
    }
    m_bLiveStats = true;
    int cost = TaskModel::getInstance()->getEnergyCost();
    if (m_bClanMode && !clanTaskCost(cost)) return;
    if (role().energy < cost) {
        GameServices::ui().showPurchaseDialog(1);
        return;
    }
    m_pTxtAction->stopAllActions();
    m_pTxtAction->setVisible(false);
    showBars(false);
    refreshUserInfo();
    setControlsEnabled(false);
    if (!sendExecute()) {
        setControlsEnabled(true);
        return;
    }
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
    m_bLiveStats = false;
}

// The playback of a successful execution: the map shakes, the bonus disk rolls in, then each bar
// fills in turn with its floating text, and the money comes last; the page comes back to life at
// the end. An execution that ended the task goes on in the battle the battle manager plays.
void TaskPage::onExecuteSucceeded() {
    refreshTaskCache();
    refreshBossTips();
    refreshCostTexts();
    if (m_cache.taskComplete) return;
    playMapShake();
}

void TaskPage::setUpRotatingDisk() {
    if (!m_pRotatingDisk) return;
    m_diskShown = m_pRotatingDisk->getPosition();
    m_diskHidden = CCPoint(m_diskShown.x, m_diskShown.y - m_pRotatingDisk->getContentSize().height);
    m_pDisk = createNodeFromCCBI(diskLayoutFile(), this, &m_pDiskAnimation);
    if (m_pDisk) {
        const CCSize size = m_pRotatingDisk->getContentSize();
        m_pDisk->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_pRotatingDisk->addChild(m_pDisk);
    }
    m_pRotatingDisk->setPosition(m_diskHidden);
    m_pRotatingDisk->setVisible(false);
}

void TaskPage::playMapShake() {
    if (!m_pMapBg->getTexture()) {
        showDisk();
        return;
    }
    if (!m_pShakeCopy) {
        m_pShakeCopy = CCSprite::createWithTexture(m_pMapBg->getTexture());
        CC_SAFE_RETAIN(m_pShakeCopy);
    }
    if (!m_pShakeCopy) {
        showDisk();
        return;
    }
    if (m_pShakeCopy->getTexture() != m_pMapBg->getTexture()) m_pShakeCopy->setTexture(m_pMapBg->getTexture());
    if (!m_pShakeCopy->getParent()) {
        const CCSize size = m_pMapBg->getContentSize();
        CCScissorNode* clip = CCScissorNode::create(size);
        m_pMapBg->addChild(clip);
        m_pShakeCopy->setPosition(CCPoint(size.width / 2, size.height / 2));
        clip->addChild(m_pShakeCopy);
    }
    m_pShakeCopy->setVisible(true);
    m_pShakeCopy->setScale(1);
    m_pShakeCopy->setOpacity(255);
    m_pShakeCopy->runAction(CCSequence::create(CCMoveBy::create(kShakeStep, CCPoint(0, kShakeRise)),
                                               CCMoveBy::create(kShakeStep, CCPoint(0, -kShakeRise)),
                                               CCMoveBy::create(kShakeStep, CCPoint(0, kShakeRise)),
                                               CCMoveBy::create(kShakeStep, CCPoint(0, -kShakeRise)), nullptr));
    m_pShakeCopy->runAction(
        CCSequence::create(CCScaleTo::create(2 * kShakeStep, 1.2f), CCScaleTo::create(2 * kShakeStep, 1.6f), nullptr));
    m_pShakeCopy->runAction(CCSequence::create(CCDelayTime::create(0.6f), CCFadeTo::create(0.32f, 25),
                                               CCCallFunc::create(this, callfunc_selector(TaskPage::endMapShake)),
                                               nullptr));
}

// The copy goes with its clipping node, so the next execution makes a new one.
void TaskPage::endMapShake() {
    CCNode* clip = m_pShakeCopy ? m_pShakeCopy->getParent() : nullptr;
    if (clip && clip->getParent() == m_pMapBg)
        clip->removeFromParentAndCleanup(true);
    else if (m_pShakeCopy)
        m_pShakeCopy->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_pShakeCopy);
    showDisk();
}

void TaskPage::showDisk() {
    if (!m_pRotatingDisk || !m_pDiskAnimation) {
        afterDisk();
        return;
    }
    static const char* const kSequences[] = {"exe_exp", "exe_money", "exe_box", "exe_null"};
    static const char* const kClanSequences[] = {"sept_exe_contribute", "sept_exe_money", "sept_exe_box",
                                                 "sept_exe_null"};
    m_pRotatingDisk->setPosition(m_diskShown);
    m_pRotatingDisk->setVisible(true);
    m_pDiskAnimation->setDelegate(this);
    const int kind = m_cache.bonusKind;
    const int sequence = kind >= 0 && kind < 3 ? kind : 3;
    m_pDiskAnimation->runAnimationsForSequenceNamed(m_bClanMode ? kClanSequences[sequence] : kSequences[sequence]);
    AudioManager::getInstance()->playMusic(kDiskSound);
}

void TaskPage::completedAnimationSequenceNamed(const char* name) {
    if (name && std::strcmp(name, "exe_box") == 0) {
        setControlsEnabled(false);
    } else {
        if (SceneManager::getInstance()->isLevelUpPending())
            Notification::post<kOpenLevelUpPage>();
        else {
            setControlsEnabled(true);
            showFiguresOfTheStep();
            Notification::post<kPageShown>();
        }
        showBossConversation();
    }
    m_pRotatingDisk->runAction(CCSequence::create(
        CCDelayTime::create(0.1f), CCCallFunc::create(this, callfunc_selector(TaskPage::hideDisk)), nullptr));
}

void TaskPage::hideDisk() {
    m_pRotatingDisk->stopAllActions();
    m_pRotatingDisk->setVisible(false);
    m_pRotatingDisk->setPosition(m_diskHidden);
    afterDisk();
}

void TaskPage::afterDisk() {
    if (m_cache.taskComplete) return;
    TaskModel* tasks = TaskModel::getInstance();
    if (m_cache.bonusKind != kBonusBox) {
        const int after = tasks->getAfterState();
        if (m_bClanMode || after == TaskModel::kAfterTaskFinished || after == TaskModel::kAfterChapterFinished)
            refreshTaskTexts();
        if (!m_bClanMode) {
            showProgressBar(true);
        } else if (isClanResultFresh()) {
            showProgressBar(true);
            markClanResultShown();
        }
        Notification::post<kReshowGuide>();
        return;
    }
    if (m_cache.dropImage.empty()) {
        // No picture to show the drop with: the playback ends here rather than leave the page waiting.
        endPlayback();
        return;
    }
    CCDictionary* award =
        TaskModel::createAwardDictionary(m_cache.dropCardType, m_cache.dropCardId, m_cache.dropItemId);
    TaskModel::AwardData* data = TaskModel::createAwardData(award);
    WaittingPage* wait = WaittingPage::getInstance();
    if (!data || data->picture.empty() || !wait) {
        endPlayback();
        return;
    }
    wait->addImageFile(CCString::create(data->picture));
    wait->addImageFile(CCString::create(CardAttributeUnit::getCardBgByStar(data->star)));
    wait->startLoading<kPushAwardScene>(nullptr, data);
}

float TaskPage::barHeight(int tag) const {
    CCNode* bar = m_pTaskInfoNode->getChildByTag(tag);
    const float base = m_pTaskInfoNode->getPositionY() - m_pTaskInfoNode->getContentSize().height / 2;
    return base + (bar ? bar->getPositionY() : 0);
}

void TaskPage::showFloatingText(const std::string& text, int tag, float y) {
    m_pTxtAction->stopAllActions();
    m_pTxtAction->setVisible(true);
    m_pTxtAction->setString(text.c_str());
    m_pTxtAction->setTag(tag);
    m_pTxtAction->setPosition(CCPoint(m_txtHome.x, y));
    m_pTxtAction->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pTxtAction->setScale(0.9f);
    m_pTxtAction->runAction(
        CCSequence::create(CCScaleTo::create(0.3f, 1.0f), CCDelayTime::create(1),
                           CCCallFunc::create(this, callfunc_selector(TaskPage::onFloatingTextShown)), nullptr));
}

void TaskPage::onFloatingTextShown() {
    switch (m_pTxtAction->getTag()) {
        case kProgressBarTag:
            showExpBar(true);
            break;
        case kExpBarTag:
            showEnergyBar(true);
            break;
        case kEnergyBarTag:
            showFloatingText(moneyText(m_cache), kMoneyTextTag, m_txtHome.y);
            break;
        case kMoneyTextTag:
            if (m_bClanMode)
                showClanRewardText(kClanRewardText, kClanRewardTag);
            else
                endPlayback();
            break;
        case kClanRewardTag:
            showClanRewardText(kClanExploitText, kClanExploitRewardTag);
            break;
        default:
            endPlayback();
            break;
    }
}

void TaskPage::endPlayback() {
    setControlsEnabled(true);
    m_pTxtAction->stopAllActions();
    m_pTxtAction->setVisible(false);
    m_bLiveStats = true;
    refreshUserInfo();
    if (CCNode* money = m_pUserInfoNode->getChildByTag(kMoneyTag))
        money->runAction(CCBlink::create(kBlinkSeconds, kBlinks));
}

void TaskPage::blinkRootLabel(int tag) {
    if (CCNode* label = getRootNode()->getChildByTag(tag)) label->runAction(CCBlink::create(kBlinkSeconds, kBlinks));
}

bool TaskPage::inUserInfo(CCTouch* touch) const {
    return m_userInfoRect.containsPoint(getRootNode()->convertTouchToNodeSpace(touch));
}

bool TaskPage::ccTouchBegan(CCTouch* touch, CCEvent*) { return inUserInfo(touch); }

void TaskPage::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (inUserInfo(touch)) UserInfo::showStatistic();
}

NotificationHandlers<TaskPage> TaskPage::notifications() {
    return {on<kRoleChanged>(&TaskPage::onRoleChanged),
            on<kTaskExecuted>(&TaskPage::onTaskExecuted),
            on<kTaskExecuteFailed>(&TaskPage::onTaskExecuteFailed),
            on<kNextTask>(&TaskPage::hearNextTask),
            on<kNextChapter>(&TaskPage::hearNextChapter),
            on<kTaskListLoaded>(&TaskPage::onTaskListLoaded),
            on<kRefreshShown>(&TaskPage::onTaskListLoaded),
            on<kNoSept>(&TaskPage::onNoSept),
            on<kItemUsed>(&TaskPage::onItemUsed)};
}

void TaskPage::onRoleChanged() {
    refreshUserInfo();
    if (m_bLiveStats) showEnergyBar(false);
}

void TaskPage::onTaskExecuted() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    onExecuteSucceeded();
}

void TaskPage::onTaskExecuteFailed() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    TaskSenders::sendTaskList();
    refreshTaskTexts();
    showBars(false);
    setControlsEnabled(true);
}

void TaskPage::hearNextTask() {
    refreshTaskTexts();
    showProgressBar(true);
    blinkRootLabel(kDoneLabelTag);
}

void TaskPage::hearNextChapter() {
    refreshTaskTexts();
    showProgressBar(true);
    blinkRootLabel(kDoneLabelTag);
    blinkRootLabel(kChapterDoneLabelTag);
    refreshBossTips();
}

void TaskPage::onTaskListLoaded() {
    refreshUserInfo();
    refreshTaskCache();
    refreshTaskTexts();
    showBars(false);
    refreshBossTips();
    // A step under way keeps the controls off until its own answer takes the loading page away.
    LoadingPage* loading = LoadingPage::getInstance();
    if (!loading || !loading->isShown()) setControlsEnabled(true);
}

void TaskPage::onNoSept() {
    if (m_bClanMode) Notification::post<kOpenHomePage>();
}

void TaskPage::onItemUsed() {
    refreshTaskCache();
    refreshBossTips();
    refreshCostTexts();
    showBars(false);
}
