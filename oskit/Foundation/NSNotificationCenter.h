#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A named notification with its sender and a dictionary of values.
class NSNotification {
public:
    typedef std::map<std::string, std::any> UserInfo;

    NSNotification(const std::string& name, const void* object, const UserInfo& userInfo = UserInfo())
        : name_(name), object_(object), userInfo_(userInfo) {}

    const std::string& name() const { return name_; }
    const void* object() const { return object_; }
    const UserInfo& userInfo() const { return userInfo_; }
    // The value under key when it holds a T, else null.
    template <typename T>
    const T* value(const std::string& key) const {
        auto it = userInfo_.find(key);
        return it == userInfo_.end() ? nullptr : std::any_cast<T>(&it->second);
    }

private:
    std::string name_;
    const void* object_;
    UserInfo userInfo_;
};

// Delivers posted notifications to the observers registered for their name (and sender, when
// one was given), in the order they were added. Observers are not owned.
class NSNotificationCenter {
public:
    typedef std::function<void(const NSNotification&)> Handler;

    static NSNotificationCenter& defaultCenter();

    void addObserver(const void* observer, const Handler& handler, const std::string& name,
                     const void* object = nullptr);
    void removeObserver(const void* observer);
    void postNotification(const NSNotification& notification);

private:
    struct Observation {
        const void* observer;
        Handler handler;
        std::string name;
        const void* object;
    };
    std::vector<Observation> observations_;
};
