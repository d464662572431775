#include "GLES/EAGLContext.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/Log.h"
#include "GLES/FramePlacement.h"
#include "GLES/WindowPresentation.h"
#include "QuartzCore/CALayer.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIScreenLayer.h"

namespace {

EAGLContext* s_current = nullptr;

typedef void(GL_APIENTRYP BlitFramebufferProc)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                                               GLenum);

// Headless runs (no display) use SDL's offscreen driver.
void chooseVideoDriver() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
}

// A hang-up (the terminal closed) asks for the same stop as INT and TERM, which the video layer
// turns into a quit event: the app then ends through its clean-up instead of dying on the spot.
void askToTerminate(int) { raise(SIGTERM); }

void stopOnHangUp() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction action {};
    action.sa_handler = askToTerminate;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

// A display that was named but cannot be opened leaves the video layer on its offscreen driver,
// which was not asked for.
void tellWhenOffscreen(const char* driver) {
    const char* display = std::getenv("DISPLAY");
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::strcmp(driver, "offscreen") != 0 || !display || !*display) return;
    if (asked && std::strcmp(asked, "offscreen") == 0) return;
    Log::printf(LogLevel::Warning, "the display %s cannot be opened; running without a window", display);
}

// On X11 the ES context comes through EGL, as it does offscreen: SDL's GLX road first makes a
// window of its own to ask GLX its extensions and drops it again, a second top-level window that a
// window manager or a script driving the client sees come and go before the game's. The
// environment's SDL_VIDEO_X11_FORCE_EGL still decides when set.
void preferEGLOnX11() { SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1"); }

void setContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

bool isES2OrLater() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 2;
}

// From the first context on, the GL driver stays loaded until the process ends,
// as the system's GL framework does: the video subsystem and the GL library
// each keep one reference (destroying the last GL window would unload the
// library, and with it Mesa's driver), and a later context gives back the
// subsystem reference it took. An unloaded driver would leave its last
// allocations to a module that is gone, and the leak checker could not tell
// them from leaks of our own.
void keepGLDriverLoaded() {
    static bool kept = false;
    if (kept) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    // The context's window has the library loaded already: this only adds a
    // reference.
    SDL_GL_LoadLibrary(nullptr);
    kept = true;
}

// GL reads rows from the bottom: turns them top-down in place.
void flipRows(PresentedFrame& frame, std::vector<std::uint8_t>& scratch) {
    const size_t row = static_cast<size_t>(frame.width) * 4;
    scratch.resize(row);
    for (int top = 0, bottom = frame.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = &frame.rgba[top * row];
        std::uint8_t* b = &frame.rgba[bottom * row];
        std::memcpy(scratch.data(), a, row);
        std::memmove(a, b, row);
        std::memcpy(b, scratch.data(), row);
    }
}

void logFailure(const char* what) {
    std::fprintf(stderr, "oskit: cannot create an OpenGL ES 2.0 context: %s: %s\n", what, SDL_GetError());
}

}  // namespace

std::unique_ptr<EAGLContext> EAGLContext::create(EAGLRenderingAPI api) {
    if (api != kEAGLRenderingAPIOpenGLES2) {
        std::fprintf(stderr, "oskit: only the OpenGL ES 2 rendering API is available\n");
        return nullptr;
    }
    chooseVideoDriver();
    preferEGLOnX11();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logFailure("video");
        return nullptr;
    }
    stopOnHangUp();
    setContextAttributes();
    UIScreen* screen = UIScreen::mainScreen();
    const int width = static_cast<int>(screen->bounds().size.width * screen->scale());
    const int height = static_cast<int>(screen->bounds().size.height * screen->scale());
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool onScreen = driver && std::strcmp(driver, "offscreen") != 0;
    tellWhenOffscreen(driver);
    int windowWidth = width;
    int windowHeight = height;
    if (onScreen) WindowPresentation::firstSize(windowWidth, windowHeight);
    SDL_Window* window =
        SDL_CreateWindow("client", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                         SDL_WINDOW_OPENGL | (onScreen ? SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
    if (!window) {
        logFailure("window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext glContext = SDL_GL_CreateContext(window);
    if (!glContext || !isES2OrLater()) {
        logFailure("context");
        if (glContext) {
            SDL_GL_DeleteContext(glContext);
        }
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, nullptr);
    keepGLDriverLoaded();
    std::unique_ptr<EAGLContext> context(new EAGLContext(api, window, glContext, onScreen));
    if (onScreen) {
        const EAGLContext* shown = context.get();
        WindowPresentation::decorate(window, width, height, [shown](const std::string& path) {
            const PresentedFrame& frame = shown->lastPresentedFrame();
            return !frame.empty() && frame.writePNG(path);
        });
    }
    return context;
}

EAGLContext::EAGLContext(EAGLRenderingAPI api, SDL_Window* window, void* glContext, bool onScreen)
    : api_(api), window_(window), glContext_(glContext), onScreen_(onScreen) {}

EAGLContext::~EAGLContext() {
    if (readFramebuffer_ != 0 && SDL_GL_MakeCurrent(window_, glContext_) == 0) {
        glDeleteFramebuffers(1, &readFramebuffer_);
    }
    SDL_GL_MakeCurrent(window_, nullptr);
    if (s_current == this) {
        s_current = nullptr;
    } else if (s_current) {
        setCurrentContext(s_current);
    }
    SDL_GL_DeleteContext(glContext_);
    WindowPresentation::forget(window_);
    SDL_DestroyWindow(window_);
}

bool EAGLContext::setCurrentContext(EAGLContext* context) {
    if (!context) {
        if (s_current) {
            SDL_GL_MakeCurrent(s_current->window_, nullptr);
        }
        s_current = nullptr;
        return true;
    }
    if (SDL_GL_MakeCurrent(context->window_, context->glContext_) != 0) {
        std::fprintf(stderr, "oskit: cannot make the GL context current: %s\n", SDL_GetError());
        return false;
    }
    s_current = context;
    return true;
}

EAGLContext* EAGLContext::currentContext() { return s_current; }

bool EAGLContext::renderbufferStorage(GLenum target, const CAEAGLLayer* drawable) {
    if (!drawable || s_current != this) {
        return false;
    }
    const CGRect bounds = drawable->bounds();
    const GLsizei width = static_cast<GLsizei>(bounds.size.width * drawable->contentsScale());
    const GLsizei height = static_cast<GLsizei>(bounds.size.height * drawable->contentsScale());
    if (width <= 0 || height <= 0) {
        return false;
    }
    const GLenum format =
        drawable->drawableProperties().colorFormat == kEAGLColorFormatRGB565 ? GL_RGB565 : GL_RGBA8_OES;
    while (glGetError() != GL_NO_ERROR) {
    }
    glRenderbufferStorage(target, format, width, height);
    if (glGetError() != GL_NO_ERROR) {
        return false;
    }
    GLint renderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    storageRenderbuffer_ = static_cast<GLuint>(renderbuffer);
    storageWidth_ = width;
    storageHeight_ = height;
    storageFormat_ = format;
    storageWhole_ = true;
    return true;
}

// A presented frame is drawn before present returns, as a device's display takes each frame once
// it is drawn; the window's swap waits for it of itself. Without the wait the GL driver runs frames
// ahead of its rasteriser threads, and llvmpipe keeps what it allocated for every frame it once had
// in flight: by the home page about 60 MiB of heap.
bool EAGLContext::presentRenderbuffer(GLenum target) {
    if (target != GL_RENDERBUFFER || s_current != this) {
        return false;
    }
    GLint renderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    if (renderbuffer == 0) {
        return false;
    }
    ++presentedCount_;
    if (framesUnseen_) {
        unreadRenderbuffer_ = 0;
        lastFrame_ = PresentedFrame();
        if (storageWhole_) {
            resizeStorage(false);
        }
        glFinish();
        return true;
    }
    drawViewsOver(static_cast<GLuint>(renderbuffer));
    if (onScreen_) {
        showInWindow(static_cast<GLuint>(renderbuffer));
    } else {
        glFinish();
    }
    unreadRenderbuffer_ = static_cast<GLuint>(renderbuffer);
    return true;
}

void EAGLContext::setFramesUnseen(bool unseen) {
    framesUnseen_ = unseen;
    if (!unseen && !storageWhole_) {
        resizeStorage(true);
    }
}

// Gives the presented renderbuffer the storage the layer asked for, or a single pixel.
void EAGLContext::resizeStorage(bool whole) {
    if (storageRenderbuffer_ == 0) {
        return;
    }
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    const bool switched = previousContext != glContext_;
    if (switched && SDL_GL_MakeCurrent(window_, glContext_) != 0) {
        return;
    }
    if (glIsRenderbuffer(storageRenderbuffer_)) {
        GLint previous = 0;
        glGetIntegerv(GL_RENDERBUFFER_BINDING, &previous);
        glBindRenderbuffer(GL_RENDERBUFFER, storageRenderbuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, storageFormat_, whole ? storageWidth_ : 1, whole ? storageHeight_ : 1);
        glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(previous));
        storageWhole_ = whole;
    }
    if (switched) {
        SDL_GL_MakeCurrent(previousWindow, previousContext);
    }
}

const PresentedFrame& EAGLContext::lastPresentedFrame() const {
    if (unreadRenderbuffer_ != 0) {
        // Reading back changes no state a caller sees but the frame itself.
        const_cast<EAGLContext*>(this)->readBack();
    }
    return lastFrame_;
}

// Binds the read framebuffer with the renderbuffer as its colour; the caller
// restores the binding.
void EAGLContext::attachForReading(GLuint renderbuffer, GLint* width, GLint* height) {
    if (readFramebuffer_ == 0) {
        glGenFramebuffers(1, &readFramebuffer_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, readFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    GLint previousRenderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &previousRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, height);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(previousRenderbuffer));
}

// Reads the presented renderbuffer into the kept frame, rows from the top, in
// its own storage.
void EAGLContext::readBack() {
    const GLuint renderbuffer = unreadRenderbuffer_;
    unreadRenderbuffer_ = 0;
    // Whatever context the caller has current (tests may have one of their own) is current again after.
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    const bool switched = previousContext != glContext_;
    if (switched && SDL_GL_MakeCurrent(window_, glContext_) != 0) {
        return;
    }
    if (glIsRenderbuffer(renderbuffer)) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        GLint width = 0;
        GLint height = 0;
        attachForReading(renderbuffer, &width, &height);
        lastFrame_.width = width;
        lastFrame_.height = height;
        lastFrame_.rgba.resize(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, lastFrame_.rgba.data());
        flipRows(lastFrame_, rowScratch_);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    }
    if (switched) {
        SDL_GL_MakeCurrent(previousWindow, previousContext);
    }
}

void EAGLContext::drawViewsOver(GLuint renderbuffer) {
    // With nothing over the frame, the layer's pixels and texture (two frames' worth) go until a
    // view shows again.
    if (!UIScreenLayer::hasContent()) {
        std::vector<std::uint8_t>().swap(overlayPixels_);
        overlay_.releaseLayer();
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLint width = 0;
    GLint height = 0;
    attachForReading(renderbuffer, &width, &height);
    if (UIScreenLayer::render(width, height, overlayPixels_)) {
        overlay_.draw(width, height, overlayPixels_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void EAGLContext::showInWindow(GLuint renderbuffer) {
    static const BlitFramebufferProc blit =
        reinterpret_cast<BlitFramebufferProc>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
    if (!blit) {
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLint width = 0;
    GLint height = 0;
    attachForReading(renderbuffer, &width, &height);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GL_GetDrawableSize(window_, &windowWidth, &windowHeight);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER_APPLE, 0);
    // The frame at its own aspect ratio, on black where it does not fill the window.
    const FramePlacement placement = FramePlacement::fit(width, height, windowWidth, windowHeight);
    GLfloat clearColour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    // GL's rows count from the bottom: the bar below the frame is the window's height less its top.
    const int bottom = windowHeight - placement.y - placement.height;
    blit(0, 0, width, height, placement.x, bottom, placement.x + placement.width, bottom + placement.height,
         GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}
