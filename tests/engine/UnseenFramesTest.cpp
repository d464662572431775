// Frames nobody sees: the director visits them without drawing the nodes into the screen, and the
// first frame seen after them is the frame the product draws had every frame been seen.
#include "CCDirector.h"
#include "cocoa/CCAutoreleasePool.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "misc_nodes/CCProgressTimer.h"
#include "misc_nodes/CCRenderTexture.h"
#include "platform/ios/EAGLView.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "testsupport/DirectorTest.h"
#include "testsupport/SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A scene whose every kind of lazily kept state changes from frame to frame: batched sprites
// that move and change places in their batch, overlapping layers whose z-order is changed, a
// label's text, a progress timer's share and a render texture that draws its children itself.
class ChangingScene {
public:
    ChangingScene() {
        CCTexture2D* texture = testsupport::quadrantTexture();
        scene = CCScene::create();
        batch = CCSpriteBatchNode::createWithTexture(texture, 0);
        for (int i = 0; i < 3; ++i) {
            CCSprite* sprite = CCSprite::createWithTexture(texture);
            sprite->setScale(40);
            sprite->setPosition(CCPoint(100.0f + 60 * i, 800));
            batch->addChild(sprite, i);
            sprites.push_back(sprite);
        }
        scene->addChild(batch);
        for (int i = 0; i < 3; ++i) {
            const GLubyte shade = GLubyte(80 * (i + 1));
            CCLayerColor* layer = CCLayerColor::create(ccColor4B{shade, GLubyte(255 - shade), 40, 255}, 120, 120);
            layer->setPosition(CCPoint(300.0f + 40 * i, 500));
            scene->addChild(layer, i);
            layers.push_back(layer);
        }
        label = CCLabelTTF::create("first", "Helvetica", 32);
        label->setPosition(CCPoint(200, 300));
        scene->addChild(label);
        progress = CCProgressTimer::create(CCSprite::createWithTexture(texture));
        progress->setScale(50);
        progress->setPosition(CCPoint(500, 250));
        scene->addChild(progress);
        canvas = CCRenderTexture::create(64, 64, kCCTexture2DPixelFormat_RGBA8888);
        canvas->setAutoDraw(true);
        canvas->setClearFlags(GL_COLOR_BUFFER_BIT);
        canvas->setClearColor(ccColor4F{0, 0, 0, 1});
        canvasContent = CCLayerColor::create(ccColor4B{255, 255, 0, 255}, 16, 16);
        canvas->addChild(canvasContent);
        canvas->setPosition(CCPoint(120, 120));
        scene->addChild(canvas);
    }

    // The change made before the given frame.
    void change(int frame) {
        sprites[frame % 3]->setPosition(CCPoint(100.0f + 37 * frame, 780.0f + 9 * frame));
        batch->reorderChild(sprites[frame % 3], 10 - frame);
        scene->reorderChild(layers[frame % 3], 10 + frame);
        label->setString(("frame " + std::to_string(frame)).c_str());
        progress->setPercentage(float(15 * frame));
        canvasContent->setPosition(CCPoint(float(7 * frame), float(5 * frame)));
    }

    // The children of the scene and of the batch in the order a hit test meets them.
    std::vector<CCNode*> childOrder() const {
        std::vector<CCNode*> order;
        for (CCNode* parent : {static_cast<CCNode*>(scene), static_cast<CCNode*>(batch)}) {
            CCArray* children = parent->getChildren();
            for (unsigned i = 0; i < children->count(); ++i)
                order.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
        }
        return order;
    }

    // Where each child of the scene and of the batch stands by its index.
    std::vector<int> childIndexes() const {
        std::vector<int> indexes;
        std::vector<CCNode*> order = childOrder();
        std::vector<CCNode*> known(sprites.begin(), sprites.end());
        known.insert(known.end(), layers.begin(), layers.end());
        for (CCNode* node : known)
            for (size_t i = 0; i < order.size(); ++i)
                if (order[i] == node) indexes.push_back(int(i));
        return indexes;
    }

    CCScene* scene = nullptr;
    CCSpriteBatchNode* batch = nullptr;
    std::vector<CCSprite*> sprites;
    std::vector<CCLayerColor*> layers;
    CCLabelTTF* label = nullptr;
    CCProgressTimer* progress = nullptr;
    CCRenderTexture* canvas = nullptr;
    CCLayerColor* canvasContent = nullptr;
};

class UnseenFramesTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DirectorTest::SetUp());
        CCPoolManager::sharedPoolManager()->push();
        context = EAGLView::sharedEGLView()->context();
    }
    void TearDown() override {
        context->setFramesUnseen(false);
        CCPoolManager::purgePoolManager();
        DirectorTest::TearDown();
    }

    // Runs the changing scene for the given frames, each unseen where the pattern says so ('u'
    // unseen, 's' seen), then one seen frame; answers that frame, and the scene's child order as
    // a hit test meets it after the last of the given frames.
    void play(const std::string& pattern, PresentedFrame& frame, std::vector<int>& order) {
        ChangingScene changing;
        director->runWithScene(changing.scene);
        for (size_t i = 0; i < pattern.size(); ++i) {
            context->setFramesUnseen(pattern[i] == 'u');
            changing.change(int(i) + 1);
            director->mainLoop();
        }
        order = changing.childIndexes();
        context->setFramesUnseen(false);
        director->mainLoop();
        frame = presentedFrame();
    }

    EAGLContext* context = nullptr;
};

TEST_F(UnseenFramesTest, TheFrameSeenAfterUnseenOnesIsTheFrameDrawnHadAllBeenSeen) {
    PresentedFrame allSeen;
    std::vector<int> seenOrder;
    ASSERT_NO_FATAL_FAILURE(play("ssssss", allSeen, seenOrder));
    ASSERT_FALSE(allSeen.empty());
    for (const std::string pattern : {"uuuuuu", "susuuu", "uuuuus"}) {
        SCOPED_TRACE(pattern);
        PresentedFrame frame;
        std::vector<int> order;
        ASSERT_NO_FATAL_FAILURE(play(pattern, frame, order));
        EXPECT_EQ(order, seenOrder);
        ASSERT_EQ(frame.width, allSeen.width);
        ASSERT_EQ(frame.height, allSeen.height);
        size_t differing = 0;
        for (size_t i = 0; i < frame.rgba.size(); ++i) differing += frame.rgba[i] != allSeen.rgba[i];
        EXPECT_EQ(differing, 0u) << "bytes that differ from the frame drawn with every frame seen";
    }
}

// The frames differ at all: a scene that stood still would let the comparison above pass with
// nothing brought up to date.
TEST_F(UnseenFramesTest, TheChangesShowInTheFrame) {
    PresentedFrame early, late;
    std::vector<int> earlyOrder, lateOrder;
    ASSERT_NO_FATAL_FAILURE(play("ss", early, earlyOrder));
    ASSERT_NO_FATAL_FAILURE(play("ssssss", late, lateOrder));
    EXPECT_NE(earlyOrder, lateOrder);
    EXPECT_NE(early.rgba, late.rgba);
}

TEST_F(UnseenFramesTest, AnUnseenFrameDrawsNoNodeIntoTheScreenButARenderTextureDrawsItsOwn) {
    ChangingScene changing;
    director->runWithScene(changing.scene);
    director->mainLoop();
    const auto drawsOfAFrame = [&](bool unseen) {
        context->setFramesUnseen(unseen);
        const unsigned before = g_uNumberOfDraws;
        director->mainLoop();
        return g_uNumberOfDraws - before;
    };
    const unsigned seen = drawsOfAFrame(false);
    const unsigned unseen = drawsOfAFrame(true);
    // The render texture's own draws: its layer, drawn into it each frame.
    EXPECT_EQ(unseen, 1u);
    EXPECT_GT(seen, unseen + 4);
    // A node visited outside the director's frame draws whether frames are seen or not.
    const unsigned before = g_uNumberOfDraws;
    changing.label->visit();
    EXPECT_EQ(g_uNumberOfDraws - before, 1u);
}

}  // namespace
