#pragma once

#include <memory>

#include "GLES/GLES.h"
#include "GLES/GLOverlay.h"
#include "GLES/PresentedFrame.h"

class CAEAGLLayer;
struct SDL_Window;

enum EAGLRenderingAPI {
    kEAGLRenderingAPIOpenGLES1 = 1,
    kEAGLRenderingAPIOpenGLES2 = 2,
};

// A GL ES rendering context. It renders into framebuffer objects whose colour
// storage comes from a layer; presenting draws the UIKit views that show over
// the GL view on top of that storage, shows it in the window (when there is a
// display) and keeps it as the last presented frame.
class EAGLContext {
public:
    // Null when no context of that API can be had; the reason is logged.
    static std::unique_ptr<EAGLContext> create(EAGLRenderingAPI api);
    ~EAGLContext();

    EAGLContext(const EAGLContext&) = delete;
    EAGLContext& operator=(const EAGLContext&) = delete;

    static bool setCurrentContext(EAGLContext* context);
    static EAGLContext* currentContext();

    EAGLRenderingAPI API() const { return api_; }

    // Storage for the bound renderbuffer of the layer's pixel size and colour
    // format.
    bool renderbufferStorage(GLenum target, const CAEAGLLayer* drawable);
    // Presents the renderbuffer bound to target, once its frame is drawn.
    bool presentRenderbuffer(GLenum target);

    // Test hooks: the last presented frame and how many frames were presented.
    // The frame is read back from the renderbuffer when first asked for after a
    // present (a present itself reads nothing), so nothing may be drawn into it
    // between the present and that call.
    const PresentedFrame& lastPresentedFrame() const;
    long presentedFrameCount() const { return presentedCount_; }
    // Test hook: while frames go unseen, a present keeps nothing of its frame. The presented
    // renderbuffer then has a single pixel of storage, so drawing a frame costs the GL almost
    // nothing, the views over the GL view are not drawn and nothing goes to the window; what is drawn
    // into other framebuffers (render textures) is drawn as ever. Turned off, the storage is whole
    // again at once and the next present is a whole frame. While frames go unseen the last presented
    // frame is empty.
    void setFramesUnseen(bool unseen);
    bool framesUnseen() const { return framesUnseen_; }
    // Test hook: whether the layer of the views drawn over the frame is held (its pixels and its
    // texture, a frame's worth each); a present with nothing over the frame lets it go.
    bool holdsViewLayer() const { return !overlayPixels_.empty() || overlay_.holdsLayer(); }

private:
    EAGLContext(EAGLRenderingAPI api, SDL_Window* window, void* glContext, bool onScreen);

    void attachForReading(GLuint renderbuffer, GLint* width, GLint* height);
    void readBack();
    void showInWindow(GLuint renderbuffer);
    void drawViewsOver(GLuint renderbuffer);
    void resizeStorage(bool whole);

    EAGLRenderingAPI api_;
    SDL_Window* window_;
    void* glContext_;
    bool onScreen_;
    GLuint readFramebuffer_ = 0;
    // The renderbuffer presented last while its frame is still to be read back; 0
    // once read.
    GLuint unreadRenderbuffer_ = 0;
    PresentedFrame lastFrame_;
    std::vector<std::uint8_t> rowScratch_;
    GLOverlay overlay_;
    std::vector<std::uint8_t> overlayPixels_;
    long presentedCount_ = 0;
    // The presented renderbuffer's storage as the layer asked for it, and whether it has that size
    // now (it has one pixel while frames go unseen).
    GLuint storageRenderbuffer_ = 0;
    GLsizei storageWidth_ = 0;
    GLsizei storageHeight_ = 0;
    GLenum storageFormat_ = 0;
    bool storageWhole_ = true;
    bool framesUnseen_ = false;
};
