#include "TaskChapterBoss.h"

#include "CCBReader/CCBAnimationManager.h"
#include "CallbackTable.h"
#include "ConversationModel.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;
using namespace engine::extension;

namespace {

const float kBlinkSeconds = 1.0f;

}  // namespace

TaskChapterBoss* TaskChapterBoss::create() {
    TaskChapterBoss* node = new TaskChapterBoss();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

TaskChapterBoss::~TaskChapterBoss() { CC_SAFE_RELEASE(m_pAnimationManager); }

bool TaskChapterBoss::init() { return CCNode::init(); }

void TaskChapterBoss::onEnter() {
    CCNode::onEnter();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(this);
}

void TaskChapterBoss::onExit() {
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
    CCNode::onExit();
}

TaskChapterBoss::TaskChapterBoss()
    : LayoutOwner(
          "TaskChapterBoss",
          {PageMember::optional("m_pAvatar", &m_pAvatar), PageMember::optional("m_pTextNode", &m_pTextNode),
           PageMember::optional("m_pText", &m_pText), PageMember::optional("m_pBossTips", &m_pBossTips)},
          {{},
           {},
           {{"onAvatarEnter", &TaskChapterBoss::onAvatarEnter}, {"onAvatarExit", &TaskChapterBoss::onAvatarExit}}}) {}

void TaskChapterBoss::bindAnimationManager() {
    CCBAnimationManager* manager = dynamic_cast<CCBAnimationManager*>(getUserObject());
    if (!manager || manager == m_pAnimationManager) return;
    manager->retain();
    CC_SAFE_RELEASE(m_pAnimationManager);
    m_pAnimationManager = manager;
    if (isRunning()) m_pAnimationManager->setDelegate(this);
}

void TaskChapterBoss::setConversation(const std::string& image, int group, CCObject* target, SEL_CallFuncO selector) {
    if (m_pAvatar && !image.empty()) m_imageLoader.loadImage(image, m_pAvatar, nullptr, nullptr);
    ConversationModel* talks = ConversationModel::getInstance();
    CCArray* lines = group < 1 ? talks->getRandomConversationGroup() : talks->getConversationGroup(unsigned(group));
    ConversationCfg* first =
        lines && lines->count() > 0 ? dynamic_cast<ConversationCfg*>(lines->objectAtIndex(0)) : nullptr;
    if (m_pText) m_pText->setString(first ? first->comment.c_str() : "");
    m_pListener = target;
    m_pfnListener = selector;
}

void TaskChapterBoss::popOut() {
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed("pop_out");
}

void TaskChapterBoss::popText() {
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed("pop_text");
    if (!m_pBossTips) return;
    m_pBossTips->stopAllActions();
    m_pBossTips->runAction(CCRepeatForever::create(
        CCSequence::create(CCFadeOut::create(kBlinkSeconds), CCFadeIn::create(kBlinkSeconds), nullptr)));
}

void TaskChapterBoss::onAvatarEnter(CCNode*) {
    if (m_pAvatar) tell("enter");
}

void TaskChapterBoss::completedAnimationSequenceNamed(const char* name) {
    const std::string sequence = name ? name : "";
    if (sequence == "pop_out" || sequence == "exit") tell(sequence.c_str());
}

void TaskChapterBoss::tell(const char* event) {
    if (m_pListener && m_pfnListener) (m_pListener->*m_pfnListener)(CCString::create(event));
}
