#include "SDKProtocolParam.h"

#include <cstdio>

SDKProtocolParam* SDKProtocolParam::create() {
    SDKProtocolParam* param = new SDKProtocolParam();
    param->autorelease();
    return param;
}

void SDKProtocolParam::setParam(const std::string& key, const std::string& value) { m_params[key] = value; }

void SDKProtocolParam::setIntParam(const std::string& key, int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    setParam(key, text);
}

std::string SDKProtocolParam::getParam(const std::string& key) const {
    auto found = m_params.find(key);
    return found != m_params.end() ? found->second : std::string();
}
