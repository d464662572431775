#include "ScrollPlaceKeeper.h"

#include "CCDirector.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "cocoa/CCArray.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

#include <climits>
#include <cmath>

using namespace engine;
using namespace engine::extension;

namespace {

// Ahead of every other delegate, so the first touch is seen whatever takes it.
const int kTouchPriority = INT_MIN + 1;
const float kSlack = 0.5f;

void collect(CCNode* node, std::vector<CCScrollView*>& views) {
    if (CCScrollView* view = dynamic_cast<CCScrollView*>(node)) views.push_back(view);
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        collect(static_cast<CCNode*>(children->objectAtIndex(i)), views);
}

std::vector<CCScrollView*> scrollViews(CCNode* root) {
    std::vector<CCScrollView*> views;
    if (root) collect(root, views);
    return views;
}

// Only lists keep their place: a strip that scrolls sideways (the home page's function strip)
// starts at its first item again.
bool isList(CCScrollView* view) { return view->getDirection() == kCCScrollViewDirectionVertical; }

// A list starts with its first row at the top: the lowest offset.
float distanceFromStart(CCScrollView* view) { return view->getContentOffset().y - view->minContainerOffset().y; }

float scrollRange(CCScrollView* view) { return view->maxContainerOffset().y - view->minContainerOffset().y; }

void moveToPlace(CCScrollView* view, float place) {
    if (place <= 0 || !isList(view) || std::fabs(distanceFromStart(view)) > kSlack ||
        scrollRange(view) + kSlack < place)
        return;
    view->setContentOffset(CCPoint(view->getContentOffset().x, view->minContainerOffset().y + place), false);
}

}  // namespace

std::vector<float> ScrollPlaceKeeper::measure(CCNode* root) {
    std::vector<float> places;
    bool scrolled = false;
    for (CCScrollView* view : scrollViews(root)) {
        places.push_back(isList(view) ? distanceFromStart(view) : 0);
        scrolled = scrolled || places.back() > kSlack;
    }
    if (!scrolled) places.clear();
    return places;
}

ScrollPlaceKeeper* ScrollPlaceKeeper::create(const std::vector<float>& places) {
    ScrollPlaceKeeper* keeper = new ScrollPlaceKeeper(places);
    keeper->init();
    keeper->autorelease();
    return keeper;
}

void ScrollPlaceKeeper::keepOn(CCNode* scene) {
    if (!scene) return;
    if (CCNode* old = scene->getChildByTag(kTag)) scene->removeChild(old, true);
    const std::vector<float> places = measure(scene);
    if (!places.empty()) scene->addChild(create(places), 0, kTag);
}

void ScrollPlaceKeeper::onEnter() {
    CCNode::onEnter();
    m_bWatching = true;
    scheduleUpdate();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void ScrollPlaceKeeper::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    unscheduleUpdate();
    CCNode::onExit();
}

void ScrollPlaceKeeper::update(float) {
    if (!m_bWatching) return;
    const std::vector<CCScrollView*> views = scrollViews(getParent());
    for (size_t i = 0; i < views.size() && i < m_places.size(); ++i) moveToPlace(views[i], m_places[i]);
}

bool ScrollPlaceKeeper::ccTouchBegan(CCTouch*, CCEvent*) {
    m_bWatching = false;
    return false;
}
