#pragma once

#include "TulmCommonApi.h"
#include "TulmResult.h"

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class FloatWindow;
class NSPropertyList;
class PayNavViewController;
class PayViewController;
class TulmLoginView;
class UIView;
class UIViewController;

// The SDK's one object: its configuration, the saved accounts, the current login and the error
// texts, and the statistics reports. Used from the main thread only.
class TulmSdkImp {
public:
    static TulmSdkImp* sharedInstance();

    // Loads the configuration (sending the install report once per installation) and the saved
    // accounts; success("") when ready, failed(-10001) without a configuration, failed(-10002)
    // when the install report failed three times.
    void init(bool flag, TulmSuccessBlock success, TulmFailedBlock failed);

    std::string appId() const { return settingValue("TULM_APPID"); }
    std::string appKey() const { return settingValue("TULM_APPKEY"); }
    std::string appPrivateKey() const { return m_privateKey; }
    std::string channel() const { return settingValue("TULM_CHANNEL"); }
    std::string imei() const { return settingValue("TULM_IMEI"); }
    // Nothing before the configuration exists.
    std::optional<std::string> getImei() const { return optionalSetting("TULM_IMEI"); }
    std::optional<std::string> getChannel() const { return optionalSetting("TULM_CHANNEL"); }
    static std::string version() { return "0.35"; }
    std::string bundleId() const;
    bool isLandscape() const { return m_landscape; }
    bool landscape() const { return m_landscape; }

    // Saved accounts; their passwords live in the keychain. Other clients on the same home keep
    // theirs in the same list: each save merges this client's changes with theirs.
    void addUser(const std::string& username, const std::string& password);
    void removeUser(const std::string& username);
    std::optional<std::string> passwordFor(const std::string& username) const;
    std::vector<std::string> allUsers() const;
    void saveUsers();
    const std::string& defaultUsername() const { return m_defaultUsername; }

    // The login view over the parent: made by the first call and shown again by later ones.
    void login(UIView* parent, bool landscape, TulmSuccessBlock success, TulmFailedBlock failed);
    // Logs the current account out at the platform, then shows a new login view.
    void logout(UIView* parent, TulmSuccessBlock success, TulmFailedBlock failed);
    void showLogin(UIView* parent, bool landscape, TulmSuccessBlock success, TulmFailedBlock failed);
    // Records the login and greets the player for two seconds.
    void showWelcome(UIView* view, const std::string& username);
    // An opened address goes to the pay page's return handling; ignored while there is no pay page.
    void handleOpenurl(const std::string& url);
    TulmLoginView* loginView() const { return m_loginView.get(); }
    // The login views, the pay page and the assistant's controller go, as they were before the
    // first login, pay and assistant: the next ones are made with what is given then.
    void forgetViews();
    TulmLoginView* currentLoginView() const { return m_shownLoginView; }

    const std::optional<std::string>& username() const { return m_username; }
    void setUsername(const std::optional<std::string>& username) { m_username = username; }

    // The display text of a platform error key; "内部错误" for an unknown one.
    std::string translate(const std::string& key) const;

    // Statistics reports: success(the reply's "ok", absent when it has none) or failed(code).
    void loading(TulmSuccessBlock success, TulmFailedBlock failed);
    void active(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                TulmFailedBlock failed);
    void create(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                TulmFailedBlock failed);
    void login(const std::string& gateway, const std::string& userId, TulmSuccessBlock success, TulmFailedBlock failed);
    void logout(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                TulmFailedBlock failed);
    void level(const std::string& level, const std::string& serverid, const std::string& userId,
               TulmSuccessBlock success, TulmFailedBlock failed);
    void error(const std::string& log, TulmSuccessBlock success, TulmFailedBlock failed);
    long currentTime() const { return m_currentTime; }

    // Payment (TulmSdkImpPay.cpp): the pay page over the presenting controller, made by the first
    // call and reused; success("0") once paid, failed(code) otherwise.
    void pay(UIViewController* presenting, bool landscape, const std::map<std::string, std::string>& params,
             TulmSuccessBlock success, TulmFailedBlock failed);
    PayViewController* payViewController() const { return m_payViewController.get(); }
    // The floating assistant over the context, set up by the first call with its access token.
    void execute(UIView* view, bool landscape, const std::map<std::string, std::string>& params,
                 TulmSuccessBlock success, TulmFailedBlock failed, UIViewController* context);
    void showFloat();
    void hideFloat();
    // A value of the bundle configuration "tulm.plist" that is no secret; "" when absent.
    static std::string bundleSetting(const char* key);
    // The Alipay signing key (the Base64 text of its PKCS#8 form) in the keychain.
    static const char* const kAlipayKeyAccount;

    // Seconds since 1970; tests put their own clock in.
    void setClock(std::function<long()> clock) { m_clock = std::move(clock); }

    // Where the SDK keeps its secrets in the keychain: the application private key is provisioned
    // there, never shipped in a property list.
    static const char* const kKeychainService;
    static const char* const kPrivateKeyAccount;
    static const char* const kPasswordService;
    // A platform's secrets may be items of its own, named with its address, so that clients of two
    // platforms on one home (each with its own keys) find theirs: the item of the account for the
    // platform at the address.
    static std::string keychainAccount(const std::string& account, const std::string& platformBaseUrl);
    // The secret of the platform this SDK talks to, else the installation's.
    static std::optional<std::string> keychainSecret(const std::string& service, const std::string& account);

private:
    TulmSdkImp();
    ~TulmSdkImp();

    std::string settingValue(const char* key) const;
    std::optional<std::string> optionalSetting(const char* key) const;
    bool loadInnerConfiguration();
    bool loadBundleConfiguration();
    void sendInstallReport(int attempt, TulmSuccessBlock success, TulmFailedBlock failed);
    bool writeInnerConfiguration() const;
    void finishInit(const TulmSuccessBlock& success);
    void loadUsers();
    // The accounts of the file with their passwords; migrated is set when one was in the clear.
    std::map<std::string, std::string> savedUsers(const NSPropertyList& file, bool& migrated) const;
    void writeUsers(const std::string& path) const;
    void fillErrors();

    std::map<std::string, std::string> identity() const;
    std::map<std::string, std::string> playerReport(const std::string& gateway, const std::string& userId,
                                                    long timestamp) const;
    void report(const char* name,
                void (TulmCommonApi::*send)(const TulmCommonApi::Fields&, TulmCommonApi::Completion,
                                            TulmCommonApi::Failed),
                const TulmCommonApi::Fields& body, TulmSuccessBlock success, TulmFailedBlock failed);
    long now() const { return m_clock ? m_clock() : long(std::time(nullptr)); }

    std::map<std::string, std::string> m_setting;
    std::string m_privateKey;
    std::map<std::string, std::string> m_userinfo;
    std::string m_defaultUsername;
    std::set<std::string> m_changedUsers;  // added or removed since the last save
    bool m_defaultChosen = false;          // the default was chosen here since the last save
    std::optional<std::string> m_username;
    std::map<std::string, std::string> m_errors;
    bool m_landscape = false;
    long m_currentTime = 0;
    std::function<long()> m_clock;
    std::unique_ptr<TulmLoginView> m_loginView;
    // The login view shown after the last logout; the one before it goes.
    std::unique_ptr<TulmLoginView> m_logoutLoginView;
    TulmLoginView* m_shownLoginView = nullptr;

    std::shared_ptr<PayViewController> m_payViewController;
    std::shared_ptr<PayNavViewController> m_payNav;
    FloatWindow* m_floatWindow = nullptr;
};
