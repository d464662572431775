#include "devserver/World.h"

#include "CommandTable.h"
#include "brel.pb.h"
#include "devserver/OwnRoleRows.h"
#include "devserver/WorldStateStore.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <json/reader.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <random>
#include <sstream>

namespace devserver {

namespace {

using google::protobuf::FieldDescriptor;

bool readFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Collects the text-format parser's complaints as "file:line:column: message".
class ParseErrors : public google::protobuf::io::ErrorCollector {
public:
    explicit ParseErrors(const std::string& path) : m_path(path) {}
    void AddError(int line, int column, const std::string& message) override {
        if (m_text.empty())
            m_text = m_path + ":" + std::to_string(line + 1) + ":" + std::to_string(column + 1) + ": " + message;
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_path;
    std::string m_text;
};

void setDefault(google::protobuf::Message& message, const FieldDescriptor* field) {
    const google::protobuf::Reflection* reflection = message.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            reflection->SetInt32(&message, field, field->default_value_int32());
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            reflection->SetInt64(&message, field, field->default_value_int64());
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            reflection->SetUInt32(&message, field, field->default_value_uint32());
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            reflection->SetUInt64(&message, field, field->default_value_uint64());
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            reflection->SetDouble(&message, field, field->default_value_double());
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            reflection->SetFloat(&message, field, field->default_value_float());
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            reflection->SetBool(&message, field, field->default_value_bool());
            break;
        case FieldDescriptor::CPPTYPE_ENUM:
            reflection->SetEnum(&message, field, field->default_value_enum());
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            reflection->SetString(&message, field, field->default_value_string());
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            fillRequired(*reflection->MutableMessage(&message, field));
            break;
    }
}

std::string newToken() {
    std::random_device random;
    char text[33];
    for (int i = 0; i < 4; ++i) std::snprintf(text + i * 8, 9, "%08x", unsigned(random()));
    return text;
}

}  // namespace

void fillRequired(google::protobuf::Message& message) {
    const google::protobuf::Descriptor* descriptor = message.GetDescriptor();
    const google::protobuf::Reflection* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->is_required() && !reflection->HasField(message, field)) setDefault(message, field);
    }
}

World::World() = default;
World::~World() = default;

bool World::load(const std::string& directory, const WorldSwitches& switches, std::string& error) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_directory = directory;
    m_switches = switches;
    if (!loadSettings(error) || !loadRequests(error) || !loadMessages(m_directory + "/messages", m_messages, error) ||
        !loadPlayerStates(error))
        return false;
    applySwitches();
    return true;
}

bool World::loadSettings(std::string& error) {
    const std::string path = m_directory + "/world.json";
    std::string text;
    if (!readFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string problem;
    if (!reader->parse(text.data(), text.data() + text.size(), &m_settings, &problem) || !m_settings.isObject()) {
        error = path + ": " + (problem.empty() ? "not a JSON object" : problem);
        return false;
    }
    for (const Json::Value& entry : m_settings["accounts"]) {
        WorldAccount account;
        account.uuid = entry["uuid"].asString();
        account.email = entry["email"].asString();
        account.password = entry["password"].asString();
        for (const Json::Value& id : entry["role_ids"]) account.roleIds.push_back(id.asUInt());
        account.roleId = account.roleIds.empty() ? 0 : account.roleIds.front();
        account.stateFolder = entry["state"].asString();
        if (account.uuid.empty()) {
            error = path + ": an account without a uuid";
            return false;
        }
        m_accounts.push_back(account);
    }
    for (WorldAccount& account : m_accounts)
        if (account.roleId == 0) account.roleId = freeRoleId();
    return true;
}

bool World::loadRequests(std::string& error) {
    const std::string path = m_directory + "/requests.txt";
    std::string text;
    if (!readFile(path, text)) return true;  // every request is answered by its own name or a rule
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const size_t colon = line.find(':');
        const std::string request = trim(line.substr(0, colon));
        if (colon == std::string::npos || CommandTable::instance().idOf(request) == 0) {
            error = path + ":" + std::to_string(number) + ": expected a request name and a colon";
            return false;
        }
        std::istringstream names(line.substr(colon + 1));
        std::vector<std::string>& replies = m_requestReplies[request];
        for (std::string name; names >> name;) {
            if (CommandTable::instance().idOf(name) == 0) {
                error = path + ":" + std::to_string(number) + ": no message " + name;
                return false;
            }
            replies.push_back(name);
        }
    }
    return true;
}

bool World::loadMessages(const std::string& folder, Messages& into, std::string& error) {
    DIR* listing = opendir(folder.c_str());
    if (!listing) {
        error = "cannot read " + folder;
        return false;
    }
    std::vector<std::string> names;
    while (dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".txtpb") == 0) names.push_back(name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        if (!loadMessage(folder + "/" + name, into, error)) return false;
    return true;
}

bool World::loadPlayerStates(std::string& error) {
    std::vector<std::string> folders = {m_settings["new_account_state"].asString()};
    for (const WorldAccount& account : m_accounts) folders.push_back(account.stateFolder);
    for (const std::string& folder : folders) {
        if (folder.empty() || m_playerStates.count(folder)) continue;
        if (folder.find('/') != std::string::npos || folder[0] == '.') {
            error = "the state folder " + folder + " must be a folder of the world";
            return false;
        }
        if (!loadMessages(m_directory + "/" + folder, m_playerStates[folder], error)) return false;
    }
    return true;
}

void World::setPlayer(const std::string& uuid) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_players[m_connection] = uuid;
    m_player = uuid;
}

std::vector<size_t> World::actAs(const std::string& uuid, const std::function<void()>& change) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_acting = uuid;
    change();
    m_acting.clear();
    std::vector<size_t> connections;
    for (const auto& [connection, player] : m_players)
        if (player == uuid && connection != 0) connections.push_back(connection);
    return connections;
}

uint32_t World::freeRoleId() const {
    uint32_t highest = 0;
    for (const WorldAccount& account : m_accounts) {
        highest = std::max(highest, account.roleId);
        for (uint32_t id : account.roleIds) highest = std::max(highest, id);
    }
    return highest + 1;
}

const std::string& World::playerUuid() const {
    if (!m_acting.empty()) return m_acting;
    auto own = m_players.find(m_connection);
    return own == m_players.end() ? m_player : own->second;
}

WorldAccount* World::player() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string& uuid = playerUuid();
    return uuid.empty() ? nullptr : findAccount(uuid);
}

const World::Message* World::origin(const std::string& name) {
    const WorldAccount* account = player();
    auto own = account ? m_playerStates.find(account->stateFolder) : m_playerStates.end();
    if (own != m_playerStates.end())
        if (auto found = own->second.find(name); found != own->second.end()) return found->second.get();
    auto shared = m_messages.find(name);
    return shared == m_messages.end() ? nullptr : shared->second.get();
}

bool World::loadMessage(const std::string& path, Messages& into, std::string& error) {
    const std::string file = path.substr(path.rfind('/') + 1);
    const std::string name = file.substr(0, file.size() - 6);
    const CommandTable::Entry* entry = CommandTable::instance().find(CommandTable::instance().idOf(name));
    if (!entry || !entry->prototype) {
        error = path + ": no message " + name + " in the schema";
        return false;
    }
    std::string text;
    if (!readFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    std::unique_ptr<Message> message = entry->create();
    ParseErrors errors(path);
    google::protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&errors);
    if (!parser.ParseFromString(text, message.get())) {
        error = errors.text().empty() ? path + ": does not parse" : errors.text();
        return false;
    }
    into[name] = std::move(message);
    return true;
}

void World::applySwitches() {
    if (!m_switches.newPlayer) return;
    for (WorldAccount& account : m_accounts) account.roleIds.clear();
}

void World::addRule(const std::string& request, Rule rule) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_rules[request] = std::move(rule);
}

World::Rule World::ruleFor(const std::string& request) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto found = m_rules.find(request);
    return found == m_rules.end() ? Rule() : found->second;
}

World::Message* World::message(const std::string& name) {
    // Before the first login the shared state is the one played (and set up for the accounts).
    const std::string& uuid = playerUuid();
    Messages& state = uuid.empty() ? m_messages : m_states[uuid];
    auto found = state.find(name);
    if (found != state.end()) return found->second.get();
    const CommandTable::Entry* entry = CommandTable::instance().find(CommandTable::instance().idOf(name));
    if (!entry || !entry->prototype) return nullptr;
    // The player's first use of the message: its own folder's, else the shared one.
    std::unique_ptr<Message> made = entry->create();
    if (const Message* written = origin(name))
        made->CopyFrom(*written);
    else
        fillRequired(*made);
    // The world's messages write the player's role under the demo role's id; the account's role
    // has its own.
    if (const WorldAccount* account = player()) giveOwnRoleId(*made, sharedRoleId(), account->roleId);
    Message* kept = made.get();
    state[name] = std::move(made);
    return kept;
}

uint64_t& World::moment(const std::string& name) { return m_moments[playerUuid()][name]; }

void World::reply(const Message& message, Replies& replies) {
    std::unique_ptr<Message> shown(message.New());
    shown->CopyFrom(message);
    if (player()) showOwnRole(*shown, state<brel::S2C_GetRole>().role(), sharedRoleName());
    Frame frame;
    frame.command = CommandTable::instance().idOf(message.GetDescriptor()->name());
    frame.body = shown->SerializePartialAsString();
    replies.push_back(frame);
}

uint32_t World::sharedRoleId() const {
    auto role = m_messages.find(brel::S2C_GetRole::descriptor()->name());
    return role == m_messages.end() ? 0 : static_cast<const brel::S2C_GetRole&>(*role->second).role().id();
}

std::string World::sharedRoleName() {
    auto role = m_messages.find(brel::S2C_GetRole::descriptor()->name());
    auto clan = m_messages.find(brel::S2C_Sept::descriptor()->name());
    if (role == m_messages.end() || clan == m_messages.end()) return std::string();
    // The shared clan is the player's only when the player plays the shared role's place in it;
    // to a player outside it (the elder, a new account) its master is another player.
    const uint32_t sharedClan = static_cast<const brel::S2C_Sept&>(*clan->second).sm().id();
    if (sharedClan == 0 || state<brel::S2C_Sept>().sm().id() != sharedClan) return std::string();
    return static_cast<const brel::S2C_GetRole&>(*role->second).role().name();
}

void World::reply(const std::string& name, Replies& replies) {
    if (const Message* found = message(name)) reply(*found, replies);
}

void World::replyWithState(const Message& answer, bool succeeded, const std::string& state, Replies& replies) {
    reply(answer, replies);
    if (succeeded) reply(state, replies);
}

World::Replies World::answer(const Frame& request) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Replies replies;
    const CommandTable::Entry* entry = CommandTable::instance().find(request.command);
    if (!entry || !entry->prototype) {
        std::printf("devserver: no request has the command id %u\n", request.command);
        return replies;
    }
    std::unique_ptr<Message> parsed = entry->create();
    if (!parsed->ParseFromString(request.body)) {
        std::printf("devserver: %s does not parse, not answered\n", entry->messageName.c_str());
        return replies;
    }
    const std::string& name = entry->messageName;
    // The request is its connection's player's; once answered, calls from outside are connection 0's.
    m_connection = request.connection;
    auto rule = m_rules.find(name);
    auto listed = m_requestReplies.find(name);
    if (rule != m_rules.end()) {
        rule->second(*this, *parsed, replies);
    } else if (listed != m_requestReplies.end()) {
        for (const std::string& reply : listed->second) this->reply(reply, replies);
    } else if (name.compare(0, 4, "C2S_") == 0 && message("S2C_" + name.substr(4))) {
        reply("S2C_" + name.substr(4), replies);
    } else {
        std::printf("devserver: the world has no answer to %s\n", name.c_str());
    }
    m_connection = 0;
    return replies;
}

WorldAccount* World::findAccount(const std::string& uuid) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (WorldAccount& account : m_accounts)
        if (account.uuid == uuid) return &account;
    return nullptr;
}

WorldAccount* World::findAccountByEmail(const std::string& email) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (WorldAccount& account : m_accounts)
        if (!email.empty() && account.email == email) return &account;
    return nullptr;
}

WorldAccount& World::addAccount(const WorldAccount& account) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const uint32_t roleId = account.roleId != 0 ? account.roleId : freeRoleId();
    m_accounts.push_back(account);
    m_accounts.back().madeHere = true;
    m_accounts.back().roleId = roleId;
    if (m_accounts.back().stateFolder.empty())
        m_accounts.back().stateFolder = m_settings["new_account_state"].asString();
    return m_accounts.back();
}

std::string World::issueToken(const std::string& uuid, const std::string& password) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const WorldAccount* account = findAccount(uuid);
    if (!account) return std::string();
    // The account's password, or the token the account service gave at its login.
    auto serviceToken = m_tokens.find(password);
    const bool knownToken = serviceToken != m_tokens.end() && serviceToken->second == uuid;
    if (!hasPassword(*account, password) && !knownToken) return std::string();
    return issueTokenFor(uuid);
}

bool World::hasPassword(const WorldAccount& account, const std::string& password) {
    return account.passwordDigest.empty() ? account.password == password
                                          : WorldStateStore::matches(account.passwordDigest, password);
}

std::string World::issueTokenFor(const std::string& uuid) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!findAccount(uuid)) return std::string();
    const std::string token = newToken();
    m_tokens[token] = uuid;
    return token;
}

WorldAccount* World::accountOfToken(const std::string& token) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto found = m_tokens.find(token);
    return found == m_tokens.end() ? nullptr : findAccount(found->second);
}

}  // namespace devserver
