#pragma once

// Asks the processor to bring the memory at an address into its caches ahead of use; only a hint, so where the
// compiler offers no way to give it, nothing is done.
namespace vetra {

inline void PrefetchForReading(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 0);
#else
    (void)address;
#endif
}

inline void PrefetchForWriting(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 1);
#else
    (void)address;
#endif
}

}  // namespace vetra
