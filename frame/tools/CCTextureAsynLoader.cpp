#include "tools/CCTextureAsynLoader.h"

#include <chrono>
#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Foundation/BackgroundWork.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

using namespace engine;

namespace asyn_loader {

namespace {

CCTextureAsynLoader* s_sharedLoader = nullptr;

// Frames without a result the worker waits for before its next decode.
const unsigned int kIdleFramesBetweenDecodes = 2;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

CCTextureAsynLoader* CCTextureAsynLoader::sharedTextureAsynLoader() {
    if (!s_sharedLoader) {
        s_sharedLoader = new CCTextureAsynLoader();
        std::atexit(&CCTextureAsynLoader::destroy);
    }
    return s_sharedLoader;
}

void CCTextureAsynLoader::destroy() {
    CCTextureAsynLoader* loader = s_sharedLoader;
    s_sharedLoader = nullptr;
    delete loader;
}

CCTextureAsynLoader::~CCTextureAsynLoader() {
    if (m_probe) BackgroundWork::removeProbe(m_probe);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) {
        m_worker.join();
    }
    // What is still queued at exit is dropped, with the hold each request has on its target.
    for (Request* request : m_requests) {
        CC_SAFE_RELEASE(request->target);
        delete request;
    }
    for (Result& result : m_results) {
        CC_SAFE_RELEASE(result.image);
        CC_SAFE_RELEASE(result.request->target);
        delete result.request;
    }
    CC_SAFE_RELEASE(m_pScheduler);
}

void CCTextureAsynLoader::followRunningDirector() {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    if (scheduler == m_pScheduler) return;
    scheduler->retain();
    CC_SAFE_RELEASE(m_pScheduler);
    m_pScheduler = scheduler;
    ++m_uDirectorRun;
}

int CCTextureAsynLoader::computeImageFormatType(const std::string& path) {
    if (contains(path, ".jpg") || contains(path, ".jpeg")) {
        return CCImage::kFmtJpg;
    }
    if (contains(path, ".png") || contains(path, ".PNG")) {
        return CCImage::kFmtPng;
    }
    if (contains(path, ".tiff") || contains(path, ".TIFF")) {
        return CCImage::kFmtTiff;
    }
    if (contains(path, ".webp") || contains(path, ".WEBP")) {
        return CCImage::kFmtWebp;
    }
    return CCImage::kFmtUnKnown;
}

void CCTextureAsynLoader::addImageAsync(const char* name, CCObject* target, SEL_TextureLoaded selector,
                                        int imageFormat) {
    if (!name) {
        return;
    }
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
    if (CCTexture2D* cached = CCTextureCache::sharedTextureCache()->textureForKey(fullPath.c_str())) {
        if (target && selector) {
            (target->*selector)(cached, name);
        }
        return;
    }
    if (!m_worker.joinable()) {
        m_worker = std::thread(&CCTextureAsynLoader::loadImageThread, this);
        m_probe = BackgroundWork::addProbe("image decoding", [this] { return decodingDue(); });
    }
    // Scheduled with every request, not only the first of a batch: a director that ended while
    // requests were out dropped the update with its scheduler, and the running one gets it anew
    // (on the scheduler it is on already this changes nothing).
    followRunningDirector();
    ++m_uActiveRequests;
    m_pScheduler->scheduleSelector(schedule_selector(CCTextureAsynLoader::update), this, 0, false);
    CC_SAFE_RETAIN(target);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(new Request{fullPath, name, target, selector, imageFormat, m_uDirectorRun});
    }
    m_wake.notify_all();
}

bool CCTextureAsynLoader::workerMayDecode() const {
    return !m_requests.empty() && m_uIdleFrames >= kIdleFramesBetweenDecodes;
}

void CCTextureAsynLoader::loadImageThread() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bQuit || workerMayDecode(); });
        if (m_bQuit) {
            return;
        }
        Request* request = m_requests.front();
        m_requests.pop_front();
        m_bDecoding = true;
        lock.unlock();
        CCImage* image = decode(*request);
        lock.lock();
        m_results.push_back(Result{request, image});
        m_uIdleFrames = 0;
        m_bDecoding = false;
        m_resultReady.notify_all();
    }
}

CCImage* CCTextureAsynLoader::decode(const Request& request) {
    int format =
        request.imageFormat == CCImage::kFmtUnKnown ? computeImageFormatType(request.fullPath) : request.imageFormat;
    if (format == CCImage::kFmtUnKnown) {
        return nullptr;
    }
    CCImage* image = new CCImage();
    if (!image->initWithImageFileThreadSafe(request.fullPath.c_str(), static_cast<CCImage::EImageFormat>(format))) {
        image->release();
        return nullptr;
    }
    return image;
}

void CCTextureAsynLoader::update(float) {
    Result result{nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_results.empty()) {
            if (++m_uIdleFrames >= kIdleFramesBetweenDecodes) {
                m_wake.notify_all();
            }
            return;
        }
        m_uIdleFrames = 0;
        result = m_results.front();
        m_results.pop_front();
    }
    deliver(result);
    if (--m_uActiveRequests == 0) {
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(CCTextureAsynLoader::update),
                                                                         this);
    }
}

void CCTextureAsynLoader::deliver(const Result& result) {
    Request* request = result.request;
    if (request->target) {
        if (request->selector && request->directorRun == m_uDirectorRun) {
            CCTextureCache* cache = CCTextureCache::sharedTextureCache();
            if (result.image) {
                cache->addUIImage(result.image, request->fullPath.c_str());
            }
            CCTexture2D* texture = cache->textureForKey(request->fullPath.c_str());
            (request->target->*request->selector)(texture, request->name.c_str());
        }
        request->target->release();
    }
    CC_SAFE_RELEASE(result.image);
    delete request;
}

bool CCTextureAsynLoader::decodingDue() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bDecoding || workerMayDecode();
}

bool CCTextureAsynLoader::waitForResult(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_resultReady.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return !m_results.empty() || (!m_bDecoding && !workerMayDecode()); });
    return !m_results.empty();
}

}  // namespace asyn_loader
