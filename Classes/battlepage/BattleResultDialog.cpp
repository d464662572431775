#include "BattleResultDialog.h"

#include "AudioManager.h"
#include "BattleCompare.h"
#include "BattleDataModel.h"
#include "BloodBattleDataManager.h"
#include "BloodBattleInfo.h"
#include "CCBReader/CCBAnimationManager.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "GuardGodnessBattleInfo.h"
#include "GuardGodnessDataManager.h"
#include "ItemInfo.h"
#include "KnightInfo.h"
#include "ListPageSupport.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

using namespace engine;

namespace {

const char* kResultSheet = "ui_battle_result.plist";
const char* kAngel = "mainresource/fight_result_dialog_angle.png";
const unsigned char kWinMaskOpacity = 200;
const size_t kTextLimit = 127;

const std::map<int, const char*> kSequences = {{101, "battle_task_lose"},     {102, "battlelose"},
                                               {103, "battle_lose_bg"},       {104, "battlelose"},
                                               {105, "battlelose_arena"},     {106, "union_fight_battle_lose"},
                                               {107, "gg_battle_lose"},       {215, "sept_battle_lose"},
                                               {216, "sept_battle_win"},      {201, "battlewin"},
                                               {202, "battle_win_bg"},        {203, "battlewin"},
                                               {204, "battlewin_arena"},      {205, "union_fight_battle_win"},
                                               {206, "dead_battle_win1"},     {207, "dead_battle_win2"},
                                               {208, "dead_battle_finished"}, {209, "dead_battle_failed"},
                                               {210, "gg_battle_win"},        {211, "sept_boss_normal"},
                                               {212, "sept_boss_win"},        {213, "world_boss_normal"},
                                               {214, "world_boss_win"}};

bool looksWon(int kind) { return (kind >= 201 && kind <= 208) || (kind >= 210 && kind <= 214) || kind == 216; }

BattleDataModel* model() { return BattleDataModel::getInstance(); }

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string limited(std::string line) {
    if (line.size() > kTextLimit) line.resize(kTextLimit);
    return line;
}

std::string countedName(const std::string& name, int count) {
    char line[kTextLimit + 1];
    std::snprintf(line, sizeof line, "%s*%d", name.c_str(), count);
    return line;
}

std::string extra(const char* key, const char* fallback) {
    CCString* value = dynamic_cast<CCString*>(model()->getExtra(key));
    return value ? value->getCString() : fallback;
}

}  // namespace

BattleResultDialog::BattleResultDialog()
    : LayoutOwner(
          "BattleResultDialog",
          {PageMember::optional("comment", &m_pComment), PageMember::optional("exp", &m_pExp),
           PageMember::optional("exp_desc", &m_pExpDesc), PageMember::optional("money", &m_pMoney),
           PageMember::optional("money_desc", &m_pMoneyDesc),
           PageMember::optional("dead_battle_desc", &m_pDeadBattleDesc),
           PageMember::optional("dead_battle_star_value", &m_pDeadBattleStarValue),
           PageMember::optional("dead_battle_stars_node", &m_pDeadBattleStarsNode),
           PageMember::optional("double", &m_pDouble), PageMember::optional("m_pSpriteAvatar", &m_pSpriteAvatar),
           PageMember::optional("CloseBtn", &m_pCloseBtn), PageMember::optional("onClose", &m_pCloseItem),
           PageMember::optional("onGetAward", &m_pGetAwardItem), PageMember::optional("onAgain", &m_pAgainItem),
           PageMember::optional("onLineUp", &m_pLineUpItem), PageMember::optional("onStrong", &m_pStrongItem),
           PageMember::optional("onNext", &m_pNextItem)}),
      m_pImageLoader(new CCAsynImageLoader()) {}

BattleResultDialog::~BattleResultDialog() {
    CC_SAFE_RELEASE(m_pImageLoader);
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kResultSheet);
}

// The layout is the kind's, and kind 0 reads none: the dialog builds itself in init.
BattleResultDialog* BattleResultDialog::create() { return ListPageSupport::create<BattleResultDialog>(); }

bool BattleResultDialog::init() {
    const int kind = model()->getResultKind();
    if (kind == 0) return CCLayer::init();
    if (!initWithCCBI(kind < 200 ? loseFile() : winFile())) return false;
    setOpenActionEnabled(false);
    CCBOwner* owner = getCCBOwner();
    const auto sequence = kSequences.find(kind);
    if (sequence != kSequences.end() && owner->getAnimationManager())
        owner->getAnimationManager()->runAnimationsForSequenceNamed(sequence->second);
    if (m_pSpriteAvatar) m_pImageLoader->loadImage(kAngel, m_pSpriteAvatar, nullptr, nullptr);
    bindButtons(kind);
    fillTexts(kind);
    if (m_pDouble) m_pDouble->setVisible((kind == 213 || kind == 214) && model()->isDouble());
    m_winLook = looksWon(kind);
    if (m_winLook) {
        setMaskOpacity(kWinMaskOpacity);
        if (kind == 203 && model()->getAwardInfo().itemId > 0) Notification::post<kBackToLootBooks>();
    }
    fillComment(kind);
    return true;
}

void BattleResultDialog::bindButtons(int kind) {
    enum Button { kClose, kGetAward, kAgain, kLineUp, kStrong, kNext };
    std::vector<Button> buttons;
    switch (kind) {
        case 101:
        case 103:
        case 105:
        case 107:
            buttons = {kClose, kLineUp, kStrong};
            break;
        case 202:
            buttons = {kClose, kLineUp, kStrong, kGetAward};
            break;
        case 204:
            buttons = {kClose, kLineUp, kStrong};
            break;
        case 102:
        case 104:
        case 201:
        case 203:
            buttons = {kAgain, kLineUp, kStrong};
            break;
        case 206:
        case 207:
            buttons = {kAgain, kLineUp, kStrong, kNext};
            break;
        case 208:
        case 209:
            buttons = {kAgain, kLineUp, kStrong, kClose};
            break;
        default:
            buttons = {kClose};
            break;  // 106, 205, 210 to 216
    }
    struct Binding {
        Button button;
        CCMenuItem* item;
        SEL_MenuHandler handler;
    };
    const Binding bindings[] = {{kClose, m_pCloseItem, menu_selector(BattleResultDialog::onCloseClicked)},
                                {kGetAward, m_pGetAwardItem, menu_selector(BattleResultDialog::onCloseClicked)},
                                {kAgain, m_pAgainItem, menu_selector(BattleResultDialog::onAgainClicked)},
                                {kLineUp, m_pLineUpItem, menu_selector(BattleResultDialog::onLineUpClicked)},
                                {kStrong, m_pStrongItem, menu_selector(BattleResultDialog::onStrongClicked)},
                                {kNext, m_pNextItem, menu_selector(BattleResultDialog::onNextClicked)}};
    if (m_pCloseBtn) m_pCloseBtn->setTarget(this, menu_selector(BattleResultDialog::onCloseClicked));
    for (const Binding& binding : bindings) {
        if (!binding.item) continue;
        const bool used = std::find(buttons.begin(), buttons.end(), binding.button) != buttons.end();
        // A button the kind does not offer is not shown.
        binding.item->setVisible(used);
        if (used) binding.item->setTarget(this, binding.handler);
    }
}

void BattleResultDialog::setLabel(CCLabelTTF* label, const std::string& value) {
    if (label) label->setString(value.c_str());
}

void BattleResultDialog::placeBeside(CCLabelTTF* label, CCNode* valueLabel, const std::string& value) {
    setLabel(label, value);
    if (label && valueLabel)
        label->setPosition(
            CCPoint(valueLabel->getPositionX() + valueLabel->getContentSize().width, valueLabel->getPositionY()));
}

std::string BattleResultDialog::dropLine(bool itemOnly) const {
    const BattleDataModel::AwardInfo& award = model()->getAwardInfo();
    DataManager* data = DataManager::getInstance();
    if (award.itemId != 0) {
        DataManager::Item item = data->findItemById(award.itemId);
        GameItemCfg* row = item ? ConfigDataManager::getInstance()->getGameItemCfg(item->item_info_id) : nullptr;
        if (row) return countedName(row->name, int(award.itemCount));
    }
    if (itemOnly || award.cardId < 1) return "";
    const CardInfo* card = award.cardType == 0 ? static_cast<const CardInfo*>(data->findKnightById(award.cardId))
                                               : static_cast<const CardInfo*>(data->findEquipmentById(award.cardId));
    return card && card->cfg ? countedName(card->cfg->name, 1) : "";
}

void BattleResultDialog::fillTexts(int kind) {
    const BattleDataModel::TextPair exp = model()->getExpText(), money = model()->getMoneyText();
    switch (kind) {
        case 101:
        case 107:
            return;
        case 206:
        case 209:
            setLabel(m_pExp, exp.first);
            setLabel(m_pMoney, money.first);
            return;
        case 207:
        case 208: {
            std::string line = text(10050) + "*" + exp.first;
            if (kind == 208) line += ", " + text(10052) + "*" + money.first;
            setLabel(m_pExp, limited(line));
            setLabel(m_pMoney, limited(dropLine(false)));
            return;
        }
        case 210:
            setLabel(m_pExp, limited(text(10052) + "*" + money.first));
            setLabel(m_pMoney, limited(dropLine(true)));
            return;
        case 215:
        case 216:
            setLabel(m_pExp, text(920556) + money.first);
            return;
        default:
            setLabel(m_pExp, exp.first);
            placeBeside(m_pExpDesc, m_pExp, exp.second);
            setLabel(m_pMoney, money.first);
            placeBeside(m_pMoneyDesc, m_pMoney, money.second);
    }
}

void BattleResultDialog::fillComment(int kind) {
    QorvLanguage* language = QorvLanguage::getInstance();
    const std::string award = model()->getAwardName();
    const std::string damage = std::to_string(model()->getDamage());
    std::string comment;
    switch (kind) {
        case 101:
            comment = text(11007);
            break;
        case 102:
        case 104:
        case 105:
            comment = text(13008);
            break;
        case 103:
            comment = text(22007);
            break;
        case 106:
            comment = language->getTextWithStrings(41095, {award.c_str()});
            break;
        case 107:
            comment = text(45061);
            break;
        case 201:
            comment = model()->hasAward() ? language->getTextWithStrings(12004, {award.c_str()}) : text(12005);
            break;
        case 202:
            comment = text(22008);
            break;
        case 203:
            comment = language->getTextWithStrings(model()->hasAward() ? 13010 : 13009, {award.c_str()});
            break;
        case 204:
            comment = text(17001);
            break;
        case 205:
            comment = language->getTextWithStrings(41097, {award.c_str()});
            break;
        case 206: {
            setLabel(m_pDeadBattleDesc, text(44020));
            const int stars = std::atoi(extra("cur_level_star", "0").c_str());
            CCNode* holder = m_pDeadBattleStarsNode;
            for (int i = 1; holder && i <= 3; ++i) {
                if (CCNode* star = holder->getChildByTag(i)) star->setVisible(i <= stars);
            }
            break;
        }
        case 207:
            setLabel(m_pDeadBattleStarValue, extra("star", "0"));
            setLabel(m_pDeadBattleDesc, text(44021));
            break;
        case 208:
            comment = text(44033);
            break;
        case 209: {
            const std::string level = extra("level", "1"), star = extra("star", "0");
            comment = language->getTextWithStrings(44018, {level.c_str(), star.c_str()});
            break;
        }
        case 210: {
            const GuardGodnessBattleInfo* battle = GuardGodnessDataManager::getInstance()->getBattleInfo();
            const std::string name = battle ? battle->getName() : "";
            comment = language->getTextWithStrings(45060, {name.c_str()});
            break;
        }
        case 211:
            comment = language->getTextWithStrings(40068, {damage.c_str()});
            break;
        case 212:
            comment = text(40069);
            break;
        case 213:
            comment = language->getTextWithStrings(45081, {damage.c_str()});
            break;
        case 214:
            comment = text(45082);
            break;
        case 215:
            comment = text(920576);
            break;
        case 216:
            comment = text(920575);
            break;
        default:
            break;
    }
    setLabel(m_pComment, comment);
}

void BattleResultDialog::leave() {
    retain();  // the buttons' handlers run on after the dialog leaves its parent
    close();
    AudioManager::getInstance()->resumeMusic();
    autorelease();
}

void BattleResultDialog::postBloodBattleBuffer() {
    const BloodBattleInfo* blood = BloodBattleDataManager::getInstance()->getBloodBattleInfo();
    if (model()->getResultKind() != 207 || !blood || !blood->isBuffLevel()) return;
    Notification::post<kOpenBloodBattleBufferPage>(nullptr, CCInteger::create(model()->isDeadBattle() ? 2 : 1));
}

void BattleResultDialog::onCloseClicked(CCObject*) {
    leave();
    Notification::post<kGuideProgress>();
    if (model()->getResultKind() == 208)
        Notification::post<kOpenBloodBattlePage>(nullptr, CCInteger::create(model()->isDeadBattle() ? 2 : 1));
    postBloodBattleBuffer();
}

void BattleResultDialog::onNextClicked(CCObject*) {
    leave();
    postBloodBattleBuffer();
}

void BattleResultDialog::onAgainClicked(CCObject*) {
    if (getParent()) Notification::post<kFightAgain>(nullptr, CCInteger::create(int(model()->getOpponent().id)));
    leave();
}

void BattleResultDialog::onLineUpClicked(CCObject*) {
    AudioManager::getInstance()->resumeMusic();
    if (BattleCompare* compare = BattleCompare::create()) addChild(compare, 10);
}

void BattleResultDialog::onStrongClicked(CCObject*) {
    leave();
    Notification::post<kOpenBecomeStrongerPage>();
}
