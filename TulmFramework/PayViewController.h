#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CardTypeView.h"
#include "Payment.h"
#include "Payment/UPPayPlugin.h"
#include "PayStyleView.h"
#include "PayValueView.h"
#include "TulmResult.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIViewController.h"

class Mo9PayView;
class NSTimer;
class PayInfoView;
class TulmButton;
class TulmRequestWatch;
class UILabel;
class UIProgressHUD;
class UIScrollView;

// The SDK's pay page: asks the platform which payment methods it offers, lets the player pick a
// method, a card type and an amount, creates a signed platform order and hands it to the chosen
// method's flow; the outcome goes to the game as a result code. A result is what the payment
// service claims: the game server credits a purchase only once the platform has it paid.
class PayViewController : public UIViewController,
                          public PayStyleProtocol,
                          public CardTypeProtocol,
                          public PayValueProtocol,
                          public UITextFieldDelegate,
                          public UPPayPluginDelegate {
public:
    using Input = std::map<std::string, std::string>;
    using OrderBlock = std::function<void(const std::string& orderId)>;

    // Message types of the dispatcher.
    enum Message {
        kConfigLoaded = 0,
        kOrderRefused = 1,
        kRequestFailed = 2,
        kCardOutcome = 4,
        kMo9Failed = 5,
        kOtherFailed = 6,
        kUnionPayFailed = 7,
        kSmsOutcome = 8,
    };

    static constexpr int kCheckLimit = 11;
    static constexpr int kMo9Checks = 3;

    // initWithNibName: no interface file.
    explicit PayViewController(bool andLandscape);
    ~PayViewController() override;

    void setSuccess(TulmSuccessBlock success) { m_success = std::move(success); }
    void setFailed(TulmFailedBlock failed) { m_failed = std::move(failed); }
    void setInputInfo(Input input) { m_inputInfo = std::move(input); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool prefersStatusBarHidden() const override { return true; }

    // Grid delegates.
    void itemSelectedAtIndex(long row) override;
    void cardItemSelectedAtIndex(long row) override;
    void payValueItemSelectedAtIndex(long row) override;

    void pay();
    void back();
    void createOrderWithExtra(const std::string& extra, OrderBlock callBack);
    void MessageDespatch(int type, const std::string& message);
    void showResult(const std::string& text, int statucCode);
    void callBack(int code);
    void showMsg(const std::string& text);
    void processShow(const std::string& text);
    void dismissController();

    // Alipay, UnionPay and Mo9 (PayViewControllerMethods.cpp).
    void toAlipayQuick();
    void toMo9Pay();
    void toUnionPay();
    std::string getNewOrderInfoWith(const std::string& subject, const std::string& body, long money) const;
    std::string doRsa(const std::string& text) const;
    void paymentResult(const std::string& resultText);
    // An address the app was opened with.
    void alipay(const std::optional<std::string>& url);
    // Ends a pending Alipay payment with the result an opened address carries.
    void parse(const std::optional<std::string>& url);
    // The result code of an opened address: an Alipay result only from the "safepay" host.
    static int handleOpenURL(const std::optional<std::string>& url);
    // The Alipay result text in the query of a "safepay" address, unescaped; empty otherwise.
    static std::string resultFromURL(const std::optional<std::string>& url);
    void UPPayPluginResult(const std::string& result) override;
    void mo9OkPay();
    void mo9cancelPay();

    // Prepaid cards and SMS (PayViewControllerPrepaid.cpp).
    void toLakaPay();
    void payLaka(const std::string& orderId);
    void lakaPayEnd(const std::string& code);
    void toSMSPay();
    void sendSMSWithPhoneNumber(const std::string& phone, const std::string& message);
    void smsPayStep2(const std::string& code);
    void smsProcess();

    // The first input rule the entries break, as its message; empty when they pass.
    static std::string justiceInfo(const std::optional<std::string>& amount, bool cardMethod,
                                   const std::optional<std::string>& cardNum,
                                   const std::optional<std::string>& cardPwd);
    // What the configuration and order signatures are made over, the private key first.
    static std::string configSignText(const std::string& privateKey, long account, const std::string& appKey);
    static std::string orderSignText(const std::string& privateKey, const Input& fields);
    // The result code of an Alipay result text: 0 for status 9000, else a failure.
    static int alipayResultCode(const std::string& resultText);

    // What the page holds, for its tests.
    const std::vector<Payment>& payments() const { return m_payments; }
    const Payment* curPayment() const { return m_curPayment; }
    const std::string& orderType() const { return m_orderType; }
    const std::string& orderId() const { return m_orderId; }
    const std::string& phoneNumber() const { return m_phoneNumber; }
    int statusCode() const { return m_statusCode; }
    bool requesting() const { return m_requesting; }
    bool flag() const { return m_flag; }
    PayStyleView* payStyleView() const { return m_payStyleView; }
    cardTypeView* cardView() const { return m_cardTypeView; }
    PayValueView* payValueView() const { return m_payValueView; }
    PayInfoView* payInfoView() const { return m_payInfoView; }
    UITextField* cardNumField() const { return m_cardNumField; }
    UITextField* cardPwdField() const { return m_cardPwdField; }
    UIView* cardContainer() const { return m_cardContainer; }
    Mo9PayView* mo9View() const { return m_mo9View.get(); }

    bool textFieldShouldBeginEditing(UITextField* textField) override;
    bool textFieldShouldReturn(UITextField* textField) override;

private:
    struct CheckLoop {
        bool done = false;
        bool inFlight = false;
        int questions = 0;
    };

    void initTitleWithFrame(const CGRect& frame);
    void buildCardContainer(CGFloat width);
    void buildHelp(CGFloat width);
    void requestHttp(int attempt);
    void onPayConfig(const std::string& reply);
    void loadPayWay();
    void resetRechargeBg(long row);
    void showAmounts(const std::vector<std::string>& amounts, bool intoRow);
    void updatePosition();
    void requestSupportInfo(int attempt);
    void onOrderReply(const std::string& reply, const OrderBlock& callBack);
    Payment* paymentAt(long row);
    std::weak_ptr<bool> life() const { return m_life; }

    void mo9Check(int asked);
    void closeMo9();
    void askLaka(const std::string& orderId, std::shared_ptr<CheckLoop> loop);
    void onLakaAnswer(const std::string& reply, const std::shared_ptr<CheckLoop>& loop);
    void askSms(std::shared_ptr<CheckLoop> loop);
    void onSmsAnswer(const std::string& reply, const std::shared_ptr<CheckLoop>& loop);
    // Runs the pass at once and then every second until it returns false.
    void startLoop(std::function<bool()> pass);
    void endOutcome(const std::shared_ptr<CheckLoop>& loop, int type, const std::string& code);

    bool m_landscape;
    Input m_inputInfo;
    TulmSuccessBlock m_success;
    TulmFailedBlock m_failed;

    std::string m_productName, m_productId, m_appName, m_userId, m_accessToken, m_appOrderId, m_extend;
    long m_account = 0;
    long m_gateway = 0;

    std::vector<Payment> m_payments;
    Payment* m_curPayment = nullptr;
    std::string m_orderType;
    std::string m_curSubPayment;
    PayGridView::Data m_map, m_clickMap, m_cardArray, m_valueArray;
    long m_amout = 0;
    std::string m_cardNum, m_cardPwd;
    std::string m_orderId;
    int m_statusCode = 0;
    std::string m_phoneNumber;
    bool m_flag = false;
    bool m_requesting = false;
    // An Alipay payment waits for its answer.
    bool m_alipayPending = false;

    UIScrollView* m_scrollView = nullptr;
    UILabel* m_accountName = nullptr;
    PayStyleView* m_payStyleView = nullptr;
    cardTypeView* m_cardTypeView = nullptr;
    PayValueView* m_payValueView = nullptr;
    PayInfoView* m_payInfoView = nullptr;
    UIView* m_cardContainer = nullptr;
    UITextField* m_cardNumField = nullptr;
    UITextField* m_cardPwdField = nullptr;
    UIView* m_greyLine = nullptr;
    TulmButton* m_payButton = nullptr;
    UIView* m_helpView = nullptr;
    UILabel* m_phoneLabel = nullptr;
    UIProgressHUD* m_process = nullptr;
    std::shared_ptr<TulmRequestWatch> m_watch;
    std::unique_ptr<Mo9PayView> m_mo9View;
    std::vector<std::shared_ptr<NSTimer>> m_loops;
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};
