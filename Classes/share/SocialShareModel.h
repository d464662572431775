#pragma once

#include <cstdint>
#include <string>

#include "base/net/DownloadDelegateProtocol.h"
#include "base/net/IHttpMessageDelegate.h"

class ISharePlatform;
namespace engine {
class CCArray;
class CCDictionary;
class CCString;
}  // namespace engine

// The pictures the game's web service offers for sharing: their URLs, in the order of the last
// accepted list, and copies of them in "social/share/" of the writable folder, downloaded once.
// The list is asked for again once it is an hour old; 1397 tells that pictures are ready.
class SocialShareModel : public net::DownloadDelegateProtocol, public IHttpMessageDelegate {
public:
    static const int kReuseSeconds = 3600;
    using Clock = int64_t (*)();

    static SocialShareModel* getInstance();
    // Drops the store and its list: the next getInstance() starts as in a new process.
    static void purgeInstance();
    // Not owned; the app sets it.
    static void setPlatform(ISharePlatform* platform);
    static ISharePlatform* platform();
    ~SocialShareModel() override;

    // 1 when the list was asked for, 0 while the last accepted list is less than an hour old.
    int refresh();
    // Null past the end.
    engine::CCString* getImageUrl(unsigned index) const;
    engine::CCString* getLocalImagePath(unsigned index) const;
    unsigned getImageUrlCount() const;
    unsigned getLocalImageCount() const;
    // The picture's file in the writable folder; "" for a name that could step out of the folder.
    static std::string localPathOf(const std::string& url);
    // The endpoint under the base URL: the base's trailing "/" dropped, then "/" and the path.
    static std::string joinUrlPath(const std::string& base, const std::string& path);

    void onHttpMessage(const char* tag, int code, const char* body, int length) override;
    void onDownloadFinished(const net::stDownloadUrl& item) override;
    // Every finished download, failed or not, comes here.
    void onDownloadSuccess(const net::stDownloadUrl& item);
    void onDownloadProgress(const std::string&, double, double, double) override {}

    // The clock of the hour's reuse; the system clock unless a test sets another.
    void setClock(Clock clock) { m_clock = clock; }

private:
    SocialShareModel();

    void parseReply(const char* body, int length);
    void queueDownload(const std::string& url, const std::string& path);

    engine::CCArray* m_pImageUrls;
    engine::CCArray* m_pLocalImages;
    engine::CCDictionary* m_pPending;
    int64_t m_lastFetchTime = 0;
    bool m_downloadDelegateRegistered = false;
    Clock m_clock;
};
