#ifndef TOOLS_DEVSERVER_GAMESERVER_H
#define TOOLS_DEVSERVER_GAMESERVER_H

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

// One frame of the game protocol with its body in plain bytes.
struct Frame {
    uint32_t command = 0;
    uint32_t word2 = 0;
    uint32_t word3 = 1;
    std::string body;
    uint32_t length = 0;  // on the wire, header included (frames received)
    // The connection it came on (frames received): the n-th client the server accepted, from 1.
    size_t connection = 0;
};

// A game server on 127.0.0.1 that speaks the client's frame format: it
// answers frames from a script of replies, or refuses, closes or stays silent.
// Each client has its own output: one that does not read holds up no other,
// and is dropped once what it has not taken passes kUnsentLimit.
class GameServer {
public:
    // Bytes answered to one client that its socket has not taken yet, beyond which it is dropped.
    static constexpr size_t kUnsentLimit = 1 << 20;
    // The record of received frames keeps the latest ones within this many bytes.
    static constexpr size_t kRecordLimit = 2 << 20;

    enum class Mode {
        Answer,         // accept and answer scripted replies
        Silent,         // accept and never write
        CloseOnAccept,  // accept and close at once
        Refuse,         // hold the port without listening: connections are refused
    };

    // How the answers to one kind of request may go out wrong: under another key, or with a command
    // id that is no message of the protocol.
    enum class Garble { None, WrongKey, UnknownCommand };
    static constexpr uint32_t kUnknownCommand = 0x7fffffff;

    explicit GameServer(std::string frameKey);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool start(Mode mode = Mode::Answer, uint16_t port = 0);
    void stop();
    uint16_t port() const { return m_port; }

    // When a frame with `command` arrives, `reply` goes back (in the order added).
    void addReply(uint32_t command, const Frame& reply);
    // Answers every frame that has no scripted reply; called on the server thread.
    using Responder = std::function<std::vector<Frame>(const Frame& request)>;
    void setResponder(Responder responder);
    // Every answer goes out this long after its request came in.
    void setReplyDelay(int milliseconds);
    // The answers to requests of that command go out garbled so; Garble::None: as they are.
    void setGarbledAnswers(uint32_t requestCommand, Garble garble);
    // A client is disconnected when its n-th frame arrives, before it is answered; 0: never.
    void setDropAfter(size_t frames);
    // Writes to every connected client now (what a socket does not take waits in its client's output).
    bool sendFrame(const Frame& frame);
    // Writes to the client of that connection only; false when it is not connected.
    bool sendFrameTo(size_t connection, const Frame& frame);
    bool sendRaw(const std::string& bytes);
    // The next client accepted gets these bytes at once, before anything it sends is read.
    void greetNext(const std::string& bytes);
    void closeClients();

    // The waits for the server's thread: each returns once what it waits for holds, however slowly
    // the machine runs that thread; false only after kHangGuardSeconds, a guard against a hang.
    static constexpr int kHangGuardSeconds = 120;
    // Until `count` clients have been accepted since the start.
    bool waitForClients(size_t count);
    // Until exactly `count` clients are connected.
    bool waitForConnected(size_t count);
    // Until `count` frames have been received since the start, recorded or not.
    bool waitForFrames(size_t count);
    // The latest frames received, oldest first, within kRecordLimit.
    std::vector<Frame> received();
    size_t acceptedCount();
    // What the server holds for its connected clients: unread input, unsent and delayed answers.
    size_t bufferedBytes();
    // Whether a frame a client sent is not read and answered yet, or an answer is not written out
    // (a silent server reads and answers nothing, which it has done at once).
    bool busy();

    // The frame on the wire: big-endian header, body enciphered with the key.
    static std::string encode(const Frame& frame, const std::string& key);
    // The largest frame the protocol carries, header included; a client closes the connection on a
    // longer one.
    static constexpr uint32_t kMaxFrameBytes = 65536;
    // Whether a frame with a body of that many bytes (before enciphering) is within the limit.
    static bool fitsFrame(size_t bodyBytes);

private:
    // The frame on the wire, or nothing (the refusal logged) when it is over the limit.
    std::string framed(const Frame& frame) const;
    using Clock = std::chrono::steady_clock;
    enum class State {
        Open,
        Ending,   // its reading ended: the requests it sent are answered, then it is closed
        Dropped,  // it does not read: nothing more is answered or sent, and it is closed
    };
    struct Client {
        int fd;
        std::string pending;
        std::string output;  // answered, not taken by the socket yet
        size_t frames;
        State state;
        size_t connection;
    };
    // A frame read from a client, answered once the server's lock is let go.
    struct Request {
        int fd;
        Frame frame;
    };
    struct Outgoing {
        int fd;
        std::string bytes;
        Clock::time_point due;
    };

    void serve();
    std::vector<pollfd> pollSet();
    // Reads the wake-up bytes; true when the server is stopping.
    bool woken();
    void acceptClient();
    void serveClients(const std::vector<pollfd>& fds, std::vector<Request>& requests);
    bool readClient(Client& client, std::vector<Request>& requests);
    bool takeFrames(Client& client, std::vector<Request>& requests);
    void record(const Frame& frame);
    void answer(const Request& request);
    std::string encodeAnswer(uint32_t requestCommand, Frame reply) const;
    void queue(int fd, const std::string& bytes);
    // Writes what is due; the milliseconds until the next answer is due, or -1.
    int flushDue();
    Client* findClient(int fd);
    // Adds to the client's output and writes what its socket takes; false when it cannot get there.
    bool deliver(Client& client, const std::string& bytes);
    bool flush(Client& client);
    void wake();
    void closeEnded();

    std::string m_key;
    Mode m_mode;
    int m_listener;
    int m_wake[2];
    uint16_t m_port;
    std::thread m_thread;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Client> m_clients;
    std::multimap<uint32_t, Frame> m_script;
    Responder m_responder;
    int m_replyDelayMs = 0;
    size_t m_dropAfter = 0;
    uint32_t m_garbledCommand = 0;
    Garble m_garble = Garble::None;
    std::string m_greeting;
    std::vector<Outgoing> m_outgoing;
    std::deque<Frame> m_received;
    size_t m_recordBytes = 0;
    size_t m_receivedCount = 0;
    size_t m_accepted;
    bool m_stopping = false;
    // Requests read and being answered outside the lock.
    size_t m_answering = 0;
    int m_probe = 0;
};

}  // namespace devserver

#endif
