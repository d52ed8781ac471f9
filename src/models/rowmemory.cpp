#include "rowmemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <iterator>
#include <memory_resource>
#include <new>

namespace ksm {

namespace {

constexpr size_t pageBytes = 4096;
constexpr size_t hugePageBytes = size_t(2) * 1024 * 1024;
// Free bytes kept whatever the last read stored: a read's first blocks, and the room a
// refresh takes back run by run while its rows are the shown ones.
constexpr size_t leastKept = 4 * hugePageBytes;

void* mapBytes(size_t bytes)
{
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return p;
}

// A huge page's worth at a huge page's boundary, where the kernel can give it one.
void* mapHugePage()
{
    char* p = static_cast<char*>(mapBytes(2 * hugePageBytes));
    char* at =
        reinterpret_cast<char*>((reinterpret_cast<size_t>(p) + hugePageBytes - 1) & ~(hugePageBytes - 1));
    if (at > p)
        munmap(p, size_t(at - p));
    if (at + hugePageBytes < p + 2 * hugePageBytes)
        munmap(at + hugePageBytes, size_t(p + 2 * hugePageBytes - (at + hugePageBytes)));
    madvise(at, hugePageBytes, MADV_HUGEPAGE);
    return at;
}

RowBlock* makeBlock(void* memory, int sizeClass, size_t bytes)
{
    auto* block = new (memory) RowBlock;
    block->sizeClass = sizeClass;
    block->bytes = bytes;
    return block;
}

std::atomic<bool> ordinaryHeap{false};

RowBlock* heapBlock(int sizeClass, size_t bytes)
{
    RowBlock* block =
        makeBlock(std::pmr::new_delete_resource()->allocate(bytes, RowBlock::header), sizeClass, bytes);
    block->heap = true;
    return block;
}

void unmap(RowBlock* block)
{
    const size_t bytes = block->bytes;
    const bool heap = block->heap;
    block->~RowBlock();
    if (heap)
        std::pmr::new_delete_resource()->deallocate(block, bytes, RowBlock::header);
    else
        munmap(block, bytes);
}

} // namespace

RowMemory& RowMemory::instance()
{
    static RowMemory memory;
    return memory;
}

void RowMemory::setOrdinaryHeap(bool on)
{
    ordinaryHeap = on;
}

RowBlock* RowMemory::take(int sizeClass)
{
    if (ordinaryHeap)
        return heapBlock(sizeClass, classBytes(sizeClass));
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<RowBlock*>& free = mFree[sizeClass];
        if (!free.empty()) {
            RowBlock* block = free.back();
            free.pop_back();
            mFreeBytes -= block->bytes;
            block->refs.store(1, std::memory_order_relaxed);
            return block;
        }
    }
    const size_t bytes = classBytes(sizeClass);
    return makeBlock(bytes == hugePageBytes ? mapHugePage() : mapBytes(bytes), sizeClass, bytes);
}

RowBlock* RowMemory::takeOwn(size_t bytes)
{
    const size_t mapped = (RowBlock::header + bytes + pageBytes - 1) / pageBytes * pageBytes;
    if (ordinaryHeap)
        return heapBlock(classes, mapped);
    return makeBlock(mapBytes(mapped), classes, mapped);
}

size_t RowMemory::keptBytes() const
{
    // A refresh writes a whole new result while the shown one lives: after a page opened, the
    // first refresh in which every row changed finds its memory warm too.
    return std::max(2 * mKeep, leastKept);
}

void RowMemory::give(RowBlock* block)
{
    if (block->sizeClass < classes && !block->heap) {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mFreeBytes + block->bytes <= keptBytes()) {
            mFree[block->sizeClass].push_back(block);
            mFreeBytes += block->bytes;
            return;
        }
    }
    unmap(block);
}

void RowMemory::stored(size_t bytes)
{
    std::vector<RowBlock*> surplus;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mReads[mNextRead] = bytes;
        mNextRead = (mNextRead + 1) % readsRemembered;
        mKeep = *std::max_element(std::begin(mReads), std::end(mReads));
        // The small blocks go first: the large ones are what a large read writes into.
        for (int c = 0; c < classes && mFreeBytes > keptBytes(); ++c) {
            while (!mFree[c].empty() && mFreeBytes > keptBytes()) {
                surplus.push_back(mFree[c].back());
                mFree[c].pop_back();
                mFreeBytes -= surplus.back()->bytes;
            }
        }
    }
    for (RowBlock* block : surplus)
        unmap(block);
}

void RowMemory::releaseFree()
{
    std::vector<RowBlock*> all;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        for (std::vector<RowBlock*>& free : mFree) {
            all.insert(all.end(), free.begin(), free.end());
            free.clear();
        }
        mFreeBytes = 0;
    }
    for (RowBlock* block : all)
        unmap(block);
}

size_t RowMemory::freeBytes()
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mFreeBytes;
}

RowWriter::~RowWriter()
{
    for (RowBlock* block : mOpen)
        RowMemory::release(block);
}

char* RowWriter::allocateElsewhere(size_t bytes, size_t alignment)
{
    const size_t needed = bytes + alignment;
    constexpr int largest = RowMemory::classes - 1;
    if (needed > (RowMemory::classBytes(largest) - RowBlock::header) / 4) {
        // Far larger than a row's usual share of a block: a block of its own, and the rows
        // around it go on in the block they are in.
        RowBlock* own = RowMemory::instance().takeOwn(needed);
        mOpen.push_back(own);
        return align(own->begin(), alignment);
    }
    int sizeClass = mNextClass;
    while (RowMemory::classBytes(sizeClass) - RowBlock::header < needed)
        ++sizeClass;
    mNextClass = std::min(sizeClass + 1, largest);
    RowBlock* block = RowMemory::instance().take(sizeClass);
    mOpen.push_back(block);
    mCurrent = mOpen.size() - 1;
    mCursor = block->begin();
    mEnd = block->end();
    return allocate(bytes, alignment);
}

std::vector<RowBlock*> RowWriter::takeRun()
{
    std::vector<RowBlock*> run;
    run.swap(mOpen);
    if (mCursor) {
        // The next run begins where this one ended.
        RowBlock* current = run[mCurrent];
        RowMemory::retain(current);
        mOpen.push_back(current);
        mCurrent = 0;
    }
    mRunStart = mCursor;
    return run;
}

void RowWriter::dropRun()
{
    if (!mRunStart) {
        for (RowBlock* block : mOpen)
            RowMemory::release(block);
        mOpen.clear();
        mCursor = mEnd = nullptr;
        return;
    }
    // The run began in the first of its blocks, where its room is written again.
    for (size_t i = 1; i < mOpen.size(); ++i)
        RowMemory::release(mOpen[i]);
    mOpen.resize(1);
    mCurrent = 0;
    mCursor = mRunStart;
    mEnd = mOpen[0]->end();
}

} // namespace ksm
