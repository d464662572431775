#include "UIDriver.h"

#include "CCBReader/CCBReader.h"
#include "CCDirector.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSUserDefaults.h"
#include "GLES/EAGLContext.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIView.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCArray.h"
#include "kmath/kmath.h"
#include "label_nodes/CCLabelProtocol.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"
#include "testsupport/ProcessStateFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <thread>

using namespace engine;

namespace testsupport {

namespace {

// What a step lets the network threads have between two frames while something is awaited.
const auto kNetworkPause = std::chrono::milliseconds(2);
// Run-loop passes allowed for one frame before the run loop counts as stuck.
const int kPassesPerFrame = 1000;
const long kTouchId = 7001;

// A context that lives until the process ends keeps the GL driver loaded while clients come and
// go: the driver, unloaded with the last context, would leave allocations the leak check reports.
void keepGLDriverLoaded() {
    static EAGLContext* keeper = EAGLContext::create(kEAGLRenderingAPIOpenGLES2).release();
    (void)keeper;
}

}  // namespace

UIDriver::UIDriver() : m_clock(1000.0) {}

UIDriver::~UIDriver() { stop(); }

bool UIDriver::start(const ClientOptions& options) {
    if (m_started) return fail("the client is already started");
    keepGLDriverLoaded();
    // Each start is as the process's first: nothing an earlier client left counts.
    resetProcessState();
    NSRunLoop::mainRunLoop().setClock(&m_clock);
    extension::CCBReader::setMemberBindingObserver(this);
    if (!m_launcher.launch(options)) {
        stop();
        return fail("the client did not start");
    }
    m_started = true;
    if (EAGLContext* context = EAGLContext::currentContext()) context->setFramesUnseen(true);
    return step();
}

void UIDriver::stop() {
    if (m_started) m_launcher.shutDown();
    // The settings go to the client's home while it is there; the next client reads its own.
    NSUserDefaults::resetStandardUserDefaults();
    m_started = false;
    extension::CCBReader::setMemberBindingObserver(nullptr);
    for (auto& member : m_members) member.first->release();
    m_members.clear();
    for (auto& control : m_selectors) control.first->release();
    m_selectors.clear();
    NSRunLoop::mainRunLoop().setClock(nullptr);
}

void UIDriver::onMemberBound(CCNode* node, const std::string& memberName) {
    auto found = m_members.find(node);
    if (found != m_members.end()) {
        found->second = memberName;
        return;
    }
    node->retain();
    m_members[node] = memberName;
}

void UIDriver::onSelectorBound(CCNode* node, const std::string& selectorName, bool resolved) {
    auto found = m_selectors.find(node);
    if (found == m_selectors.end()) {
        node->retain();
        found = m_selectors.emplace(node, BoundSelector()).first;
    }
    found->second = {selectorName, resolved};
}

std::string UIDriver::memberOf(CCNode* node) const {
    auto found = m_members.find(node);
    return found == m_members.end() ? std::string() : found->second;
}

std::string UIDriver::selectorOf(CCNode* control) const {
    auto found = m_selectors.find(control);
    return found == m_selectors.end() ? std::string() : found->second.name;
}

bool UIDriver::isSelectorResolved(CCNode* control) const {
    auto found = m_selectors.find(control);
    return found == m_selectors.end() || found->second.resolved;
}

CCScene* UIDriver::runningScene() const { return CCDirector::sharedDirector()->getRunningScene(); }

bool UIDriver::isShown(CCNode* node) {
    for (CCNode* at = node; at; at = at->getParent())
        if (!at->isVisible()) return false;
    return node->isRunning();
}

unsigned UIDriver::framesDrawn() const { return CCDirector::sharedDirector()->getTotalFrames(); }

CCNode* UIDriver::find(const std::function<bool(CCNode*)>& match) const { return findFrom(runningScene(), match); }

CCNode* UIDriver::findFrom(CCNode* root, const std::function<bool(CCNode*)>& match) const {
    std::deque<CCNode*> pending;
    if (root) pending.push_back(root);
    while (!pending.empty()) {
        CCNode* node = pending.front();
        pending.pop_front();
        if (match(node)) return node;
        CCArray* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            pending.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
    }
    return nullptr;
}

CCNode* UIDriver::findByMember(const std::string& memberName) {
    CCNode* node = find([&](CCNode* candidate) {
        auto found = m_members.find(candidate);
        return found != m_members.end() && found->second == memberName;
    });
    if (!node) fail("no node bound to the member " + memberName + " in the running scene");
    return node;
}

CCNode* UIDriver::findByMemberUnder(CCNode* root, const std::string& memberName) {
    CCNode* node = findFrom(root, [&](CCNode* candidate) {
        auto found = m_members.find(candidate);
        return found != m_members.end() && found->second == memberName;
    });
    if (!node) fail("no node under the given one is bound to the member " + memberName);
    return node;
}

CCNode* UIDriver::findByText(const std::string& text) {
    CCNode* node = find(
        [&](CCNode* candidate) { return dynamic_cast<CCLabelProtocol*>(candidate) && labelText(candidate) == text; });
    if (!node) fail("no label shows \"" + text + "\" in the running scene");
    return node;
}

CCNode* UIDriver::findByTagPath(const std::vector<int>& tags) {
    CCNode* node = runningScene();
    std::string path;
    for (int tag : tags) {
        path += "/" + std::to_string(tag);
        node = node ? node->getChildByTag(tag) : nullptr;
        if (!node) {
            fail("no node at the tag path " + path + " of the running scene");
            return nullptr;
        }
    }
    return node;
}

std::string UIDriver::labelText(CCNode* node) {
    CCLabelProtocol* label = dynamic_cast<CCLabelProtocol*>(node);
    const char* text = label ? label->getString() : nullptr;
    return text ? text : "";
}

// Design points go to the GL view's pixels (viewport and scale of the design resolution), then to
// window points (top left origin) by the screen's scale.
CGPoint UIDriver::windowPoint(const CCPoint& designPoint) const {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    const CCRect& viewport = view->getViewPortRect();
    const float fromTop = CCDirector::sharedDirector()->getWinSize().height - designPoint.y;
    const float x = designPoint.x * view->getScaleX() + viewport.origin.x;
    const float y = fromTop * view->getScaleY() + viewport.origin.y;
    const CGFloat scale = UIScreen::mainScreen()->scale();
    return CGPointMake(x / scale, y / scale);
}

void UIDriver::tapAt(const CCPoint& point) { tapWindowPoint(windowPoint(point)); }

void UIDriver::tapWindowPoint(CGPoint point) {
    const std::vector<std::pair<long, CGPoint>> finger = {{kTouchId, point}};
    UIApplication::sharedApplication().touchesBegan(finger);
    UIApplication::sharedApplication().touchesEnded(finger);
}

bool UIDriver::tap(CCNode* node) {
    if (!node) return fail("nothing to tap");
    if (!isShown(node)) return fail("the node to tap is not visible on screen");
    const CCSize size = node->getContentSize();
    const CCPoint middle = node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    // A finger off the window touches nothing: such a tap would do nothing and look done.
    const CCSize screen = CCDirector::sharedDirector()->getWinSize();
    if (!CCRect(0, 0, screen.width, screen.height).containsPoint(middle))
        return fail("the middle of the node to tap is off the screen");
    tapAt(middle);
    return true;
}

void UIDriver::type(const std::string& text) { UIKeyboard::shared().typeText(text); }

// ---- Input through the window ----

CGPoint UIDriver::pointOnWindow(const CCPoint& designPoint) const {
    const CGPoint inView = windowPoint(designPoint);
    const CGRect view = NativeViews::frameOnScreen(EAGLView::sharedEGLView());
    return CGPointMake(inView.x + view.origin.x, inView.y + view.origin.y);
}

CCRect UIDriver::pixelRectOnWindow(CCNode* node) const {
    const CCSize size = node->getContentSize();
    const CGFloat scale = UIScreen::mainScreen()->scale();
    const CGPoint a = pointOnWindow(node->convertToWorldSpace(CCPointZero));
    const CGPoint b = pointOnWindow(node->convertToWorldSpace(CCPoint(size.width, size.height)));
    return CCRect(float(std::min(a.x, b.x) * scale), float(std::min(a.y, b.y) * scale),
                  float(std::abs(b.x - a.x) * scale), float(std::abs(b.y - a.y) * scale));
}

bool UIDriver::tapOnWindow(CCNode* node) {
    if (!node) return fail("nothing to tap on the window");
    if (!isShown(node)) return fail("the node to tap on the window is not visible");
    const CCRect box = pixelRectOnWindow(node);
    return clickPixel(int(box.origin.x + box.size.width / 2), int(box.origin.y + box.size.height / 2));
}

bool UIDriver::tapOnWindowAt(const CCPoint& designPoint) {
    const CGFloat scale = UIScreen::mainScreen()->scale();
    const CGPoint point = pointOnWindow(designPoint);
    return clickPixel(int(point.x * scale), int(point.y * scale));
}

bool UIDriver::clickPixel(int x, int y) {
    // A click off the window reaches nothing: such a tap would do nothing and look done.
    const CGRect screen = UIScreen::mainScreen()->bounds();
    const CGFloat scale = UIScreen::mainScreen()->scale();
    if (x < 0 || y < 0 || x >= screen.size.width * scale || y >= screen.size.height * scale)
        return fail("the pixel to click is off the window");
    if (!UIWindowInput::moveMouse(x, y, false) || !UIWindowInput::pressMouseButton(x, y, true))
        return fail("the window system took no mouse button");
    if (!step()) return false;
    if (!UIWindowInput::pressMouseButton(x, y, false)) return fail("the window system took no mouse button");
    return step();
}

bool UIDriver::typeOnWindow(const std::string& text) {
    if (!UIWindowInput::typeText(text)) return fail("the window system took no text");
    return step();
}

bool UIDriver::pressKey(UIWindowKey key) {
    if (!UIWindowInput::pressKey(key, true) || !UIWindowInput::pressKey(key, false))
        return fail("the window system took no key");
    return step();
}

// ---- end of input through the window ----

bool UIDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const unsigned before = framesDrawn();
        int passes = 0;
        while (framesDrawn() == before) {
            if (++passes > kPassesPerFrame || !NSRunLoop::mainRunLoop().runOnce())
                return fail("the run loop stopped drawing frames");
        }
    }
    return true;
}

bool UIDriver::stepUntil(const std::function<bool()>& condition, const std::string& awaited, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        if (!step()) return fail(m_error + " while waiting for " + awaited);
        std::this_thread::sleep_for(kNetworkPause);
    }
    if (condition()) return true;
    return fail("still waiting for " + awaited + " after " + std::to_string(maxFrames) + " frames");
}

// Unless the last frame presented was whole, draws the scene as it stands once more, whole: as the
// director draws a frame, but with no time passing, so the game is where the last step left it.
bool UIDriver::seeFrame() {
    EAGLContext* context = EAGLContext::currentContext();
    if (!context || !context->lastPresentedFrame().empty()) return true;
    return drawWholeFrame();
}

const PresentedFrame* UIDriver::redrawnFrame() {
    EAGLContext* context = EAGLContext::currentContext();
    if (!context || !drawWholeFrame()) return nullptr;
    return &context->lastPresentedFrame();
}

bool UIDriver::drawWholeFrame() {
    EAGLContext* context = EAGLContext::currentContext();
    CCDirector* director = CCDirector::sharedDirector();
    if (!director->getOpenGLView()) return true;
    context->setFramesUnseen(false);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    kmGLPushMatrix();
    if (CCScene* scene = director->getRunningScene()) scene->visit();
    if (CCNode* notifications = director->getNotificationNode()) notifications->visit();
    kmGLPopMatrix();
    director->getOpenGLView()->swapBuffers();
    context->setFramesUnseen(true);
    return !context->lastPresentedFrame().empty() || fail("no whole frame could be drawn");
}

bool UIDriver::saveFrame(const std::string& path) {
    if (!seeFrame() || !m_launcher.writeScreenshot(path)) return fail("no frame saved to " + path);
    return true;
}

int UIDriver::presentedPixelsOver(CCNode* node, uint32_t rgb, int tolerance) {
    seeFrame();
    const CCSize size = node->getContentSize();
    const CCPoint from = node->convertToWorldSpace(CCPointZero);
    const CCPoint to = node->convertToWorldSpace(CCPoint(size.width, size.height));
    auto near = [&](uint32_t pixel, int shift) {
        return std::abs(int((pixel >> (shift + 8)) & 255) - int((rgb >> shift) & 255)) <= tolerance;
    };
    int count = 0;
    for (float x = std::min(from.x, to.x); x < std::max(from.x, to.x); ++x) {
        for (float y = std::min(from.y, to.y); y < std::max(from.y, to.y); ++y) {
            const uint32_t pixel = presentedColourAt(windowPoint(CCPoint(x, y)));
            count += near(pixel, 16) && near(pixel, 8) && near(pixel, 0);
        }
    }
    return count;
}

// ---- Native views ----

UIView* UIDriver::findNativeView(const std::string& text) const { return m_native.find(text); }

UIView* UIDriver::findNativeViewByTag(int tag) const { return m_native.findByTag(tag); }

bool UIDriver::tapNativeView(UIView* view) { return m_native.tap(view) || fail(m_native.lastError()); }

bool UIDriver::dragNativeView(UIView* view, CGPoint offset) {
    return m_native.drag(view, offset) || fail(m_native.lastError());
}

bool UIDriver::typeInto(UITextField* field, const std::string& text) {
    return m_native.typeInto(field, text) || fail(m_native.lastError());
}

bool UIDriver::pressReturn() { return m_native.pressReturn() || fail(m_native.lastError()); }

UIAlertView* UIDriver::visibleAlert() const { return m_native.visibleAlert(); }

bool UIDriver::answerAlert(const std::string& buttonTitle) {
    return m_native.answerAlert(buttonTitle) || fail(m_native.lastError());
}

uint32_t UIDriver::presentedColourAt(CGPoint point) {
    seeFrame();
    EAGLContext* context = EAGLContext::currentContext();
    if (!context) return 0;
    const CGFloat scale = UIScreen::mainScreen()->scale();
    return context->lastPresentedFrame().pixel(int(point.x * scale), int(point.y * scale));
}

// ---- end of native views ----

bool UIDriver::fail(const std::string& message) {
    m_error = message;
    return false;
}

}  // namespace testsupport
