#pragma once

#include <string>

// What the publisher account service answered to a registration or a login.
class IPlatformProcessCallback {
public:
    virtual void onRegisterSuccess(const std::string& uuid, const std::string& email, const std::string& password) = 0;
    virtual void onRegisterFailed(int status, const std::string& desc) = 0;
    virtual void onLoginSuccess() = 0;
    virtual void onLoginFailed(int status, const std::string& desc) = 0;

protected:
    ~IPlatformProcessCallback() {}
};
