#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <string>
#include <vector>

#include "CCBReader/CCBReader.h"
#include "CCBReader/CCData.h"
#include "CCBReader/CCNodeLoader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "UIKit/UIApplication.h"
#include "extensions/GUI/GUITestSupport.h"
#include "oskit/TempDirectory.h"
#include "tools/ccbwriter/CCBWriter.h"

// The widget tests' set-up: the director on the launch view with a running root, touches injected
// through the application as a finger would make them (in GL points), and scene documents read
// with a loader library that knows the studio's widgets.
class WidgetTest : public GUITest {
protected:
    void SetUp() override {
        GUITest::SetUp();
        engine::CCPoolManager::sharedPoolManager()->push();
    }
    // Fingers still down are cancelled, so that the next test starts with none.
    void TearDown() override {
        const std::map<long, engine::CCPoint> down = m_down;
        for (const auto& finger : down) {
            cancel(finger.first, finger.second.x, finger.second.y);
        }
        GUITest::TearDown();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    static std::vector<std::pair<long, CGPoint>> at(long id, float x, float y) {
        // The launch view is 320 x 480 window points over the 640 x 960 design.
        return {{id, CGPointMake(x / 2.0f, (960.0f - y) / 2.0f)}};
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
    void stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds * 60.0f))); }

    engine::extension::CCNodeLoaderLibrary* widgetLibrary();
    // A PNG file of one colour (0xRRGGBBAA), for sprite frames in documents.
    std::string solidImage(const std::string& name, int width, int height, std::uint32_t rgba);
    // The colour at (x, y) GL points of the last drawn frame, as 0xRRGGBB.
    std::uint32_t colourAt(const PresentedFrame& frame, float x, float y) {
        return rgb(frame.pixel(static_cast<int>(x), static_cast<int>(959.0f - y)));
    }

    TempDirectory dir;

    // The root node of the document read with the widget library, owned by the current pool.
    engine::CCNode* load(const ccbwriter::Document& doc, engine::CCObject* owner = nullptr) {
        std::vector<uint8_t> bytes = ccbwriter::write(doc);
        auto* reader = new engine::extension::CCBReader(widgetLibrary(), nullptr, nullptr, nullptr);
        reader->autorelease();
        auto* data = new engine::extension::CCData(bytes.data(), bytes.size());
        data->autorelease();
        return reader->readNodeGraphFromData(data, owner, engine::CCSize(640, 960));
    }

private:
    std::map<long, engine::CCPoint> m_down;
};

namespace widgettest {

using namespace ccbwriter;

inline Property position(double x, double y) {
    return Property{engine::extension::kCCBPropTypePosition, "position", {F(x), F(y), U(0)}};
}
inline Property contentSize(double w, double h) {
    return Property{engine::extension::kCCBPropTypeSize, "contentSize", {F(w), F(h), U(0)}};
}
inline Property anchor(double x, double y) {
    return Property{engine::extension::kCCBPropTypePoint, "anchorPoint", {F(x), F(y)}};
}
inline Property floatProperty(const std::string& name, double v) {
    return Property{engine::extension::kCCBPropTypeFloat, name, {F(v)}};
}
inline Property integer(const std::string& name, int v) {
    return Property{engine::extension::kCCBPropTypeInteger, name, {S(v)}};
}
inline Property check(const std::string& name, bool v) {
    return Property{engine::extension::kCCBPropTypeCheck, name, {B(v ? 1 : 0)}};
}
inline Property text(const std::string& name, const std::string& v) {
    return Property{engine::extension::kCCBPropTypeString, name, {Str(v)}};
}
inline Property tag(int v) { return Property{engine::extension::kCCBPropTypeInteger, "tag", {S(v)}}; }

inline Node node(const std::string& className, std::vector<Property> properties = {}, std::vector<Node> children = {}) {
    Node n;
    n.className = className;
    n.properties = std::move(properties);
    n.children = std::move(children);
    return n;
}
// A node bound to the document root under a member name.
inline Node bound(Node n, const std::string& member) {
    n.memberType = 1;
    n.memberName = member;
    return n;
}
inline Document document(Node root) {
    Document doc;
    doc.root = std::move(root);
    return doc;
}

}  // namespace widgettest
