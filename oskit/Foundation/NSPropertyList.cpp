#include "Foundation/NSPropertyList.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Reals past the 64-bit range hold at its ends; NaN is 0.
long long saturatedInteger(double real) {
    if (std::isnan(real)) return 0;
    if (real >= 9223372036854775808.0) return LLONG_MAX;
    if (real <= -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(real);
}

}  // namespace

NSPropertyList NSPropertyList::string(const std::string& text) {
    NSPropertyList value(Kind::String);
    value.text_ = text;
    return value;
}

NSPropertyList NSPropertyList::integer(long long number) {
    NSPropertyList value(Kind::Integer);
    value.integer_ = number;
    return value;
}

NSPropertyList NSPropertyList::real(double number) {
    NSPropertyList value(Kind::Real);
    value.real_ = number;
    return value;
}

NSPropertyList NSPropertyList::boolean(bool flag) {
    NSPropertyList value(Kind::Boolean);
    value.integer_ = flag ? 1 : 0;
    return value;
}

NSPropertyList NSPropertyList::date(double seconds) {
    NSPropertyList value(Kind::Date);
    value.real_ = seconds;
    return value;
}

NSPropertyList NSPropertyList::data(const std::vector<unsigned char>& bytes) {
    NSPropertyList value(Kind::Data);
    value.bytes_ = bytes;
    return value;
}

NSPropertyList NSPropertyList::array() { return NSPropertyList(Kind::Array); }

NSPropertyList NSPropertyList::dictionary() { return NSPropertyList(Kind::Dictionary); }

bool NSPropertyList::isNumber() const {
    return kind_ == Kind::Integer || kind_ == Kind::Real || kind_ == Kind::Boolean;
}

long long NSPropertyList::integerValue() const {
    switch (kind_) {
        case Kind::Integer:
        case Kind::Boolean:
            return integer_;
        case Kind::Real:
            return saturatedInteger(real_);
        case Kind::String:
            return std::strtoll(text_.c_str(), nullptr, 10);
        default:
            return 0;
    }
}

double NSPropertyList::doubleValue() const {
    switch (kind_) {
        case Kind::Integer:
        case Kind::Boolean:
            return static_cast<double>(integer_);
        case Kind::Real:
            return real_;
        case Kind::String:
            return std::strtod(text_.c_str(), nullptr);
        default:
            return 0.0;
    }
}

bool NSPropertyList::boolValue() const {
    if (kind_ != Kind::String) return kind_ == Kind::Real ? real_ != 0.0 : integer_ != 0;
    const char* text = text_.c_str();
    text += std::strspn(text, " \t\n\r");
    if (*text == '+' || *text == '-') ++text;
    text += std::strspn(text, "0");
    return *text != '\0' && std::strchr("YyTt123456789", *text) != nullptr;
}

std::string NSPropertyList::numberText() const {
    if (kind_ != Kind::Real) return std::to_string(integerValue());
    char text[32];
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, real_);
        if (std::strtod(text, nullptr) == real_) break;
    }
    return text;
}

void NSPropertyList::append(const NSPropertyList& value) { items_.push_back(value); }

const NSPropertyList* NSPropertyList::objectForKey(const std::string& key) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

void NSPropertyList::setObjectForKey(const std::string& key, const NSPropertyList& value) {
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            items_[i] = value;
            return;
        }
    }
    keys_.push_back(key);
    items_.push_back(value);
}

bool NSPropertyList::removeObjectForKey(const std::string& key) {
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            keys_.erase(keys_.begin() + static_cast<long>(i));
            items_.erase(items_.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}

bool NSPropertyList::operator==(const NSPropertyList& other) const {
    return kind_ == other.kind_ && text_ == other.text_ && integer_ == other.integer_ && real_ == other.real_ &&
           bytes_ == other.bytes_ && keys_ == other.keys_ && items_ == other.items_;
}
