#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UIKit/UIView.h"

// A payment service's own pay view, shown over everything at the alert level: the service's
// name, what is being paid, and one button per answer the payer can give. A button's answer runs
// once; the view then goes away. Nothing is charged: the answer is the payer's choice.
class PaymentSheet {
public:
    using Choice = std::pair<std::string, std::function<void()>>;

    // Shows a new sheet; the last one shown stays until answered.
    static PaymentSheet* show(const std::string& service, const std::vector<std::string>& lines,
                              std::vector<Choice> choices);
    // The sheet on screen, or null.
    static PaymentSheet* current();

    UIWindow* window() const { return m_window.get(); }
    const std::string& service() const { return m_service; }
    // Answers as the button of that title would; false when the sheet has none.
    bool choose(const std::string& title);

private:
    PaymentSheet(const std::string& service, const std::vector<std::string>& lines, std::vector<Choice> choices);

    std::string m_service;
    std::vector<Choice> m_choices;
    std::unique_ptr<UIWindow> m_window;
};
