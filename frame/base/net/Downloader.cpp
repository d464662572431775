#include "Downloader.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curl/curl.h>
#include <sys/stat.h>

#include "Foundation/BackgroundWork.h"
#include "Foundation/NSFileManager.h"
#include "utilities/FilePath.h"

namespace net {

namespace {

std::atomic<long> g_stallSeconds{Downloader::kDefaultStallSeconds};

bool startsWithNoCase(const char* line, size_t length, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (length < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != prefix[i]) return false;
    }
    return true;
}

// Parses the decimal number at the start of text[0, length), skipping leading blanks.
bool parseNumber(const char* text, size_t length, uint64_t& number) {
    size_t i = 0;
    while (i < length && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i == length || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    uint64_t value = 0;
    for (; i < length && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    number = value;
    return true;
}

long microsecondsBetween(const timeval& from, const timeval& to) {
    return (to.tv_sec - from.tv_sec) * 1000000L + (to.tv_usec - from.tv_usec);
}

// A local file that cannot be made or written for want of room (the device is full, the user's
// quota is used up, or the process may write no bigger file) or for another reason.
int32_t causeOfWriteError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? stDownloadUrl::kNoSpace : stDownloadUrl::kCannotWrite;
}

uint64_t fileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
}

// The most bytes a body may have: its declared size, a quarter more and the fixed margin.
uint64_t sizeLimit(uint64_t expectedSize, uint64_t contentLength, bool lengthKnown) {
    uint64_t size = expectedSize;
    if (lengthKnown && (size == 0 || contentLength < size)) size = contentLength;
    const uint64_t margin = size / 4 + Downloader::kSizeMargin;
    return size > UINT64_MAX - margin ? UINT64_MAX : size + margin;
}

}  // namespace

// Nothing waits for the queue's thread: it ends by itself when the queue runs dry.
Downloader::Downloader() { detachThreads(); }

Downloader::~Downloader() = default;

void Downloader::setStallTimeout(long seconds) { g_stallSeconds = seconds > 0 ? seconds : kDefaultStallSeconds; }

long Downloader::getStallTimeout() { return g_stallSeconds; }

int Downloader::addDownload(const char* key, const char* url, const char* path, uint64_t expectedSize) {
    if (!key || !*key || !url || !*url || !path || !*path) return 0;
    // The path may come from a server's manifest: it has to stay inside the writable directory.
    if (!isInsideWritablePath(path)) {
        std::printf("Downloader: refused a path outside the writable directory: %s\n", path);
        return 0;
    }
    stDownloadUrl item;
    item.key = key;
    item.url = url;
    item.path = path;
    item.expectedSize = expectedSize;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_work.push_back(item);
    // A web request from here until its outcome waits for the main thread.
    BackgroundWork::webRequestStarted();
    if (!m_busy) {
        m_busy = true;
        m_finishedFlag = false;
        Start();
        // Without a thread the queue waits for the next request to try again.
        m_busy = started();
    }
    return 1;
}

bool Downloader::hasFinished() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_finished.empty();
}

bool Downloader::takeFinished(stDownloadUrl& item) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_finished.empty()) return false;
    item = m_finished.front();
    m_finished.pop_front();
    return true;
}

bool Downloader::hasProgress() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_progressKey.empty() && m_total != 0;
}

void Downloader::getProgress(std::string& key, double& received, double& total, double& speed) {
    std::lock_guard<std::mutex> lock(m_mutex);
    key = m_progressKey;
    received = m_received;
    total = m_total;
    speed = m_speed;
}

bool Downloader::isFinished() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finishedFlag && !m_busy && m_work.empty() && m_finished.empty();
}

bool Downloader::parseStatusLine(const char* line, size_t length, int& status) {
    if (!startsWithNoCase(line, length, "http/")) return false;
    const char* space = static_cast<const char*>(std::memchr(line, ' ', length));
    if (!space) return false;
    uint64_t code = 0;
    const size_t rest = length - static_cast<size_t>(space - line);
    if (!parseNumber(space, rest, code) || code > 999) return false;
    status = static_cast<int>(code);
    return true;
}

bool Downloader::parseContentLength(const char* line, size_t length, uint64_t& contentLength) {
    static const char kName[] = "content-length:";
    if (!startsWithNoCase(line, length, kName)) return false;
    const size_t n = sizeof(kName) - 1;
    return parseNumber(line + n, length - n, contentLength);
}

size_t Downloader::onHeader(char* line, size_t size, size_t count, void* userData) {
    auto* header = static_cast<HeaderData*>(userData);
    const size_t length = size * count;
    int status = 0;
    uint64_t contentLength = 0;
    if (parseStatusLine(line, length, status)) {
        header->status = status;
        header->contentLength = 0;
        header->lengthKnown = false;
    } else if (parseContentLength(line, length, contentLength)) {
        header->contentLength = contentLength;
        header->lengthKnown = true;
    }
    return length;
}

size_t Downloader::onWrite(char* data, size_t size, size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const size_t bytes = size * count;
    const HeaderData& header = *transfer->header;
    const uint64_t limit = sizeLimit(transfer->expectedSize, header.contentLength, header.lengthKnown);
    // A length announced beyond the limit fails at once, as the body would when it got there.
    if (transfer->written + bytes > limit || (header.lengthKnown && header.contentLength > limit)) {
        // A short count makes libcurl end the transfer with CURLE_WRITE_ERROR.
        transfer->overLimit = true;
        return 0;
    }
    if (transfer->written == 0 && header.lengthKnown && header.contentLength > transfer->freeBytes) {
        transfer->noSpace = true;
        return 0;
    }
    const size_t written = std::fwrite(data, 1, bytes, transfer->file);
    if (written < bytes) transfer->writeError = errno;
    transfer->written += written;
    return written;
}

int Downloader::onProgress(void* userData, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    static_cast<Downloader*>(userData)->updateProgress(static_cast<double>(received), static_cast<double>(total));
    return 0;
}

void Downloader::updateProgress(double received, double total) {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received = received;
    m_total = total;
    const long elapsed = microsecondsBetween(m_startTime, now);
    if (elapsed <= 0) {
        m_speed = 0;
    } else if (m_speed < 0.01 || m_speedTime.tv_sec != now.tv_sec) {
        m_speed = received * 1000000.0 / static_cast<double>(elapsed);
        m_speedTime = now;
    }
}

void Downloader::beginProgress(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_progressKey = key;
    m_received = 0;
    m_total = 0;
    m_speed = 0;
    gettimeofday(&m_startTime, nullptr);
    m_speedTime = timeval{};
}

void Downloader::endProgress() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_progressKey.clear();
    m_received = 0;
    m_total = 0;
    m_speed = 0;
    m_startTime = timeval{};
    m_speedTime = timeval{};
}

bool Downloader::takeWork(stDownloadUrl& item) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_work.empty()) return false;
    item = m_work.front();
    m_work.pop_front();
    return true;
}

void Downloader::finish(const stDownloadUrl& item) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_finished.push_back(item);
    BackgroundWork::webRequestFinished();
}

void Downloader::retry(const stDownloadUrl& item) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_work.push_back(item);
}

// Writes into a temporary file beside the target, which replaces the target only when complete.
void Downloader::fetch(void* handle, stDownloadUrl& item) {
    CURL* curl = static_cast<CURL*>(handle);
    if (item.attempts >= kMaxAttempts) {
        item.result = -2;
        item.cause = stDownloadUrl::kIncomplete;
        finish(item);
        return;
    }
    const std::string partial = item.path + ".download";
    FILE* file = std::fopen(partial.c_str(), "wb");
    const uint64_t freeBytes = file ? NSFileManager::defaultManager().fileSystemFreeSizeAtPath(partial) : 0;
    if (!file || item.expectedSize > freeBytes) {
        item.result = -1;
        item.cause = !file ? causeOfWriteError(errno) : stDownloadUrl::kNoSpace;
        if (file) {
            std::printf("Downloader: %s needs %llu bytes, %llu are free; not fetched\n", item.url.c_str(),
                        static_cast<unsigned long long>(item.expectedSize), static_cast<unsigned long long>(freeBytes));
            std::fclose(file);
            std::remove(partial.c_str());
        }
        finish(item);
        return;
    }
    m_header = HeaderData{};
    Transfer transfer;
    transfer.file = file;
    transfer.expectedSize = item.expectedSize;
    transfer.header = &m_header;
    transfer.freeBytes = freeBytes;
    beginProgress(item.key);
    const long stall = g_stallSeconds;
    curl_easy_setopt(curl, CURLOPT_URL, item.url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, stall);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stall);
    int code = curl_easy_perform(curl);
    // Bytes still buffered reach the disk here, and may not fit.
    if (std::fclose(file) != 0 && code == CURLE_OK) {
        transfer.writeError = errno;
        code = CURLE_WRITE_ERROR;
    }
    if (transfer.overLimit) std::printf("Downloader: %s grew beyond its declared size; stopped\n", item.url.c_str());
    if (transfer.noSpace) std::printf("Downloader: %s does not fit in the free space; stopped\n", item.url.c_str());
    if (code == CURLE_OK && m_header.status == 200 && fileSize(partial) != m_header.contentLength) {
        std::remove(partial.c_str());
        ++item.attempts;
        retry(item);
        endProgress();
        return;
    }
    judge(item, code, transfer, partial);
    if (item.result != 0) std::remove(partial.c_str());
    finish(item);
    endProgress();
}

void Downloader::judge(stDownloadUrl& item, int code, const Transfer& transfer, const std::string& partial) {
    if (code == CURLE_WRITE_ERROR) {
        item.result = code;
        item.cause = transfer.overLimit ? stDownloadUrl::kTooLarge
                     : transfer.noSpace ? stDownloadUrl::kNoSpace
                                        : causeOfWriteError(transfer.writeError);
    } else if (code != CURLE_OK) {
        item.result = code;
        item.cause = stDownloadUrl::kUnreachable;
    } else if (m_header.status != 200) {
        item.result = m_header.status;
        item.cause = stDownloadUrl::kRefused;
    } else if (std::rename(partial.c_str(), item.path.c_str()) != 0) {
        item.result = -1;
        item.cause = causeOfWriteError(errno);
    } else {
        item.result = 0;
        item.cause = stDownloadUrl::kNoFailure;
        item.size = static_cast<uint32_t>(m_header.contentLength);
    }
}

void Downloader::Run() { run(); }

void Downloader::run() {
    for (;;) {
        CURL* curl = curl_easy_init();
        if (!curl) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = false;
            m_finishedFlag = true;
            return;
        }
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Downloader::onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &m_header);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Downloader::onWrite);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Downloader::onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        stDownloadUrl item;
        while (takeWork(item)) fetch(curl, item);
        curl_easy_cleanup(curl);
        // Stop only when no request came in meanwhile; after this the object may be destroyed.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_work.empty()) {
            m_busy = false;
            m_finishedFlag = true;
            return;
        }
    }
}

}  // namespace net
