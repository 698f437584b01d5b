#pragma once

/// Keeps the process from holding on to memory that it has freed.
namespace Memory {

/// Pictures and tunes come and go in blocks of megabytes, which the allocator would otherwise learn to keep for good.
void ReturnLargeBlocksAtOnce();
/// Takes a few milliseconds; worth it after many small blocks have been freed.
void ReturnWhatIsFree();

}  // namespace Memory
