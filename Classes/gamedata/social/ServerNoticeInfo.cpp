#include "ServerNoticeInfo.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "support/CCNotificationCenter.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCScissorNode.h"
#include "tools/CharacterBoundaries.h"

#include <algorithm>

using namespace engine;

namespace {

const char* const kSceneEntered = "MSG_SceneEnterTransitionDidFinish";
const float kWidthShare = 0.8f;
const float kHeight = 50;
const float kFontSize = 22;
const float kStep = 2;
const GLubyte kBackingOpacity = 175;

ServerNoticeInfo* g_banner = nullptr;

// The longest head of the text, in whole characters, that keeps within the bytes.
std::string boundedText(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    const std::vector<size_t> boundaries = characterBoundaries(text.substr(0, maxBytes + 1));
    auto end = std::upper_bound(boundaries.begin(), boundaries.end(), maxBytes);
    return text.substr(0, *(end - 1));
}

}  // namespace

ServerNoticeInfo* ServerNoticeInfo::getInstance() {
    if (!g_banner) {
        g_banner = create();
        CC_SAFE_RETAIN(g_banner);
    }
    return g_banner;
}

void ServerNoticeInfo::destroyInstance() {
    if (!g_banner) return;
    ServerNoticeInfo* banner = g_banner;
    g_banner = nullptr;
    if (banner->getParent()) banner->removeFromParentAndCleanup(true);
    banner->release();
}

ServerNoticeInfo* ServerNoticeInfo::create() {
    ServerNoticeInfo* banner = new ServerNoticeInfo();
    if (!banner->init()) {
        banner->release();
        return nullptr;
    }
    banner->autorelease();
    return banner;
}

ServerNoticeInfo::~ServerNoticeInfo() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(ServerNoticeInfo::updateScroll),
                                                                     this);
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

bool ServerNoticeInfo::init() {
    if (!CCNode::init()) return false;
    const CCSize size(CCDirector::sharedDirector()->getWinSize().width * kWidthShare, kHeight);
    setContentSize(size);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    CCScissorNode* clip = CCScissorNode::create(size);
    CCLayerColor* backing = CCLayerColor::create(ccColor4B{0, 0, 0, kBackingOpacity}, size.width, size.height);
    clip->addChild(backing, -1, kBackingTag);
    CCHtmlTTF* label = CCHtmlTTF::create();
    label->setAutoWidth(true);
    label->setAutoHeight(true);
    label->setAutoWrap(false);
    label->setFontSize(kFontSize);
    label->setPosition(CCPointZero);
    clip->addChild(label, 1, kLabelTag);
    addChild(clip, 0, kClipTag);
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(ServerNoticeInfo::onSceneEnterTransitionDidFinish), kSceneEntered, nullptr);
    return true;
}

CCHtmlTTF* ServerNoticeInfo::getLabel() const {
    CCNode* clip = const_cast<ServerNoticeInfo*>(this)->getChildByTag(kClipTag);
    return clip ? dynamic_cast<CCHtmlTTF*>(clip->getChildByTag(kLabelTag)) : nullptr;
}

void ServerNoticeInfo::onExit() {
    CCNode::onExit();
    m_bShowing = false;
}

void ServerNoticeInfo::add(const std::string& text, bool atHead) {
    Waiting notice{m_arrivals++, boundedText(text, kMaxNoticeBytes)};
    if (atHead)
        m_waiting.push_front(std::move(notice));
    else
        m_waiting.push_back(std::move(notice));
    if (m_waiting.size() <= kMaxWaiting) return;
    m_waiting.erase(std::min_element(m_waiting.begin(), m_waiting.end(),
                                     [](const Waiting& a, const Waiting& b) { return a.arrival < b.arrival; }));
}

bool ServerNoticeInfo::showNext() {
    if (m_bShowing) return true;
    if (m_waiting.empty()) return false;
    CCHtmlTTF* label = getLabel();
    label->setString(m_waiting.front().text.c_str());
    m_waiting.pop_front();
    const CCSize clip = getContentSize();
    const CCSize text = label->getContentSize();
    const CCPoint anchor = label->getAnchorPoint();
    label->setPosition(
        CCPoint(clip.width + text.width * anchor.x, clip.height * 0.5f - text.height * (0.5f - anchor.y)));
    m_bShowing = true;
    if (!getParent()) attachToRunningScene();
    return true;
}

void ServerNoticeInfo::attachToRunningScene() {
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (getParent() || !scene) return;
    const CCSize size = scene->getContentSize();
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setPosition(CCPoint(size.width * 0.5f, size.height * 4 / 5));
    scene->addChild(this, kSceneZOrder, kSceneTag);
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    scheduler->unscheduleSelector(schedule_selector(ServerNoticeInfo::updateScroll), this);
    scheduler->scheduleSelector(schedule_selector(ServerNoticeInfo::updateScroll), this, 0, false);
}

void ServerNoticeInfo::onSceneEnterTransitionDidFinish(CCObject*) { attachToRunningScene(); }

void ServerNoticeInfo::updateScroll(float) {
    CCHtmlTTF* label = getLabel();
    const float leftEdge = -(label->getContentSize().width * (1 - label->getAnchorPoint().x));
    if (!(label->getPositionX() < leftEdge)) {
        label->setPositionX(label->getPositionX() - kStep);
        return;
    }
    // The next notice scrolls on the same schedule; only the last one ends it.
    m_bShowing = false;
    if (showNext()) return;
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(ServerNoticeInfo::updateScroll),
                                                                     this);
    autorelease();  // the banner outlives this call by the frame
    retain();
    destroyInstance();
}
