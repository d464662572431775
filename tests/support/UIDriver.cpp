#include "UIDriver.h"

#include "CCBReader/CCBReader.h"
#include "CCDirector.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "Foundation/BackgroundWork.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSUserDefaults.h"
#include "ServerTime.h"
#include "devserver/WorldClock.h"
#include "GLES/EAGLContext.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UITextField.h"
#include "UIKit/UITextView.h"
#include "UIKit/UIView.h"
#include "base/net/NetManager.h"
#include "base/net/xtea.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCArray.h"
#include "kmath/kmath.h"
#include "label_nodes/CCLabelProtocol.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"
#include "testsupport/ProcessStateFixture.h"

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <ctime>
#include <deque>

using namespace engine;

namespace testsupport {

namespace {

// Run-loop passes allowed for one frame before the run loop counts as stuck.
const int kPassesPerFrame = 1000;
// Frames a click waits for the node to show, as a dialog's opening shows its buttons.
const int kFramesToShow = 30;
// Frames a scroll view is given to come to rest after a stroke.
const int kFramesToSettle = 60;
// Mouse motions of a drag, each in a frame of its own.
const int kDragSteps = 6;

// A context that lives until the process ends keeps the GL driver loaded while clients come and
// go: the driver, unloaded with the last context, would leave allocations the leak check reports.
void keepGLDriverLoaded() {
    static EAGLContext* keeper = EAGLContext::create(kEAGLRenderingAPIOpenGLES2).release();
    (void)keeper;
}

// The driver whose clock the client's device time follows while its client runs.
const UIDriver* g_timekeeper = nullptr;
// That time of day as the frame being stepped has it, for the demo world's rules on the server's
// thread: the world and the client count the same seconds.
std::atomic<std::time_t> g_worldTime{0};

std::time_t worldTime() { return g_worldTime.load(); }

// The padding of the frames enciphered while a client runs. The client and the demo world's server
// encipher in this one process, on two threads; drawn from the system's random numbers, their
// padding would take draws from the game's own (a battle's rolls, an animation's pauses) in
// whichever order the threads came, and the game's draws would change from run to run.
std::atomic<uint32_t> g_paddingDraws{0};
int paddingByte() { return int((g_paddingDraws.fetch_add(1) * 2654435761u) >> 24); }

// The device's time of day as a client the driver starts begins: one fixed moment, within the demo
// world's dated offers, so that two runs meet the same times of day, countdowns and draws of the
// random numbers the client seeds from its clock, whenever they run.
constexpr double kDeviceTimeAtStart = 1780286400.0;  // 1 June 2026, 04:00 UTC

}  // namespace

UIDriver::UIDriver() : m_clock(1000.0), m_deviceTimeOrigin(kDeviceTimeAtStart - m_clock.now()) {}

time_t UIDriver::deviceTime() { return time_t(g_timekeeper->m_deviceTimeOrigin + g_timekeeper->m_clock.now()); }

UIDriver::~UIDriver() { stop(); }

bool UIDriver::start(const ClientOptions& options) {
    if (m_started) return fail("the client is already started");
    keepGLDriverLoaded();
    // Each start is as the process's first: nothing an earlier client left counts.
    resetProcessState();
    NSRunLoop::mainRunLoop().setClock(&m_clock);
    g_timekeeper = this;
    xteaSetRandomSource(&paddingByte);
    ServerTime::setDeviceClock(&UIDriver::deviceTime);
    g_worldTime.store(deviceTime());
    devserver::setWorldClock(&worldTime);
    extension::CCBReader::setMemberBindingObserver(this);
    if (!m_launcher.launch(options)) {
        stop();
        return fail("the client did not start");
    }
    m_started = true;
    publishTime();
    NetManager::getInstance()->setSocketClock([time = m_socketTime] { return time->load(); });
    if (EAGLContext* context = EAGLContext::currentContext()) context->setFramesUnseen(!m_everyFrameSeen);
    return step();
}

void UIDriver::stop() {
    if (m_started) {
        closeGameConnection();
        m_launcher.shutDown();
        NetManager::getInstance()->setSocketClock(nullptr);
    }
    // The settings go to the client's home while it is there; the next client reads its own.
    NSUserDefaults::resetStandardUserDefaults();
    m_started = false;
    extension::CCBReader::setMemberBindingObserver(nullptr);
    for (auto& member : m_members) member.first->release();
    m_members.clear();
    for (auto& control : m_selectors) control.first->release();
    m_selectors.clear();
    NSRunLoop::mainRunLoop().setClock(nullptr);
    if (g_timekeeper == this) {
        ServerTime::setDeviceClock(nullptr);
        devserver::setWorldClock(nullptr);
        xteaSetRandomSource(nullptr);
        g_timekeeper = nullptr;
    }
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

// A node is bound once as a member and once more as a control with a call-back, each holding it.
void UIDriver::forgetUnheldNodes() {
    std::vector<CCNode*> unheld;
    auto collect = [&](CCNode* node) {
        const unsigned held = unsigned(m_members.count(node) + m_selectors.count(node));
        if (node->retainCount() <= held) unheld.push_back(node);
    };
    for (auto& member : m_members) collect(member.first);
    for (auto& control : m_selectors)
        if (!m_members.count(control.first)) collect(control.first);
    for (CCNode* node : unheld) {
        if (m_members.erase(node)) node->release();
        if (m_selectors.erase(node)) node->release();
    }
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

bool UIDriver::appEnded() const { return m_started && NSRunLoop::mainRunLoop().stopped(); }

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

bool UIDriver::tap(CCNode* node) { return tapOnWindow(node); }

bool UIDriver::tapAt(const CCPoint& point) { return tapOnWindowAt(point); }

bool UIDriver::type(const std::string& text) { return typeOnWindow(text); }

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
    if (!node) return fail("nothing to tap");
    if (!awaitShown(node)) return fail("the node to tap is not visible on screen");
    // A click off the screen reaches nothing: such a tap would do nothing and look done.
    const CCSize size = node->getContentSize();
    const CCPoint middle = node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    const CCSize screen = CCDirector::sharedDirector()->getWinSize();
    if (!CCRect(0, 0, screen.width, screen.height).containsPoint(middle))
        return fail("the middle of the node to tap is off the screen");
    const CCRect box = pixelRectOnWindow(node);
    return clickPixel(int(box.origin.x + box.size.width / 2), int(box.origin.y + box.size.height / 2));
}

// A person clicks what they see: a dialog opening shows its buttons a frame after it is added.
bool UIDriver::awaitShown(CCNode* node) {
    node->retain();
    for (int frame = 0; frame < kFramesToShow && !isShown(node); ++frame)
        if (!step()) break;
    const bool shown = isShown(node);
    node->release();
    return shown;
}

bool UIDriver::tapOnWindowAt(const CCPoint& designPoint) { return clickPoint(pointOnWindow(designPoint)); }

bool UIDriver::clickPoint(CGPoint point) {
    const CGFloat scale = UIScreen::mainScreen()->scale();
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

bool UIDriver::typeIntoBox(CCNode* box, const std::string& text) {
    if (!tap(box)) return false;
    if (!dynamic_cast<UITextField*>(UIResponder::firstResponder()))
        return fail("a click on the edit box gave no field the keyboard");
    // Return ends a one-line field's editing; a box of several lines takes it as a new line, and a
    // click beside the box ends it.
    const bool severalLines = dynamic_cast<UITextView*>(UIResponder::firstResponder()) != nullptr;
    return clearFocusedField() && typeOnWindow(text) && (severalLines ? tapBeside(box) : pressKey(UIWindowKeyReturn)) &&
           step(2);
}

bool UIDriver::clickAndType(CCNode* box, const std::string& text) {
    if (!tapOnWindow(box)) return false;
    if (!dynamic_cast<UITextField*>(UIResponder::firstResponder()))
        return fail("a click on the edit box gave no field the keyboard");
    return text.empty() || typeOnWindow(text);
}

bool UIDriver::clearFocusedField() {
    auto* field = dynamic_cast<UITextField*>(UIResponder::firstResponder());
    if (!field) return fail("no field is being edited");
    for (size_t key = 0, held = field->text().size(); key < held && !field->text().empty(); ++key)
        if (!pressKey(UIWindowKeyBackspace)) return false;
    return field->text().empty() || fail("the backspace key left text in the field");
}

bool UIDriver::tapBeside(CCNode* node) {
    const CCRect box = node->boundingBox();
    const CCPoint corner = node->getParent()->convertToWorldSpace(CCPoint(box.getMinX(), box.getMinY()));
    return tapAt(CCPoint(corner.x + 4, corner.y - 12));
}

bool UIDriver::dragOnWindow(const CCPoint& from, const CCPoint& to) {
    return dragPixels(pointOnWindow(from), pointOnWindow(to));
}

bool UIDriver::dragPixels(CGPoint from, CGPoint to) {
    const CGFloat scale = UIScreen::mainScreen()->scale();
    auto pixel = [scale](CGFloat points) { return int(points * scale); };
    if (!UIWindowInput::moveMouse(pixel(from.x), pixel(from.y), false) ||
        !UIWindowInput::pressMouseButton(pixel(from.x), pixel(from.y), true))
        return fail("the window system took no mouse button");
    if (!step()) return false;
    for (int i = 1; i <= kDragSteps; ++i) {
        const CGFloat t = CGFloat(i) / kDragSteps;
        if (!UIWindowInput::moveMouse(pixel(from.x + (to.x - from.x) * t), pixel(from.y + (to.y - from.y) * t), true))
            return fail("the window system took no mouse motion");
        if (!step()) return false;
    }
    // Held still before it is let go, as a person ends a drag that is to stop where it is: no fling.
    if (!UIWindowInput::moveMouse(pixel(to.x), pixel(to.y), true) || !step() ||
        !UIWindowInput::pressMouseButton(pixel(to.x), pixel(to.y), false))
        return fail("the window system took no mouse button");
    return step();
}

namespace {

CCPoint middleInWorld(CCNode* node) {
    const CCSize size = node->getContentSize();
    return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
}

bool middleInside(extension::CCScrollView* view, CCNode* node) {
    const CCPoint middle = middleInWorld(node);
    const CCPoint origin = view->convertToWorldSpace(CCPointZero);
    const CCPoint corner = view->convertToWorldSpace(CCPoint(view->getViewSize().width, view->getViewSize().height));
    return middle.x > std::min(origin.x, corner.x) && middle.x < std::max(origin.x, corner.x) &&
           middle.y > std::min(origin.y, corner.y) && middle.y < std::max(origin.y, corner.y);
}

extension::CCScrollView* scrollViewAbove(CCNode* node) {
    for (CCNode* at = node->getParent(); at; at = at->getParent())
        if (auto* view = dynamic_cast<extension::CCScrollView*>(at)) return view;
    return nullptr;
}

}  // namespace

bool UIDriver::insideItsScrollView(CCNode* node) {
    extension::CCScrollView* view = scrollViewAbove(node);
    return !view || middleInside(view, node);
}

bool UIDriver::wholeInsideItsScrollView(CCNode* node) {
    extension::CCScrollView* view = scrollViewAbove(node);
    if (!view) return true;
    const CCSize size = node->getContentSize();
    const CCPoint from = node->convertToWorldSpace(CCPointZero);
    const CCPoint to = node->convertToWorldSpace(CCPoint(size.width, size.height));
    const CCPoint origin = view->convertToWorldSpace(CCPointZero);
    const CCPoint corner = view->convertToWorldSpace(CCPoint(view->getViewSize().width, view->getViewSize().height));
    return std::min(from.x, to.x) >= std::min(origin.x, corner.x) &&
           std::max(from.x, to.x) <= std::max(origin.x, corner.x) &&
           std::min(from.y, to.y) >= std::min(origin.y, corner.y) &&
           std::max(from.y, to.y) <= std::max(origin.y, corner.y);
}

bool UIDriver::scrollUntilShown(extension::CCScrollView* view, const CCPoint& stroke,
                                const std::function<CCNode*()>& target, int maxStrokes) {
    if (!view || !isShown(view)) return fail("no scroll view on screen to scroll");
    for (int i = 0; i <= maxStrokes; ++i) {
        CCNode* node = target();
        if (node && isShown(node) && middleInside(view, node)) return true;
        if (i == maxStrokes) break;
        const CCPoint from = view->convertToWorldSpace(
            CCPoint(view->getViewSize().width / 2 - stroke.x / 2, view->getViewSize().height / 2 - stroke.y / 2));
        if (!dragOnWindow(from, CCPoint(from.x + stroke.x, from.y + stroke.y)) || !step(kFramesToSettle)) return false;
    }
    return fail("the scroll view did not bring the node into sight in " + std::to_string(maxStrokes) + " strokes");
}

// ---- end of input through the window ----

bool UIDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (appEnded()) return fail("the app has ended: it was asked to quit");
        forgetUnheldNodes();
        // The frame sees whatever the other threads have on its way by now, however slowly they run.
        publishTime();
        BackgroundWork::waitUntilSettled();
        const unsigned before = framesDrawn();
        int passes = 0;
        while (framesDrawn() == before) {
            if (++passes > kPassesPerFrame || !NSRunLoop::mainRunLoop().runOnce())
                return fail("the run loop stopped drawing frames");
        }
    }
    // What the last frame sent is through as well: a test that reads the server's record or the
    // client's state after a step reads it at the same point whatever the machine's speed.
    BackgroundWork::waitUntilSettled();
    return true;
}

bool UIDriver::stepUntil(const std::function<bool()>& condition, const std::string& awaited, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        if (!step()) return fail(m_error + " while waiting for " + awaited);
    }
    if (condition()) return true;
    return fail("still waiting for " + awaited + " after " + std::to_string(maxFrames) + " frames");
}

void UIDriver::publishTime() {
    m_socketTime->store(uint64_t(m_clock.now() * 1000));
    if (g_timekeeper == this) g_worldTime.store(deviceTime());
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
    context->setFramesUnseen(!m_everyFrameSeen);
    return !context->lastPresentedFrame().empty() || fail("no whole frame could be drawn");
}

bool UIDriver::saveFrame(const std::string& path) {
    if (!seeFrame() || !m_launcher.writeScreenshot(path)) return fail("no frame saved to " + path);
    return true;
}

int UIDriver::brightnessAt(CCNode* node) {
    const PresentedFrame* frame = node ? redrawnFrame() : nullptr;
    if (!frame) return -1;
    const CCRect box = pixelRectOnWindow(node);
    const uint32_t colour =
        frame->pixel(int(box.origin.x + box.size.width / 2), int(box.origin.y + box.size.height / 2));
    return int(colour >> 24) + int((colour >> 16) & 0xFF) + int((colour >> 8) & 0xFF);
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

bool UIDriver::tapNativeView(UIView* view) {
    CGPoint middle;
    if (!m_native.pointToTap(view, middle)) return fail(m_native.lastError());
    return clickPoint(middle);
}

bool UIDriver::dragNativeView(UIView* view, CGPoint offset) {
    CGPoint from;
    if (!m_native.pointToTap(view, from)) return fail(m_native.lastError());
    return dragPixels(from, CGPointMake(from.x + offset.x, from.y + offset.y));
}

bool UIDriver::typeInto(UITextField* field, const std::string& text) {
    if (!tapNativeView(field)) return false;
    if (!field->isFirstResponder()) return fail("the text field did not start editing on a click");
    return typeOnWindow(text);
}

bool UIDriver::pressReturn() {
    if (!dynamic_cast<UITextField*>(UIResponder::firstResponder())) return fail("no field takes the return key");
    return pressKey(UIWindowKeyReturn);
}

UIAlertView* UIDriver::visibleAlert() const { return m_native.visibleAlert(); }

// The title is copied first: callers pass the alert's own button title, which the click frees.
bool UIDriver::answerAlert(const std::string& buttonTitle) {
    const std::string title = buttonTitle;
    UIAlertView* alert = m_native.visibleAlert();
    CGPoint button;
    if (!m_native.alertButtonPoint(title, button)) return fail(m_native.lastError());
    if (!clickPoint(button)) return false;
    if (m_native.visibleAlert() == alert) return fail("the alert stayed after a click on " + title);
    return true;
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
