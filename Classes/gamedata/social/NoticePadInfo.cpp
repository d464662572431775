#include "NoticePadInfo.h"

NoticePadInfo* NoticePadInfo::create(const std::string& title, const std::string& comment) {
    NoticePadInfo* info = new NoticePadInfo();
    info->title = title;
    info->comment = comment;
    info->autorelease();
    return info;
}
