#pragma once

#include <optional>
#include <string>
#include <vector>

// A sub-option of a payment method (a prepaid card type): its name is sent as the order type, its
// display text shown in the card type grid, with the amounts it offers as decimal texts.
struct SubPayment {
    // initWithName.
    SubPayment(std::string name, std::string display);
    void addValue(long value);

    std::string name;
    std::string display;
    // Absent until the first amount is added.
    std::optional<std::vector<std::string>> values;
};
