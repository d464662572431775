#pragma once

#include "cocoa/CCObject.h"

#include <map>
#include <string>

// String parameters exchanged between the game and the platform back-end.
class SDKProtocolParam : public engine::CCObject {
public:
    static SDKProtocolParam* create();

    void setParam(const std::string& key, const std::string& value);
    void setIntParam(const std::string& key, int value);
    // Empty when the key is absent.
    std::string getParam(const std::string& key) const;

private:
    std::map<std::string, std::string> m_params;
};
