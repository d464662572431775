#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "CCBReader/CCNodeLoader.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSClock.h"
#include "Foundation/NSRunLoop.h"
#include "GLES/PresentedFrame.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCSet.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/ImageFixtures.h"
#include "../../engine/sprite_nodes/SheetFixtures.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/CCFileUtils.h"
#include "platform/ios/EAGLView.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/TempDirectory.h"
#include "textures/CCTextureCache.h"
#include "CCBWriter.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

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
inline Property scale(double x, double y) {
    return Property{engine::extension::kCCBPropTypeScaleLock, "scale", {F(x), F(y), U(0)}};
}
inline Property integer(const std::string& name, int v) {
    return Property{engine::extension::kCCBPropTypeInteger, name, {S(v)}};
}
inline Property real(const std::string& name, double v) {
    return Property{engine::extension::kCCBPropTypeFloat, name, {F(v)}};
}
inline Property check(const std::string& name, bool v) {
    return Property{engine::extension::kCCBPropTypeCheck, name, {B(v ? 1 : 0)}};
}
inline Property string(const std::string& name, const std::string& v) {
    return Property{engine::extension::kCCBPropTypeString, name, {Str(v)}};
}
inline Property text(const std::string& name, const std::string& v) {
    return Property{engine::extension::kCCBPropTypeText, name, {Str(v)}};
}
inline Property fontName(const std::string& v) {
    return Property{engine::extension::kCCBPropTypeFontTTF, "fontName", {Str(v)}};
}
inline Property fontSize(double v) {
    return Property{engine::extension::kCCBPropTypeFloatScale, "fontSize", {F(v), U(0)}};
}
inline Property color(unsigned r, unsigned g, unsigned b) {
    return Property{engine::extension::kCCBPropTypeColor3, "color", {B(r), B(g), B(b)}};
}
// A sprite frame from a sheet, or from an image file when the sheet is "".
inline Property frame(const std::string& name, const std::string& sheet, const std::string& file) {
    return Property{engine::extension::kCCBPropTypeSpriteFrame, name, {Str(sheet), Str(file)}};
}
// A menu item's selector: name and target type (2 = the owner).
inline Property block(const std::string& selector, int targetType = 2) {
    return Property{
        engine::extension::kCCBPropTypeBlock, "block", {Str(selector), U(static_cast<unsigned>(targetType))}};
}

inline Node node(const std::string& className, std::vector<Property> properties = {}, std::vector<Node> children = {}) {
    Node n;
    n.className = className;
    n.properties = std::move(properties);
    n.children = std::move(children);
    return n;
}
// A node bound to the owner under a member name.
inline Node member(Node n, const std::string& name) {
    n.memberType = 2;
    n.memberName = name;
    return n;
}
inline Node custom(Node n, std::vector<Property> properties) {
    n.extraProperties = std::move(properties);
    return n;
}
inline Document document(Node root) {
    Document doc;
    doc.root = std::move(root);
    return doc;
}

// A director on the 640 x 960 launch view (design points = pixels, GL origin bottom left), a
// bundle directory the file utilities search, fingers in GL points and a stepped scheduler.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CCPoolManager::sharedPoolManager()->push();
        NSRunLoop::mainRunLoop().setClock(&clock);
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        director->setProjection(engine::kCCDirectorProjection2D);
        NSBundle::setMainBundlePath(bundle.path());
        engine::CCFileUtils::purgeFileUtils();
    }
    void TearDown() override {
        if (director) {
            for (auto& finger : fingers) {
                finger.second->release();
            }
            director->getTouchDispatcher()->removeAllDelegates();
            director->end();
            director->mainLoop();
        }
        engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::CCTextureCache::purgeSharedTextureCache();
        engine::CCFileUtils::purgeFileUtils();
        NSRunLoop::mainRunLoop().setClock(nullptr);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // Writes a scene file into the bundle under name (".ccbi" added).
    void saveLayout(const std::string& name, const Document& doc) {
        std::vector<uint8_t> bytes = write(doc);
        bundle.write(name + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    // A solid-colour PNG in the bundle.
    void saveImage(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        fixtures::Bytes pixels;
        for (int i = 0; i < w * h; ++i) {
            pixels.insert(pixels.end(), {r, g, b, 255});
        }
        bundle.write(name, fixtures::text(fixtures::png(w, h, 4, pixels)));
    }
    // A sprite sheet of one-pixel frames "<name>_<i>.png" over a 16 x 16 texture.
    void saveSheet(const std::string& name, int frames) {
        using namespace sheetfixtures;
        std::string body;
        for (int i = 0; i < frames; ++i) {
            body += entry(name + "_" + std::to_string(i) + ".png",
                          frame2("{{" + std::to_string(i) + ",0},{1,1}}", "{0,0}", "{1,1}", false));
        }
        bundle.write(name + ".plist", sheet(2, "<dict>" + body + "</dict>", name + ".png"));
        saveImage(name + ".png", 16, 16, 255, 255, 255);
    }

    // A running scene, as the dialogs and pages find it.
    engine::CCScene* runScene() {
        engine::CCScene* scene = engine::CCScene::create();
        director->runWithScene(scene);
        director->mainLoop();
        return scene;
    }

    engine::CCTouch* finger(int id, float x, float y) {
        engine::CCTouch*& touch = fingers[id];
        if (!touch) {
            touch = new engine::CCTouch();
        }
        touch->setTouchInfo(id, x, 960.0f - y);
        return touch;
    }
    // A full tap through the touch dispatcher.
    void tap(float x, float y) {
        engine::CCTouch* touch = finger(1, x, y);
        dispatch(touch, engine::CCTOUCHBEGAN);
        dispatch(touch, engine::CCTOUCHENDED);
    }
    void dispatch(engine::CCTouch* touch, unsigned int phase) {
        engine::CCSet touches;
        touches.addObject(touch);
        director->getTouchDispatcher()->touches(&touches, nullptr, phase);
    }

    void step(int frames = 1, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < frames; ++i) {
            director->getScheduler()->update(dt);
        }
    }
    // One frame of the director on the manual clock: its frame time is dt.
    void tick(float dt = 1.0f / 30.0f) {
        clock.advance(dt);
        director->drawScene();
    }
    // Draws one frame of the running scene and returns what was presented.
    const PresentedFrame& drawFrame() {
        director->drawScene();
        return engine::EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    }

    NSManualClock clock{1000.0};
    TempDirectory bundle;
    testsupport::TestApplication app;
    engine::CCDirector* director = nullptr;
    std::map<int, engine::CCTouch*> fingers;
};

}  // namespace widgettest
