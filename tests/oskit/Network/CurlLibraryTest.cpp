#include "Network/CurlLibrary.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <link.h>

#include <string>
#include <thread>
#include <vector>

namespace {

size_t appendTo(void* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size * count);
    return size * count;
}

// The names every loaded object lists as needed (DT_NEEDED).
int collectNeeded(dl_phdr_info* info, size_t, void* names) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
        const auto* dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
        const char* strings = nullptr;
        for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag != DT_STRTAB) continue;
            // The loader relocates the table's address in place, except in the objects it maps read-only.
            strings = reinterpret_cast<const char*>(
                entry->d_un.d_ptr < info->dlpi_addr ? info->dlpi_addr + entry->d_un.d_ptr : entry->d_un.d_ptr);
        }
        for (const ElfW(Dyn)* entry = dynamic; strings && entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_NEEDED)
                static_cast<std::vector<std::string>*>(names)->push_back(strings + entry->d_un.d_val);
        }
    }
    return 0;
}

TEST(CurlLibraryTest, NoLoadedObjectNeedsLibcurlItIsLoadedByItsFirstCall) {
    CURL* handle = curl_easy_init();
    ASSERT_NE(handle, nullptr);
    curl_easy_cleanup(handle);

    std::vector<std::string> needed;
    dl_iterate_phdr(collectNeeded, &needed);
    ASSERT_FALSE(needed.empty());
    for (const std::string& name : needed) EXPECT_EQ(name.find("libcurl"), std::string::npos) << name;
}

// Each kind of option value (integer, size, pointer) reaches libcurl as what it is: libcurl refuses
// the out-of-range ones and keeps the others, so a value garbled in the forwarding shows.
TEST(CurlLibraryTest, ForwardsEachKindOfOptionValueAndInformationPointer) {
    CURL* handle = curl_easy_init();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_TIMEOUT, 5L), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_TIMEOUT, -1L), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(1) << 40), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(-1)), CURLE_BAD_FUNCTION_ARGUMENT);
    EXPECT_EQ(curl_easy_setopt(handle, CURLoption(CURLOPTTYPE_LONG + 9999), 0L), CURLE_UNKNOWN_OPTION);

    int marker = 0;
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_PRIVATE, &marker), CURLE_OK);
    void* kept = nullptr;
    EXPECT_EQ(curl_easy_getinfo(handle, CURLINFO_PRIVATE, &kept), CURLE_OK);
    EXPECT_EQ(kept, &marker);
    curl_easy_cleanup(handle);
}

TEST(CurlLibraryTest, TransfersWithAWriteFunctionAndASizedBody) {
    httplib::Server server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.status = 201;
        response.set_content("got " + request.body, "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    CURL* handle = curl_easy_init();
    ASSERT_NE(handle, nullptr);
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/echo";
    std::string body;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/plain");
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, "hello world");
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(5));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(handle);
    server.stop();
    serving.join();

    EXPECT_EQ(code, CURLE_OK) << curl_easy_strerror(code);
    EXPECT_EQ(status, 201);
    EXPECT_EQ(body, "got hello");
}

}  // namespace
