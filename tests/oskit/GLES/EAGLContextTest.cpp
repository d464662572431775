#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "GLES/EAGLContext.h"
#include "QuartzCore/CALayer.h"
#include "testsupport/TestPaths.h"

namespace {

struct Surface {
    GLuint framebuffer = 0;
    GLuint colour = 0;
};

Surface makeSurface(EAGLContext* context, const CAEAGLLayer& layer) {
    Surface s;
    glGenFramebuffers(1, &s.framebuffer);
    glGenRenderbuffers(1, &s.colour);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.colour);
    EXPECT_TRUE(context->renderbufferStorage(GL_RENDERBUFFER, &layer));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colour);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    return s;
}

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Draws green over the given top fraction of the viewport.
void fillTopRows(float fraction) {
    GLuint program = glCreateProgram();
    GLuint vs = compile(GL_VERTEX_SHADER, "attribute vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }");
    GLuint fs = compile(GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }");
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    glUseProgram(program);
    const float bottom = 1.0f - 2.0f * fraction;
    const float strip[] = {-1, 1, -1, bottom, 1, 1, 1, bottom};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, strip);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(0);
    glUseProgram(0);
    glDeleteShader(vs);
    glDeleteShader(fs);
    glDeleteProgram(program);
}

// Drawing leaves driver allocations that are only released with the process, so the drawing
// test keeps its context for the whole run, as the application does.
EAGLContext* drawingContext() {
    static EAGLContext* context = EAGLContext::create(kEAGLRenderingAPIOpenGLES2).release();
    return context;
}

TEST(EAGLContextTest, PresentKeepsTheClearedFrameTopDown) {
    EAGLContext* context = drawingContext();
    ASSERT_TRUE(context);
    ASSERT_TRUE(EAGLContext::setCurrentContext(context));
    EXPECT_EQ(EAGLContext::currentContext(), context);

    CAEAGLLayer layer;
    layer.setBounds(CGRectMake(0, 0, 40, 30));
    layer.setContentsScale(2);
    Surface surface = makeSurface(context, layer);

    glViewport(0, 0, 80, 60);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Paint the top ten pixel rows green: GL rows count from the bottom.
    fillTopRows(10.0f / 60.0f);

    ASSERT_TRUE(context->presentRenderbuffer(GL_RENDERBUFFER));
    const PresentedFrame& frame = context->lastPresentedFrame();
    EXPECT_EQ(frame.width, 80);
    EXPECT_EQ(frame.height, 60);
    EXPECT_EQ(frame.pixel(5, 5), 0x00FF00FFu);
    EXPECT_EQ(frame.pixel(5, 30), 0xFF0000FFu);
    EXPECT_EQ(frame.pixel(79, 59), 0xFF0000FFu);
    EXPECT_EQ(context->presentedFrameCount(), 1);

    const std::string png = TestPaths::binaryDir() + "/eaglcontext-frame.png";
    ASSERT_TRUE(frame.writePNG(png));
    std::ifstream in(png, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    glDeleteFramebuffers(1, &surface.framebuffer);
    glDeleteRenderbuffers(1, &surface.colour);
    EAGLContext::setCurrentContext(nullptr);
}

TEST(EAGLContextTest, FrameIsReadBackWhenAskedForAndIsTheLastPresented) {
    EAGLContext* context = drawingContext();
    ASSERT_TRUE(context);
    ASSERT_TRUE(EAGLContext::setCurrentContext(context));
    CAEAGLLayer layer;
    layer.setBounds(CGRectMake(0, 0, 16, 8));
    Surface surface = makeSurface(context, layer);
    glViewport(0, 0, 16, 8);
    const long presented = context->presentedFrameCount();

    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(context->presentRenderbuffer(GL_RENDERBUFFER));
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    fillTopRows(0.25f);
    ASSERT_TRUE(context->presentRenderbuffer(GL_RENDERBUFFER));
    EXPECT_EQ(context->presentedFrameCount() - presented, 2);

    // Asked for with no context current: the frame is still read, and no context is left current.
    EAGLContext::setCurrentContext(nullptr);
    const PresentedFrame& frame = context->lastPresentedFrame();
    EXPECT_EQ(EAGLContext::currentContext(), nullptr);
    ASSERT_EQ(frame.width, 16);
    ASSERT_EQ(frame.height, 8);
    EXPECT_EQ(frame.pixel(3, 1), 0x00FF00FFu);
    EXPECT_EQ(frame.pixel(3, 7), 0xFF0000FFu);

    ASSERT_TRUE(EAGLContext::setCurrentContext(context));
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), surface.framebuffer) << "reading back keeps the bound framebuffer";
    glDeleteFramebuffers(1, &surface.framebuffer);
    glDeleteRenderbuffers(1, &surface.colour);
    EAGLContext::setCurrentContext(nullptr);
}

TEST(EAGLContextTest, RGB565StorageAndEmptyLayerIsRefused) {
    std::unique_ptr<EAGLContext> context = EAGLContext::create(kEAGLRenderingAPIOpenGLES2);
    ASSERT_TRUE(context);
    EAGLContext::setCurrentContext(context.get());
    CAEAGLLayer layer;
    GLuint renderbuffer = 0;
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    EXPECT_FALSE(context->renderbufferStorage(GL_RENDERBUFFER, &layer));

    EAGLDrawableProperties properties;
    properties.colorFormat = kEAGLColorFormatRGB565;
    layer.setDrawableProperties(properties);
    layer.setBounds(CGRectMake(0, 0, 8, 8));
    ASSERT_TRUE(context->renderbufferStorage(GL_RENDERBUFFER, &layer));
    GLint format = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
    EXPECT_EQ(format, GL_RGB565);
    glDeleteRenderbuffers(1, &renderbuffer);
    EAGLContext::setCurrentContext(nullptr);
}

// Run in a process of its own: once a context has been made, the video driver stays.
TEST(EAGLContextTest, NoGLESDriverGivesNullContext) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            const bool none =
                !EAGLContext::create(kEAGLRenderingAPIOpenGLES2) && !EAGLContext::create(kEAGLRenderingAPIOpenGLES1);
            std::exit(none ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(EAGLContext::create(kEAGLRenderingAPIOpenGLES2));
}

// Unloading the driver would leave its last allocations to a module the leak checker cannot
// name, so the driver stays until the process ends.
TEST(EAGLContextTest, TheGLDriverStaysLoadedAfterTheLastContextGoes) {
    ASSERT_TRUE(EAGLContext::create(kEAGLRenderingAPIOpenGLES2));
    ASSERT_TRUE(EAGLContext::create(kEAGLRenderingAPIOpenGLES2));
    EXPECT_NE(SDL_GL_GetProcAddress("glClear"), nullptr) << SDL_GetError();
}

}  // namespace
