#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

// Opens a dialog that another feature owns by the dialog's name, without including it: the owning
// feature's registration sets the opener under the name, with the type of the one argument the
// dialog is opened with, and a caller names the dialog and passes that argument.
namespace DialogRouter {

// The dialogs opened through the router, by their class names.
constexpr char kSeptDonateDialog[] = "SeptDonateDialog";
constexpr char kSeptDonateNumDialog[] = "SeptDonateNumDialog";

// The erased form the typed calls below go through.
using ErasedOpener = std::function<void(const void* argument)>;
void setErasedOpener(const std::string& name, std::type_index argumentType, ErasedOpener opener);
bool openErased(const std::string& name, std::type_index argumentType, const void* argument);

bool hasOpener(const std::string& name);

template <class Argument>
void setOpener(const std::string& name, std::function<void(const Argument&)> opener) {
    setErasedOpener(name, typeid(Argument), [opener = std::move(opener)](const void* argument) {
        opener(*static_cast<const Argument*>(argument));
    });
}

inline void setOpener(const std::string& name, std::function<void()> opener) {
    setErasedOpener(name, typeid(void), [opener = std::move(opener)](const void*) { opener(); });
}

// False, and nothing opens, when no opener is set under the name or it takes another argument.
template <class Argument>
bool open(const std::string& name, const Argument& argument) {
    return openErased(name, typeid(Argument), &argument);
}

inline bool open(const std::string& name) { return openErased(name, typeid(void), nullptr); }

}  // namespace DialogRouter
