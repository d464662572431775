#include "base/net/thread_ex.h"

#include <cstdio>
#include <cstring>

thread_ex::thread_ex() : m_thread(), m_started(false), m_joined(false) { pthread_attr_init(&m_attributes); }

thread_ex::~thread_ex() {
    if (m_started && !m_joined && !m_detached) pthread_detach(m_thread);
    pthread_attr_destroy(&m_attributes);
}

int thread_ex::Start() {
    releasePrevious();
    int error = pthread_create(&m_thread, &m_attributes, &thread_ex::StartThread, this);
    m_started = error == 0;
    m_joined = false;
    if (!m_started) {
        std::printf("Thread: create failed %s\n", std::strerror(error));
        std::fflush(stdout);
    }
    return 1;
}

// A thread started again lets go of the one before: joined when its run has ended, otherwise (a
// lookup abandoned after its time-out still waits on the system) detached, to end by itself.
void thread_ex::releasePrevious() {
    if (!m_started || m_joined || m_detached) return;
    if (pthread_tryjoin_np(m_thread, nullptr) != 0) pthread_detach(m_thread);
    m_joined = true;
}

void thread_ex::detachThreads() {
    m_detached = pthread_attr_setdetachstate(&m_attributes, PTHREAD_CREATE_DETACHED) == 0;
}

void thread_ex::Join() {
    if (!m_started || m_joined || m_detached) return;
    pthread_join(m_thread, nullptr);
    m_joined = true;
}

void* thread_ex::StartThread(void* object) {
    if (object) static_cast<thread_ex*>(object)->Run();
    return nullptr;
}
