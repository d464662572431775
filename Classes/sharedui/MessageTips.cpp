#include "MessageTips.h"

#include "tools/CCBLoading.h"
#include "CCDirector.h"
#include "tools/CCNodeFadeIn.h"
#include "tools/CCNodeFadeOut.h"
#include "tools/CCCustomUtils.h"
#include "DataManager.h"
#include "ExpandBagDialog.h"
#include "QorvLanguage.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCDelayTime.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "layers_scenes_transitions_nodes/CCScene.h"

#include <string>

using namespace engine;

namespace {

const char* const kTipsFile = "ui_ccb/message_tips.ccbi";
const int kTipTag = 10000;
const int kTipZOrder = 103;
const int kLabelTag = 1;
const float kFontSize = 24;
const float kStartHeight = 0.35f;
const float kRise = 0.1f;
const float kMoveTime = 0.5f;
const float kStayTime = 1.5f;
const int kMaxCardSizeCode = 10001;

// Takes a finished tip off its scene.
class TipRemover : public CCObject {
public:
    void remove(CCNode* tip) { tip->removeFromParentAndCleanup(true); }
};

TipRemover* tipRemover() {
    static TipRemover* remover = new TipRemover;
    return remover;
}

// The scene's tip with its actions stopped, or a new one added to the scene; null without a scene
// or when the layout cannot be read.
CCNode* tipOfScene(CCScene* scene) {
    CCNode* tip = scene->getChildByTag(kTipTag);
    if (tip) {
        tip->stopAllActions();
        return tip;
    }
    tip = createNodeFromCCBI(kTipsFile, nullptr);
    if (!tip) {
        CCLogError("showMessageTips: %s cannot be read", kTipsFile);
        return nullptr;
    }
    tip->setScale(CCCustomUtils::getScreenFitScale());
    scene->addChild(tip, kTipZOrder, kTipTag);
    return tip;
}

void setTipText(CCNode* tip, const char* text) {
    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(tip->getChildByTag(kLabelTag));
    if (!label) {
        CCLogError("showMessageTips: the tip has no text label");
        return;
    }
    label->setFontSize(kFontSize);
    if (text && *text) label->setString(text);
}

void runTipActions(CCNode* tip, const CCSize& window) {
    const CCPoint start(window.width * 0.5f, window.height * kStartHeight);
    const CCPoint first = start + CCPoint(0, window.height * kRise);
    const CCPoint second = first + CCPoint(0, window.height * kRise);
    tip->setPosition(start);
    CCSequence* rise = CCSequence::create(CCMoveTo::create(kMoveTime, first), CCDelayTime::create(kStayTime),
                                          CCMoveTo::create(kMoveTime, second), nullptr);
    CCSequence* fade = CCSequence::create(
        CCNodeFadeIn::create(kMoveTime), CCDelayTime::create(kStayTime), CCNodeFadeOut::create(kMoveTime),
        CCCallFuncN::create(tipRemover(), callfuncN_selector(TipRemover::remove)), nullptr);
    tip->runAction(CCSpawn::create(rise, fade, nullptr));
}

}  // namespace

void showMessageTips(const char* text) {
    CCDirector* director = CCDirector::sharedDirector();
    CCScene* scene = director->getRunningScene();
    if (!scene) {
        CCLogError("showMessageTips: no running scene for \"%s\"", text ? text : "");
        return;
    }
    CCNode* tip = tipOfScene(scene);
    if (!tip) return;
    setTipText(tip, text);
    runTipActions(tip, director->getWinSize());
}

void showErrorTips(int ret) {
    if (ret == kMaxCardSizeCode &&
        DataManager::getInstance()->getRoleInfo().max_card_size < ExpandBagDialog::kCapacityLimit) {
        ExpandBagDialog::showNotice();
        return;
    }
    std::string text = QorvLanguage::getInstance()->getErrorText(ret);
    if (text.empty()) text = "error ret:" + std::to_string(ret);
    showMessageTips(text.c_str());
}
