#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "cocoa/CCObject.h"

namespace engine {
class CCImage;
class CCScheduler;
}  // namespace engine

namespace asyn_loader {

// Told on the main thread when a texture is ready: the texture (null when the file could not be
// decoded) and the name it was asked for by.
typedef void (engine::CCObject::*SEL_TextureLoaded)(engine::CCObject* texture, const char* name);

// Reads and decodes image files on one worker thread; on the main thread a per-frame job turns
// at most one decoded image per frame into a texture of the engine's texture cache and calls the
// requester back. The worker decodes the next image only after the main thread has seen two
// frames without a result, so textures arrive at least three frames apart. The worker never
// touches GL, the texture cache, nodes or the scheduler.
class CCTextureAsynLoader : public engine::CCObject {
public:
    static CCTextureAsynLoader* sharedTextureAsynLoader();

    // A texture already cached is handed over at once; otherwise the decode is queued.
    void addImageAsync(const char* name, engine::CCObject* target, SEL_TextureLoaded selector, int imageFormat);
    void update(float dt) override;

    // Requests queued and not yet delivered.
    unsigned int activeRequests() const { return m_uActiveRequests; }
    // Test hook: waits up to timeoutMs while the worker is decoding or about to; true when a
    // decoded image waits for the next frame.
    bool waitForResult(int timeoutMs);
    // Whether the worker is decoding an image or is free to start the next one: its result is on
    // its way to a coming frame.
    bool decodingDue() const;

    // The image format a path names: 0 JPEG, 1 PNG, 2 TIFF, 3 WebP, 5 not recognised.
    static int computeImageFormatType(const std::string& path);

private:
    struct Request {
        std::string fullPath;
        std::string name;
        engine::CCObject* target;
        SEL_TextureLoaded selector;
        int imageFormat;
        unsigned int directorRun;
    };
    struct Result {
        Request* request;
        engine::CCImage* image;
    };

    CCTextureAsynLoader() = default;
    ~CCTextureAsynLoader() override;
    static void destroy();

    void loadImageThread();
    bool workerMayDecode() const;
    static engine::CCImage* decode(const Request& request);
    void deliver(const Result& result);
    void followRunningDirector();

    std::deque<Request*> m_requests;
    std::deque<Result> m_results;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_resultReady;
    std::thread m_worker;
    bool m_bQuit = false;
    bool m_bDecoding = false;
    unsigned int m_uIdleFrames = 0;
    unsigned int m_uActiveRequests = 0;
    int m_probe = 0;
    // The scheduler of the director the requests were made under, held so that a new director's
    // cannot take its address; each director after an ended one starts a new run, and what was
    // asked for under an earlier run reaches neither the new texture cache nor its requester.
    engine::CCScheduler* m_pScheduler = nullptr;
    unsigned int m_uDirectorRun = 0;
};

}  // namespace asyn_loader
