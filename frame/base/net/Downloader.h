#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <sys/time.h>

#include "thread_ex.h"

namespace net {

// One download and its outcome.
struct stDownloadUrl {
    // Why a download failed, in the terms a player is told.
    enum Cause {
        kNoFailure = 0,
        kCannotWrite,  // the local file cannot be made or written
        kNoSpace,      // the device has no room left for it (or the process may write no more)
        kTooLarge,     // the body grew beyond its declared size
        kUnreachable,  // the server cannot be reached, or the transfer broke off
        kRefused,      // the server answered with another status than 200
        kIncomplete,   // the body never matched its announced length
    };

    // 0 success, -1 the file cannot be written, -2 given up after kMaxAttempts,
    // a positive libcurl code (CURLE_WRITE_ERROR also when the body outgrew its size limit),
    // or the HTTP status when it is not 200.
    int32_t result = -1;
    int32_t attempts = 0;
    uint32_t size = 0;
    std::string key;
    std::string url;
    std::string path;
    // The size the caller expects (a manifest's), 0 when it does not know.
    uint64_t expectedSize = 0;
    int32_t cause = kNoFailure;
};

// Fetches queued files one after the other on a worker thread of its own. A body may not grow
// beyond its declared size (the caller's expected size or the Content-Length, the smaller when
// both are known, 0 when neither is) by more than a quarter of it and kSizeMargin: the transfer
// stops there and fails, and its partial file is deleted. A body whose declared size is more than
// the file system has free is not fetched (or stops at its first bytes) and fails for want of space.
class Downloader : public thread_ex {
public:
    static constexpr int kMaxAttempts = 4;
    static constexpr long kDefaultStallSeconds = 30;
    static constexpr uint64_t kSizeMargin = 64 * 1024;

    Downloader();
    ~Downloader() override;

    int addDownload(const char* key, const char* url, const char* path, uint64_t expectedSize = 0);

    bool hasFinished();
    bool takeFinished(stDownloadUrl& item);
    bool hasProgress();
    void getProgress(std::string& key, double& received, double& total, double& speed);
    // True once the thread has emptied its queue and nothing is left to deliver or to fetch.
    bool isFinished();

    // A transfer that moves no byte for this long fails with libcurl's time-out code.
    static void setStallTimeout(long seconds);
    static long getStallTimeout();

    // Header-line parsing of the transfer: status of any HTTP version, Content-Length in any case.
    static bool parseStatusLine(const char* line, size_t length, int& status);
    static bool parseContentLength(const char* line, size_t length, uint64_t& contentLength);

    // The worker thread: Run is the thread's entry, run its body.
    void Run() override;
    void run();

private:
    struct HeaderData {
        uint64_t contentLength = 0;
        bool lengthKnown = false;
        int status = 404;
    };
    // The open file of one transfer and what may still be written to it.
    struct Transfer {
        FILE* file = nullptr;
        uint64_t written = 0;
        uint64_t expectedSize = 0;
        const HeaderData* header = nullptr;
        // The file system's free bytes where the file goes, read before the first write.
        uint64_t freeBytes = UINT64_MAX;
        bool overLimit = false;
        bool noSpace = false;
        int writeError = 0;  // errno of a failed write
    };

    static size_t onHeader(char* line, size_t size, size_t count, void* userData);
    static size_t onWrite(char* data, size_t size, size_t count, void* userData);
    static int onProgress(void* userData, int64_t total, int64_t received, int64_t, int64_t);

    bool takeWork(stDownloadUrl& item);
    void finish(const stDownloadUrl& item);
    void retry(const stDownloadUrl& item);
    void fetch(void* curl, stDownloadUrl& item);
    // Result and cause of a transfer that wrote into `partial`, after the file was closed.
    void judge(stDownloadUrl& item, int code, const Transfer& transfer, const std::string& partial);
    void beginProgress(const std::string& key);
    void endProgress();
    void updateProgress(double received, double total);

    std::deque<stDownloadUrl> m_work;
    std::deque<stDownloadUrl> m_finished;
    std::string m_progressKey;
    double m_received = 0;
    double m_total = 0;
    double m_speed = 0;
    timeval m_startTime{};
    timeval m_speedTime{};
    bool m_busy = false;
    bool m_finishedFlag = false;
    std::mutex m_mutex;
    HeaderData m_header;
};

}  // namespace net
