/*
 * Makes glibc's malloc hand freed memory back, with fixed thresholds that no longer adapt.
 */
#include "platform/core/Memory.h"

#include <malloc.h>

void Memory::ReturnLargeBlocksAtOnce() {
    constexpr int kLargeBlock = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

void Memory::ReturnWhatIsFree() {
    malloc_trim(0);
}
