#include "base/net/thread_ex.h"

#include <cstdio>
#include <cstring>

thread_ex::thread_ex() : m_thread(), m_started(false) { pthread_attr_init(&m_attributes); }

thread_ex::~thread_ex() { pthread_attr_destroy(&m_attributes); }

int thread_ex::Start() {
    pthread_attr_setdetachstate(&m_attributes, PTHREAD_CREATE_DETACHED);
    int error = pthread_create(&m_thread, &m_attributes, &thread_ex::StartThread, this);
    m_started = error == 0;
    if (!m_started) {
        std::printf("Thread: create failed %s\n", std::strerror(error));
        std::fflush(stdout);
    }
    return 1;
}

void* thread_ex::StartThread(void* object) {
    if (object) static_cast<thread_ex*>(object)->Run();
    return nullptr;
}
