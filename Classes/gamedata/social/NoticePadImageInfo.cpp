#include "NoticePadImageInfo.h"

NoticePadImageInfo* NoticePadImageInfo::create(const std::string& title, const std::string& url,
                                               const std::string& localPath) {
    NoticePadImageInfo* info = new NoticePadImageInfo();
    info->title = title;
    info->url = url;
    info->localPath = localPath;
    info->autorelease();
    return info;
}
