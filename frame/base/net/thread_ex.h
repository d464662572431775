#ifndef FRAME_BASE_NET_THREAD_EX_H
#define FRAME_BASE_NET_THREAD_EX_H

#include <pthread.h>

// Base of the worker threads: a detached POSIX thread running Run.
class thread_ex {
public:
    thread_ex();
    virtual void Run() = 0;
    virtual int Start();
    virtual ~thread_ex();

    static void* StartThread(void* object);

protected:
    bool started() const { return m_started; }

private:
    pthread_t m_thread;
    pthread_attr_t m_attributes;
    bool m_started;
};

#endif
