#pragma once
// Blocks of memory pages of their own, taken from the system for each block and given back
// to it the moment the block is freed, never a part of the shared heap. For buffers that come
// and go by the thousand in a long session: freed from the heap, the small ones leave holes
// between longer-lived blocks that keep the heap at its largest.

#include <cstddef>

// What a block of `bytes` really takes: whole pages.
std::size_t PageBlockSize(std::size_t bytes);

// A zeroed block of at least `bytes`, or null when the system has no room for it.
void* TakePageBlock(std::size_t bytes);

// Gives back a block that TakePageBlock gave for the same `bytes`.
void GivePageBlockBack(void* block, std::size_t bytes);
