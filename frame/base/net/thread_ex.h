#ifndef FRAME_BASE_NET_THREAD_EX_H
#define FRAME_BASE_NET_THREAD_EX_H

#include <pthread.h>

// Base of the worker threads: a POSIX thread running Run, which may be started again once Run has
// returned. A thread never joined is detached when its object goes or it is started anew.
class thread_ex {
public:
    thread_ex();
    virtual void Run() = 0;
    virtual int Start();
    // Waits for Run to return; the caller has made it return.
    void Join();
    virtual ~thread_ex();

    static void* StartThread(void* object);

protected:
    bool started() const { return m_started; }
    // For a worker nobody waits for: its threads are detached as they start and end by themselves.
    void detachThreads();

private:
    void releasePrevious();

    pthread_t m_thread;
    pthread_attr_t m_attributes;
    bool m_started;
    bool m_joined;
    bool m_detached = false;
};

#endif
