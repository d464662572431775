#pragma once

#include <string>

#include "base/net/DownloadDelegateProtocol.h"

namespace brel {
class S2C_GetNoticePad;
}
namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine
class NoticePadImageInfo;
class NoticePadInfo;

// The notice pad's content: the text notices of the local table until the server's list replaces
// them with its notices and advertisement pictures. A picture missing from the writable folder is
// downloaded into "noticepad/ad/", and each finished download is announced with 1396.
class NoticePadModel : public net::DownloadDelegateProtocol {
public:
    static NoticePadModel* getInstance();
    static void destroyInstance();
    ~NoticePadModel() override;

    void initWithMessage(const brel::S2C_GetNoticePad& message);
    unsigned getNoticeInfoCount() const;
    NoticePadInfo* getNoticeInfo(unsigned index) const;
    unsigned getImageInfoCount() const;
    NoticePadImageInfo* getImageInfo(unsigned index) const;

    void onDownloadFinished(const net::stDownloadUrl& item) override;
    // Every finished download, failed or not, comes here.
    void onDownloadSuccess(const net::stDownloadUrl& item);
    void onDownloadProgress(const std::string&, double, double, double) override {}

    // The text after the url's last "/", or the whole url without one.
    static std::string getFileNameOfUrl(const std::string& url);
    // The picture's file in the writable folder, the folder made when missing; "" for a file name
    // that is empty or could step out of the folder.
    static std::string getAdImagePath(const std::string& fileName);

    // Set by the notice pad dialog when it is set up; the home page opens the pad by itself only
    // while it is false.
    bool shown = false;

private:
    NoticePadModel();
    void loadLocalNotices();
    void download(const std::string& url, const std::string& path);

    engine::CCArray* m_pImages;
    engine::CCArray* m_pNotices;
    engine::CCDictionary* m_pPending;
    bool m_bRegistered = false;
};
