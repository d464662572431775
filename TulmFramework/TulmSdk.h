#pragma once

#include "TulmResult.h"

#include <map>
#include <optional>
#include <string>

class UIView;
class UIViewController;

// The game's door to the platform SDK: static operations that forward to the SDK object, every
// result coming back through the callbacks given with the call, on the main thread.
class TulmSdk {
public:
    static void init(bool flag, TulmSuccessBlock success, TulmFailedBlock failed);
    // Shows the login view over the parent; success(authorisation code) when a login succeeds.
    static void login(UIView* parent, bool landscape, TulmSuccessBlock success, TulmFailedBlock failed);
    // Logs the current account out, then shows a new login view with these callbacks.
    static void logout(UIView* parent, TulmSuccessBlock success, TulmFailedBlock failed);
    // Hides the floating assistant and presents the pay page with the order's parameters;
    // success("0") after a completed payment, failed(result code) otherwise.
    static void pay(UIViewController* presenting, bool landscape, const std::map<std::string, std::string>& params,
                    TulmSuccessBlock success, TulmFailedBlock failed);
    // Shows the floating assistant for the params' "access_token" over the context.
    static void execute(UIView* view, bool landscape, const std::map<std::string, std::string>& params,
                        TulmSuccessBlock success, TulmFailedBlock failed, UIViewController* context);
    static void hideFloat();
    // An address the app was opened with, for a payment that left the app.
    static void handleOpenurl(const std::string& url);
    static std::optional<std::string> getImei();
    static std::optional<std::string> getChannel();
    static void destroy() {}
    // The views the SDK made for the game so far, with the callbacks and the controller given to
    // them, go: the next login, pay and assistant make theirs anew. For a game that goes while the
    // process stays.
    static void forgetViews();

    // Statistics.
    static void loading(TulmSuccessBlock success, TulmFailedBlock failed);
    static void active(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                       TulmFailedBlock failed);
    static void create(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                       TulmFailedBlock failed);
    static void login(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                      TulmFailedBlock failed);
    static void logout(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                       TulmFailedBlock failed);
    static void level(const std::string& level, const std::string& serverid, const std::string& userId,
                      TulmSuccessBlock success, TulmFailedBlock failed);
    static void error(const std::string& log, TulmSuccessBlock success, TulmFailedBlock failed);
};
