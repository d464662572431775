#include "BloodBattleParts.h"

#include "BloodBattleBuffConfig.h"
#include "BloodBattleConfig.h"
#include "BloodBattleInfo.h"
#include "BloodBattleRankPage.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

#include <cstdio>

using namespace engine;

namespace {

const char* const kBackground = "mainresource/bg/3.jpg";
const float kBackgroundScale = 1.6f;
const float kBackgroundDrop = 20.0f;
const char* const kRulesLayout = "ui_ccb/bloodbattle_rule_dialog.ccbi";
const unsigned kStageText = 44014;
const unsigned kAttackTipText = 44031;
const unsigned kDefenceTipText = 44032;
const int kAttackBuff = 1;
const int kDefenceBuff = 2;
const int kStagesPerBuff = 3;
const int kFirstModeToken = 3014;
const int kSecondModeToken = 3010;

std::string tenthsText(int tenths) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    return text;
}

std::string withValue(unsigned textId, int tenths) {
    const std::string value = tenthsText(tenths);
    return QorvLanguage::getInstance()->getTextWithStrings(textId, {value.c_str()});
}

}  // namespace

namespace BloodBattleParts {

int modeOfScene() {
    CCInteger* mode = dynamic_cast<CCInteger*>(SceneManager::getInstance()->getSceneParam1());
    return mode ? mode->getValue() : kFirstMode;
}

const BloodBattleCfg* stageRow(int mode, int stage) {
    return mode == kFirstMode ? PrimaryBloodBattleConfig::getInstance()->getBloodBattleCfg(stage)
                              : BloodBattleConfig::getInstance()->getBloodBattleCfg(stage);
}

const BloodBattleBuffCfg* buffRow(int mode, int id) {
    return mode == kFirstMode ? PrimaryBloodBattleBuffConfig::getInstance()->getBloodBattleBuffCfg(id)
                              : BloodBattleBuffConfig::getInstance()->getBloodBattleBuffCfg(id);
}

int braveTokenItem(int mode) { return mode == kSecondMode ? kSecondModeToken : kFirstModeToken; }

std::string percentText(int tenths) { return tenthsText(tenths) + "%"; }

std::string stageText(int stage) {
    const unsigned passed = unsigned(stage) - 1u;
    const std::string number = std::to_string(stage);
    const std::string left = std::to_string(kStagesPerBuff - int(passed % kStagesPerBuff));
    return QorvLanguage::getInstance()->getTextWithStrings(kStageText, {number.c_str(), left.c_str()});
}

std::string buffTipText(const BloodBattleInfo& run, const BloodBattleBuffCfg& buff) {
    if (buff.buff_type == kDefenceBuff) return withValue(kDefenceTipText, run.getDef());
    if (buff.buff_type == kAttackBuff) return withValue(kAttackTipText, run.getAtt());
    return withValue(kAttackTipText, run.getAtt()) + withValue(kDefenceTipText, run.getDef());
}

void showRun(const BloodBattleInfo& run, CCLabelTTF* stars, CCLabelTTF* attack, CCLabelTTF* defence,
             CCLabelTTF* stage) {
    const std::string held = std::to_string(run.getCurrentStarNum()) + "/" + std::to_string(run.getTempAllStarNum());
    stars->setString(held.c_str());
    attack->setString(percentText(run.getAtt()).c_str());
    defence->setString(percentText(run.getDef()).c_str());
    stage->setString(stageText(run.getLevel()).c_str());
}

void showBackground(CCAsynImageLoader& loader, CCSprite* background) {
    loader.loadImage(kBackground, background, true, nullptr, nullptr);
    background->setScale(kBackgroundScale);
    const CCPoint at = background->getPosition();
    background->setPosition(CCPoint(at.x, at.y - kBackgroundDrop));
}

// The rules are a dialog that only shows its layout.
void openRules() {
    if (CCDialog* rules = CCDialog::createWithCCBI(kRulesLayout)) rules->show();
}

void openRanking() {
    BloodBattleRankPage* ranking = BloodBattleRankPage::createWithCCBI(BloodBattleRankPage::layoutFile());
    if (!ranking) return;
    ranking->initTableView();
    ranking->show();
}

}  // namespace BloodBattleParts
