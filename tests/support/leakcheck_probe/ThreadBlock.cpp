// A library loaded at run time with 32 bytes of thread storage: the C library gives each thread its
// block from the heap on the thread's first use.
namespace {
thread_local char block[32];
}

extern "C" char* thread_block() { return block; }
