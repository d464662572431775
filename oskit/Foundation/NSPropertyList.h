#pragma once

#include <string>
#include <vector>

// One property-list value: a string, a number (integer, real or boolean), a date, data,
// an array or a dictionary. Dictionaries keep their keys in insertion order.
class NSPropertyList {
public:
    enum class Kind { Null, String, Integer, Real, Boolean, Date, Data, Array, Dictionary };

    NSPropertyList() = default;

    static NSPropertyList string(const std::string& text);
    static NSPropertyList integer(long long value);
    static NSPropertyList real(double value);
    static NSPropertyList boolean(bool value);
    // Seconds since 1970-01-01T00:00:00Z.
    static NSPropertyList date(double seconds);
    static NSPropertyList data(const std::vector<unsigned char>& bytes);
    static NSPropertyList array();
    static NSPropertyList dictionary();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const;

    // The text of a string.
    const std::string& stringValue() const { return text_; }
    // Numbers convert between each other (reals past the integer range hold at its ends); a string
    // is read as a decimal number.
    long long integerValue() const;
    double doubleValue() const;
    // Numbers: non-zero; strings: "YES", "true" or a non-zero number, as Foundation reads them.
    bool boolValue() const;
    // A number's own text form: integers in decimal, reals in their shortest exact form, booleans 1 or 0.
    std::string numberText() const;
    double dateValue() const { return real_; }
    const std::vector<unsigned char>& dataValue() const { return bytes_; }

    // Arrays.
    const std::vector<NSPropertyList>& items() const { return items_; }
    void append(const NSPropertyList& value);

    // Dictionaries: keys()[i] names items()[i].
    const std::vector<std::string>& keys() const { return keys_; }
    const NSPropertyList* objectForKey(const std::string& key) const;
    void setObjectForKey(const std::string& key, const NSPropertyList& value);
    bool removeObjectForKey(const std::string& key);

    bool operator==(const NSPropertyList& other) const;
    bool operator!=(const NSPropertyList& other) const { return !(*this == other); }

private:
    explicit NSPropertyList(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::Null;
    std::string text_;
    long long integer_ = 0;
    double real_ = 0.0;
    std::vector<unsigned char> bytes_;
    std::vector<std::string> keys_;
    std::vector<NSPropertyList> items_;
};
