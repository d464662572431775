#include "SubPayment.h"

SubPayment::SubPayment(std::string name, std::string display) : name(std::move(name)), display(std::move(display)) {}

void SubPayment::addValue(long value) {
    if (!values) values.emplace();
    values->push_back(std::to_string(value));
}
