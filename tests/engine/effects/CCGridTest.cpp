#include "effects/CCGrid.h"

#include "CCCamera.h"
#include "CCDirector.h"
#include "base_nodes/CCNode.h"
#include "effects/CCGrabber.h"
#include "testsupport/SceneTestSupport.h"
#include "textures/CCTexture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct GLSnapshot {
    GLint framebuffer;
    GLint viewport[4];
};

GLSnapshot snapshot() {
    GLSnapshot s{};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.framebuffer);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    return s;
}

// A grid whose blit only notes what GL looked like.
class RecordingGrid : public CCGridBase {
public:
    RecordingGrid(CCTexture2D* texture, std::vector<std::string>* events) : m_events(events) {
        texture->retain();
        m_pTexture = texture;
        m_pGrabber = new CCGrabber();
        m_bActive = true;
    }
    void blit() override {
        m_events->push_back("blit");
        atBlit = snapshot();
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    }
    GLSnapshot atBlit{};
    GLint boundTexture = 0;

private:
    std::vector<std::string>* m_events;
};

class DrawProbe : public CCNode {
public:
    explicit DrawProbe(std::vector<std::string>* events) : m_events(events) {}
    void draw() override {
        m_events->push_back("draw");
        atDraw = snapshot();
    }
    GLSnapshot atDraw{};

private:
    std::vector<std::string>* m_events;
};

class CCGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        const unsigned char white[4] = {255, 255, 255, 255};
        texture = new CCTexture2D();
        texture->initWithData(white, kCCTexture2DPixelFormat_RGBA8888, 1, 1, CCSize(1, 1));
    }
    void TearDown() override {
        texture->release();
        director->end();
        director->mainLoop();
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    CCTexture2D* texture = nullptr;
};

TEST_F(CCGridTest, ActiveGridRedirectsDrawingAndBlitsAfterwards) {
    std::vector<std::string> events;
    DrawProbe* node = new DrawProbe(&events);
    RecordingGrid* grid = new RecordingGrid(texture, &events);
    node->setGrid(grid);
    grid->release();

    glViewport(0, 0, 10, 10);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    const GLSnapshot outside = snapshot();
    director->setProjection(kCCDirectorProjection3D);
    node->visit();

    EXPECT_EQ(events, (std::vector<std::string>{"draw", "blit"}));
    EXPECT_NE(node->atDraw.framebuffer, outside.framebuffer);
    EXPECT_EQ(std::vector<GLint>(node->atDraw.viewport, node->atDraw.viewport + 4),
              (std::vector<GLint>{0, 0, 640, 960}));
    EXPECT_EQ(grid->atBlit.framebuffer, outside.framebuffer);
    EXPECT_EQ(GLuint(grid->boundTexture), texture->getName());
    EXPECT_EQ(director->getProjection(), kCCDirectorProjection3D);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(std::vector<GLfloat>(clear, clear + 4), (std::vector<GLfloat>{0.25f, 0.5f, 0.75f, 1.0f}));

    events.clear();
    grid->setActive(false);
    node->visit();
    EXPECT_EQ(events, (std::vector<std::string>{"draw"}));
    EXPECT_EQ(node->atDraw.framebuffer, outside.framebuffer);
    node->release();
}

TEST_F(CCGridTest, NodeCameraIsMadeOnceAndLeavesTheModelViewAlone) {
    CCNode* node = CCNode::create();
    node->setContentSize(CCSize(100, 50));
    node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    node->setPosition(CCPoint(30, 40));
    CCCamera* camera = node->getCamera();
    EXPECT_EQ(node->getCamera(), camera);
    EXPECT_FALSE(camera->isDirty());

    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    node->transform();
    kmMat4 withCamera;
    kmGLGetMatrix(KM_GL_MODELVIEW, &withCamera);
    kmGLPopMatrix();
    // Translation of the node's position less its anchor, nothing else.
    EXPECT_FLOAT_EQ(withCamera.mat[12], 30 - 50);
    EXPECT_FLOAT_EQ(withCamera.mat[13], 40 - 25);
    EXPECT_FLOAT_EQ(withCamera.mat[0], 1);
    EXPECT_FLOAT_EQ(withCamera.mat[5], 1);
}

}  // namespace
