#pragma once

#include "devserver/GameServer.h"

#include <json/value.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace google {
namespace protobuf {
class Message;
}
}  // namespace google

namespace devserver {

// How the world misbehaves on purpose, for tests and for trying the client's error paths.
struct WorldSwitches {
    uint32_t loginResult = 0;      // the result every login gets: 2 maintenance, 3 wrong version
    bool outdatedPackage = false;  // the version check names a newer package
    std::string packageLinkBase;   // its link starts so instead of with the web endpoints' address
    bool resourceUpdate = false;   // the resource check offers the update package
    std::string resourceLinkHost;  // its manifest address names this host (at the web endpoints' port)
    bool newPlayer = false;        // the demo account starts without a role
    int slowMs = 0;                // every answer, web and game, comes this much later
    bool silent = false;           // the game server accepts connections and never answers
    size_t dropAfter = 0;          // the game server drops a connection at its n-th request
    uint16_t gamePort = 0;         // the game server's port; 0: a free one
    uint16_t webPort = 0;          // the web endpoints' port; 0: a free one
    // The answers to requests of this command go out garbled so (none: as they are).
    uint32_t garbledAnswersTo = 0;
    GameServer::Garble garble = GameServer::Garble::None;
};

// One account of the publisher's account service; the game server knows its roles.
struct WorldAccount {
    std::string uuid;
    std::string email;
    std::string password;
    std::vector<uint32_t> roleIds;
    // The id of the account's role: its first listed role's, or for an account without one the id
    // its role takes once made; each account's its own.
    uint32_t roleId = 0;
    // A folder of the world whose messages stand for this player's own state over the shared one;
    // empty when the account plays the shared state. An account made while the server runs gets
    // the new accounts' folder (world.json's "new_account_state").
    std::string stateFolder;
    // Made while a server ran (not one of world.json's): kept between runs (WorldStateStore).
    bool madeHere = false;
    // A kept account's password as its salted digest; its password itself is then empty.
    std::string passwordDigest;
};

// The demo world the development server plays: accounts, the player's state as the messages the
// server sends (one text-format file per message under messages/), and the answer to each request.
class World {
public:
    using Message = google::protobuf::Message;
    using Replies = std::vector<Frame>;
    // Builds the answer to one request and applies what it changes; runs with the world locked.
    using Rule = std::function<void(World& world, const Message& request, Replies& replies)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Reads DIR/world.json, DIR/requests.txt and DIR/messages/*.txtpb; false with the reason.
    bool load(const std::string& directory, const WorldSwitches& switches, std::string& error);
    const std::string& directory() const { return m_directory; }
    const WorldSwitches& switches() const { return m_switches; }
    // The world's settings file (keys, servers, notice, update package).
    const Json::Value& settings() const { return m_settings; }

    // The web endpoints' address once they listen ("" before): answers of the game server name the
    // files they serve by it.
    void setWebBase(const std::string& base) { m_webBase = base; }
    const std::string& webBase() const { return m_webBase; }

    void addRule(const std::string& request, Rule rule);
    // The rule registered for the request; empty when none is.
    Rule ruleFor(const std::string& request);
    // The frames that answer one request frame, in order; none for a request it cannot read.
    Replies answer(const Frame& request);

    // The world's current message of that name: read from messages/<name>.txtpb, or else the
    // least message that parses. Null for a name the schema does not have.
    Message* message(const std::string& name);
    template <class T>
    T& state() {
        return *static_cast<T*>(message(T::descriptor()->name()));
    }
    // A moment (seconds of the world's clock) of the current player's own that no message holds, such
    // as the end of a shield; 0 until set.
    uint64_t& moment(const std::string& name);
    // The message as the current player is sent it: its own role's rows as its role is now.
    void reply(const Message& message, Replies& replies);
    void reply(const std::string& name, Replies& replies);
    // The answer to a change, then, when the change succeeded, the state message it touched.
    void replyWithState(const Message& answer, bool succeeded, const std::string& state, Replies& replies);

    // Accounts and the login tokens handed out for them.
    WorldAccount* findAccount(const std::string& uuid);
    WorldAccount* findAccountByEmail(const std::string& email);
    WorldAccount& addAccount(const WorldAccount& account);
    // A new token when the uuid belongs to an account and the password is its password or a token
    // issued to it (the account service's login hands one out); empty otherwise.
    std::string issueToken(const std::string& uuid, const std::string& password);
    // Whether the password is the account's: its own in this run, its digest's in a run that read
    // the account from the kept state.
    static bool hasPassword(const WorldAccount& account, const std::string& password);
    // A new token for the account once the caller has checked its login otherwise (the
    // platform's access token); empty for an unknown uuid.
    std::string issueTokenFor(const std::string& uuid);
    WorldAccount* accountOfToken(const std::string& token);
    // The account playing on the connection of the request being answered: the one that logged in
    // on it. Outside a request, or on a connection that has not logged in, the account that logged
    // in last (a payment the platform confirms is the last player's).
    WorldAccount* player();
    // The account logs in on the connection being answered (outside a request: on connection 0).
    // Each account plays a state of its own, kept while the server runs: its own folder's messages,
    // and copies of the shared ones for the rest, each taken when the account first uses it; what one
    // player changes no other sees, even while both play at once. Before the first login the shared
    // messages themselves are played.
    void setPlayer(const std::string& uuid);
    // Runs the change as the account's (its state, its role), outside a request: a payment the
    // platform confirms is the paying account's. Answers the connections the account plays on.
    std::vector<size_t> actAs(const std::string& uuid, const std::function<void()>& change);

    std::recursive_mutex& mutex() { return m_mutex; }

private:
    // Reads and writes the accounts and the players' states.
    friend class WorldStateStore;

    bool loadSettings(std::string& error);
    bool loadRequests(std::string& error);
    using Messages = std::map<std::string, std::unique_ptr<Message>>;
    bool loadMessages(const std::string& folder, Messages& into, std::string& error);
    bool loadMessage(const std::string& path, Messages& into, std::string& error);
    bool loadPlayerStates(std::string& error);
    void applySwitches();
    // Where the current player's copy of the message comes from: its own folder's message, else the
    // shared one as it stands; null when neither is there.
    const Message* origin(const std::string& name);
    // The name the shared messages give the player's role, when the player stands in that role's
    // place (a member of the shared clan); empty otherwise.
    std::string sharedRoleName();
    // The id the shared messages give the player's role.
    uint32_t sharedRoleId() const;
    // The uuid of the account player() is; empty before the first login.
    const std::string& playerUuid() const;
    // An id no account's role has yet.
    uint32_t freeRoleId() const;

    std::string m_directory;
    WorldSwitches m_switches;
    Json::Value m_settings;
    Messages m_messages;                                               // the shared messages
    std::map<std::string, Messages> m_playerStates;                    // state folder -> its messages, as written
    std::map<std::string, Messages> m_states;                          // account uuid -> its state as it plays
    std::map<std::string, std::map<std::string, uint64_t>> m_moments;  // account uuid -> name -> moment
    std::map<std::string, std::vector<std::string>> m_requestReplies;
    std::map<std::string, Rule> m_rules;
    std::deque<WorldAccount> m_accounts;          // stable addresses: callers keep pointers
    std::map<std::string, std::string> m_tokens;  // token -> account uuid
    std::map<size_t, std::string> m_players;      // connection -> the account logged in on it
    std::string m_player;                         // the account that logged in last
    std::string m_acting;                         // the account actAs runs a change for
    size_t m_connection = 0;                      // the connection of the request being answered
    std::string m_webBase;
    std::recursive_mutex m_mutex;
};

// Every field a message requires, set to its default, so that the message serialises.
void fillRequired(google::protobuf::Message& message);

}  // namespace devserver
