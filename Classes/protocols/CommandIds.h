#pragma once

#include <cstdint>

// The command id each message of the enum brel::ID travels under, known from the message's type at
// compile time: CommandOf<brel::C2S_Login>::id is ID_C2S_Login. The list is read from the schema
// when the build is configured (CommandMessages.inc); a message without an id does not compile.
namespace brel {
#define CLIENT_REQUEST(Name, Id) class Name;
#define CLIENT_REPLY(Name, Id) class Name;
#include "CommandMessages.inc"
#undef CLIENT_REQUEST
#undef CLIENT_REPLY
}  // namespace brel

template <class Message>
inline constexpr bool kHasNoCommandId = false;

template <class Message>
struct CommandOf {
    static_assert(kHasNoCommandId<Message>, "the message travels under no command id of the enum brel::ID");
};

#define CLIENT_REQUEST(Name, Id)                  \
    template <>                                   \
    struct CommandOf<brel::Name> {                \
        static constexpr uint32_t id = Id;        \
        static constexpr bool fromServer = false; \
    };
#define CLIENT_REPLY(Name, Id)                   \
    template <>                                  \
    struct CommandOf<brel::Name> {               \
        static constexpr uint32_t id = Id;       \
        static constexpr bool fromServer = true; \
    };
#include "CommandMessages.inc"
#undef CLIENT_REQUEST
#undef CLIENT_REPLY
