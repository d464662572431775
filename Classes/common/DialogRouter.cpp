#include "DialogRouter.h"

#include <map>

#include "platform/CCLog.h"

namespace {

struct Route {
    std::type_index argumentType;
    DialogRouter::ErasedOpener opener;
};

std::map<std::string, Route>& routes() {
    static std::map<std::string, Route> kept;
    return kept;
}

}  // namespace

namespace DialogRouter {

void setErasedOpener(const std::string& name, std::type_index argumentType, ErasedOpener opener) {
    routes().insert_or_assign(name, Route{argumentType, std::move(opener)});
}

bool hasOpener(const std::string& name) {
    auto found = routes().find(name);
    return found != routes().end() && found->second.opener;
}

bool openErased(const std::string& name, std::type_index argumentType, const void* argument) {
    auto found = routes().find(name);
    if (found == routes().end() || !found->second.opener) {
        engine::CCLogError("DialogRouter: no opener for %s", name.c_str());
        return false;
    }
    if (found->second.argumentType != argumentType) {
        engine::CCLogWarning("DialogRouter: %s is opened with another argument", name.c_str());
        return false;
    }
    found->second.opener(argument);
    return true;
}

}  // namespace DialogRouter
