#pragma once

#include "ClientLauncher.h"
#include "ClientOptions.h"
#include "NativeViews.h"

#include "CCBReader/CCBMemberBindingObserver.h"
#include "Foundation/NSClock.h"
#include "GLES/PresentedFrame.h"
#include "UIKit/UIWindowInput.h"
#include "cocoa/CCGeometry.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CCNode;
class CCScene;
namespace extension {
class CCScrollView;
}
}  // namespace engine
class UIAlertView;
class UITextField;
class UIView;

namespace testsupport {

// Drives the client in this process as a player would: starts its app on a manual clock against a
// bundle and a server, finds nodes by the member name a scene document bound them to, by label
// text or by tag path, clicks them and types through the window's event path, steps frames until
// something holds, reads labels and saves frames. Every input is what a person's mouse and
// keyboard give: SDL events put into the queue the platform layer reads, so hit-testing, native
// views over the GL view, touch priorities, swallowing, focus and the keyboard all take part.
// Failures leave a message naming what was looked for in lastError().
class UIDriver : public engine::extension::CCBMemberBindingObserver {
public:
    UIDriver();
    ~UIDriver();
    UIDriver(const UIDriver&) = delete;
    UIDriver& operator=(const UIDriver&) = delete;

    // The client's options as on its command line (--bundle, --home, --web-base ...).
    bool start(const ClientOptions& options);
    void stop();

    engine::CCScene* runningScene() const;
    // The first node of the running scene (depth first) that a document bound to the member.
    engine::CCNode* findByMember(const std::string& memberName);
    // The same under the node (itself included), whichever document bound it: a row that keeps
    // its members itself, out of its owner's reach.
    engine::CCNode* findByMemberUnder(engine::CCNode* root, const std::string& memberName);
    // The first label of the running scene that shows exactly this text.
    engine::CCNode* findByText(const std::string& text);
    // The child of the running scene with the first tag, its child with the second, and so on.
    engine::CCNode* findByTagPath(const std::vector<int>& tags);

    // Whether the node is on the running scene with it and every node above it visible.
    static bool isShown(engine::CCNode* node);
    // A click on the middle of the node on the window (tapOnWindow).
    bool tap(engine::CCNode* node);
    // A click at a point of the design resolution (tapOnWindowAt).
    bool tapAt(const engine::CCPoint& point);
    // Text typed on the keyboard into whatever has the focus (typeOnWindow).
    bool type(const std::string& text);

    // ---- Input through the window: the events put into the queue the platform layer reads, and
    // frames stepped until it has read them ----
    // The node's box (its content size) on the window, in pixels from the top left, where the GL
    // view shows it now.
    engine::CCRect pixelRectOnWindow(engine::CCNode* node) const;
    // A click of the left mouse button on the middle of the node, which must be visible (within a
    // few frames, as a dialog's opening shows it) with its middle on the window: the button goes
    // down in one frame and up in the next.
    bool tapOnWindow(engine::CCNode* node);
    // The same at a point of the design resolution (640 x 960, origin bottom left).
    bool tapOnWindowAt(const engine::CCPoint& designPoint);
    // The text typed on the keyboard, a character at a time, then one frame.
    bool typeOnWindow(const std::string& text);
    // The key pressed and let go, then one frame.
    bool pressKey(UIWindowKey key);
    // A click on the edit box, which must then take the keyboard, what it holds taken back with the
    // backspace key, the text typed and Return (a click beside a box of several lines).
    bool typeIntoBox(engine::CCNode* box, const std::string& text);
    // A click on the edit box, which must then take the keyboard, and the text typed (none for an
    // empty text), the box left editing.
    bool clickAndType(engine::CCNode* box, const std::string& text);
    // Backspace until the field being edited holds nothing.
    bool clearFocusedField();
    // A click just below the node's lower left corner: beside a field, on what holds it.
    bool tapBeside(engine::CCNode* node);
    // The mouse's left button pressed at one design point, moved with it held to the other in a
    // few frames and let go there.
    bool dragOnWindow(const engine::CCPoint& from, const engine::CCPoint& to);
    // Strokes of the mouse over the scroll view, each dragging its content by `stroke` (design
    // points) and let settle, until `target` gives a node whose middle lies inside the view's
    // visible box, as a player scrolls a list to a row. False after maxStrokes.
    bool scrollUntilShown(engine::extension::CCScrollView* view, const engine::CCPoint& stroke,
                          const std::function<engine::CCNode*()>& target, int maxStrokes = 12);
    // Whether the node's middle lies inside the visible box of the scroll view it is in (true for a
    // node in none).
    static bool insideItsScrollView(engine::CCNode* node);
    // Whether the whole node lies inside the visible box of the scroll view it is in (true for a
    // node in none): nothing of it is cut by the list's edge.
    static bool wholeInsideItsScrollView(engine::CCNode* node);
    // ---- end of input through the window ----

    // Runs the main run loop until the director has drawn this many more frames. Before each frame
    // it waits until the other threads have done what is on its way (a request read and answered
    // by the server, the answer taken in by the client's socket, an image decoded), so a frame
    // sees the same whatever the machine's speed; after the last one it waits again, so what the test
    // reads next (the server's record of requests, the client's state) is as settled.
    // No frame is drawn once the app has ended (as a player's client ends when the window is closed
    // or it is told to stop by INT or TERM): false, with the cause in lastError().
    bool step(int frames = 1);
    // Whether the app was asked to quit and its run loop stopped, since this client started.
    bool appEnded() const;
    // Steps until the condition holds; false after maxFrames with a message naming `awaited`.
    bool stepUntil(const std::function<bool()>& condition, const std::string& awaited, int maxFrames = 600);

    // The member name a document bound the node to; empty when none did.
    std::string memberOf(engine::CCNode* node) const;
    // The text of a label node; empty for a node that shows none.
    static std::string labelText(engine::CCNode* node);
    // Frames the driver steps go unseen: nothing of them is rasterised, which is most of what a
    // frame costs. Whatever reads the screen (saving it, reading its pixels) first draws one whole
    // frame, one frame later than the last one stepped. With every frame seen (set before start),
    // each frame is drawn and presented whole, as a player's client draws it.
    void setEveryFrameSeen(bool seen) { m_everyFrameSeen = seen; }
    bool saveFrame(const std::string& path);
    // How many pixels of the screen over the node's box (its content size on screen) are within
    // `tolerance` of the colour 0xRRGGBB in each channel.
    int presentedPixelsOver(engine::CCNode* node, uint32_t rgb, int tolerance = 24);
    // The sum of the red, green and blue of the screen, drawn again, at the middle of the node's box;
    // -1 without a node or a frame.
    int brightnessAt(engine::CCNode* node);
    // The whole screen as the running scene draws it now, drawn again even when a frame of it was
    // read already (a test may have hidden nodes since); null when no frame could be drawn.
    const PresentedFrame* redrawnFrame();

    // ---- Native views: the UIKit stand-in's view trees over the GL view, and its alerts ----
    // The first visible view, the topmost alert first and then the windows from the highest
    // level down, depth first, whose text a person reads (label, field text or placeholder,
    // button title, alert title) or whose accessibility label is exactly this.
    UIView* findNativeView(const std::string& text) const;
    // The first visible view with the tag.
    UIView* findNativeViewByTag(int tag) const;
    // A click on the middle of the view, which must be what the mouse there touches.
    bool tapNativeView(UIView* view);
    // A click through the window at a point of the screen, in points from the top left.
    bool clickPoint(CGPoint screenPoint);
    // The mouse pressed on the view, moved by the offset (in points) and let go.
    bool dragNativeView(UIView* view, CGPoint offset);
    // A click on the field, which must then be editing, and the text typed.
    bool typeInto(UITextField* field, const std::string& text);
    // The Return key, for the field being edited.
    bool pressReturn();
    NativeViews& nativeViews() { return m_native; }
    // The alert on top, or null.
    UIAlertView* visibleAlert() const;
    // A click on the button with this title on the alert on top, which must then be gone.
    bool answerAlert(const std::string& buttonTitle);
    // The colour of the screen under a window point, 0xRRGGBBAA.
    uint32_t presentedColourAt(CGPoint windowPoint);
    // ---- end of native views ----

    const std::string& lastError() const { return m_error; }
    ClientLauncher& launcher() { return m_launcher; }
    unsigned framesDrawn() const;

    void onMemberBound(engine::CCNode* node, const std::string& memberName) override;
    void onSelectorBound(engine::CCNode* node, const std::string& selectorName, bool resolved) override;
    // Lets go of the bound nodes nothing but this driver holds: the page that had them is gone, and
    // a player's client would have freed them (and the sheets their pictures come from).
    void forgetUnheldNodes();
    // The call-back name a document gave the control; empty for a control made in code.
    std::string selectorOf(engine::CCNode* control) const;
    // Whether the control's call-back name was taken by an owner; true for a control made in code.
    bool isSelectorResolved(engine::CCNode* control) const;

private:
    // The device's time of day while the client runs: one fixed moment as the driver is made,
    // moved on by the manual clock, so that the server's time the client reckons from it (every
    // countdown and cool-down it shows, the seeds of its random numbers) moves with the frames
    // stepped, not with how long they took or when the test ran.
    static time_t deviceTime();
    void publishTime();
    bool seeFrame();
    bool drawWholeFrame();
    bool awaitShown(engine::CCNode* node);
    engine::CCNode* find(const std::function<bool(engine::CCNode*)>& match) const;
    engine::CCNode* findFrom(engine::CCNode* root, const std::function<bool(engine::CCNode*)>& match) const;
    bool fail(const std::string& message);
    CGPoint windowPoint(const engine::CCPoint& designPoint) const;
    // Where a design point is on the window now, in points: the GL view may have moved.
    CGPoint pointOnWindow(const engine::CCPoint& designPoint) const;
    bool clickPixel(int x, int y);
    bool dragPixels(CGPoint from, CGPoint to);

    ClientLauncher m_launcher;
    NativeViews m_native;
    NSManualClock m_clock;
    double m_deviceTimeOrigin;
    // The manual clock's time in milliseconds as of the frame being stepped, for the socket
    // thread's reconnection pauses: it reads this, never the clock the main thread moves.
    std::shared_ptr<std::atomic<uint64_t>> m_socketTime = std::make_shared<std::atomic<uint64_t>>(0);
    // Nodes a document bound, retained so that an address cannot come back as another node while
    // its name is known; forgotten once nothing else holds them.
    std::map<engine::CCNode*, std::string> m_members;
    struct BoundSelector {
        std::string name;
        bool resolved = false;
    };
    // Controls a document gave a call-back name, retained as the members are.
    std::map<engine::CCNode*, BoundSelector> m_selectors;
    std::string m_error;
    bool m_started = false;
    bool m_everyFrameSeen = false;
};

}  // namespace testsupport
