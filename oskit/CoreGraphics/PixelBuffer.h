#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace coregraphics {

// Allocates as std::allocator does but leaves new elements unset where no value is given: a
// buffer a decoder fills whole is not cleared first.
template <class T>
class UnsetAllocator : public std::allocator<T> {
public:
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };

    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

// Pixel bytes; resize() leaves the new ones for the caller to write.
using PixelBuffer = std::vector<uint8_t, UnsetAllocator<uint8_t>>;

}  // namespace coregraphics
