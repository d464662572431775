#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "UIKit/UIApplication.h"
#include "WidgetTestSupport.h"

namespace widgettest {

// A node bound to the document root under a member name.
inline Node rootMember(Node n, const std::string& name) {
    n.memberType = 1;
    n.memberName = name;
    return n;
}
inline Property tag(int v) { return integer("tag", v); }

// The widget set-up with a running scene, fingers that go through the application as a person's
// would (positions in GL points), frames of 1/60 s and scene files read with the custom loaders.
class TouchWidgetTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (director) {
            root = runScene();
        }
    }
    // Fingers still down are cancelled, so that the next test starts with none.
    void TearDown() override {
        const std::map<long, engine::CCPoint> down = m_down;
        for (const auto& finger : down) {
            cancel(finger.first, finger.second.x, finger.second.y);
        }
        WidgetTest::TearDown();
    }

    void press(long id, float x, float y) {
        m_down[id] = engine::CCPoint(x, y);
        UIApplication::sharedApplication().touchesBegan(at(id, x, y));
    }
    void move(long id, float x, float y) {
        m_down[id] = engine::CCPoint(x, y);
        UIApplication::sharedApplication().touchesMoved(at(id, x, y));
    }
    void lift(long id, float x, float y) {
        m_down.erase(id);
        UIApplication::sharedApplication().touchesEnded(at(id, x, y));
    }
    void cancel(long id, float x, float y) {
        m_down.erase(id);
        UIApplication::sharedApplication().touchesCancelled(at(id, x, y));
    }
    void tap(float x, float y) {
        press(1, x, y);
        lift(1, x, y);
    }
    // One finger down at from, moved to to in steps of at most stepLength points, not lifted.
    void drag(engine::CCPoint from, engine::CCPoint to, float stepLength = 4.0f) {
        press(1, from.x, from.y);
        engine::CCPoint delta = to - from;
        float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        int steps = std::max(1, static_cast<int>(std::ceil(length / stepLength)));
        for (int i = 1; i <= steps; ++i) {
            engine::CCPoint p = from + delta * (static_cast<float>(i) / static_cast<float>(steps));
            move(1, p.x, p.y);
        }
    }

    void step(int frames = 1) { WidgetTest::step(frames, 1.0f / 60.0f); }
    void stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds * 60.0f))); }

    // A solid-colour image (0xRRGGBBAA, alpha ignored) in the bundle; its name.
    std::string solidImage(const std::string& name, int width, int height, std::uint32_t rgba) {
        saveImage(name, width, height, std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16), std::uint8_t(rgba >> 8));
        return name;
    }
    // The root node of the scene file, read as a page reads it (custom loaders included).
    engine::CCNode* load(const Document& doc, engine::CCObject* owner = nullptr);
    // The colour at (x, y) GL points of a frame, as 0xRRGGBB.
    static std::uint32_t colourAt(const PresentedFrame& frame, float x, float y) {
        return frame.pixel(static_cast<int>(x), static_cast<int>(959.0f - y)) >> 8;
    }

    engine::CCScene* root = nullptr;

private:
    static std::vector<std::pair<long, CGPoint>> at(long id, float x, float y) {
        // The launch view is 320 x 480 window points over the 640 x 960 design.
        return {{id, CGPointMake(x / 2.0f, (960.0f - y) / 2.0f)}};
    }

    std::map<long, engine::CCPoint> m_down;
    int m_layouts = 0;
};

}  // namespace widgettest
