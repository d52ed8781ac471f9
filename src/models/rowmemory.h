#pragma once
// Memory for a table model's stored rows, in blocks that a released result gives back for the
// next read to write into. The first write to a fresh page is dear (on a virtual machine with
// shadow page tables tens of microseconds, more than reading the row costs), while a plain read
// lands in the heap's warm pages: so a page that opens again or refreshes writes where the last
// read was. A result's blocks grow from 64 KiB to 2 MiB, so a small table keeps little; the
// 2 MiB ones are aligned and ask for huge pages, one fault for fresh memory instead of 512 (the
// kernel still clears each fresh page, milliseconds per huge page). The pool keeps twice as many
// free bytes as the largest of the last few reads stored (several tables may refresh in turn, and
// a refresh writes its rows beside the shown ones) and gives back the rest at once.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace ksm {

// A block's bookkeeping, in its own first bytes; its references are counted.
struct RowBlock
{
    static constexpr size_t header = 64;
    std::atomic<int> refs{1};
    int sizeClass;     // RowMemory::classes for a block of its own size
    size_t bytes;      // of the whole mapping
    bool heap = false; // from the ordinary heap, not mapped
    char* begin() { return reinterpret_cast<char*>(this) + header; }
    char* end() { return reinterpret_cast<char*>(this) + bytes; }
};

class RowMemory
{
public:
    static constexpr int classes = 6; // 64 KiB << class, up to 2 MiB
    static size_t classBytes(int sizeClass) { return size_t(64) * 1024 << sizeClass; }
    static RowMemory& instance();
    // Blocks from the ordinary heap (std::pmr's default resource), none kept for later reads:
    // the plain way the pool is measured against (bench_table_model).
    static void setOrdinaryHeap(bool on);

    // A block of the class (one reference), from the free ones when there is one.
    RowBlock* take(int sizeClass);
    // A block of its own for more bytes than a block of the largest class holds.
    RowBlock* takeOwn(size_t bytes);
    // A read stored that many bytes: the free bytes kept follow.
    void stored(size_t bytes);
    // Gives back every free block.
    void releaseFree();
    size_t freeBytes();

    static void retain(RowBlock* block) { block->refs.fetch_add(1, std::memory_order_relaxed); }
    // Drops a reference: the last one gives the block back to the pool.
    static void release(RowBlock* block)
    {
        if (block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            instance().give(block);
    }

private:
    void give(RowBlock* block);
    size_t keptBytes() const; // the free bytes kept at most; under the mutex

    static constexpr int readsRemembered = 8;
    std::mutex mMutex;
    std::vector<RowBlock*> mFree[classes];
    size_t mFreeBytes = 0;
    size_t mKeep = 0;
    size_t mReads[readsRemembered] = {};
    int mNextRead = 0;
};

// Writes a result's rows one after the other into blocks, and hands out the blocks a run of them
// (a chunk) used, one reference each; a run that is not kept is taken back and its room written
// again. Blocks are shared by the runs that meet in them.
class RowWriter
{
public:
    RowWriter() = default;
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // Room for bytes at the end, at the given alignment (a power of two up to 64).
    char* allocate(size_t bytes, size_t alignment)
    {
        char* at = align(mCursor, alignment);
        if (!mCursor || at + bytes > mEnd)
            return allocateElsewhere(bytes, alignment);
        mCursor = at + bytes;
        return at;
    }
    // Ends the run: its blocks, each with a reference the caller now holds.
    std::vector<RowBlock*> takeRun();
    // Forgets the run since it began: its room is written again by the next one.
    void dropRun();

private:
    static char* align(char* p, size_t alignment)
    {
        return reinterpret_cast<char*>((reinterpret_cast<size_t>(p) + alignment - 1) & ~(alignment - 1));
    }
    char* allocateElsewhere(size_t bytes, size_t alignment);

    // The blocks the current run used, a reference each; the cursor is in mOpen[mCurrent].
    std::vector<RowBlock*> mOpen;
    size_t mCurrent = 0;
    char* mCursor = nullptr;
    char* mEnd = nullptr;
    char* mRunStart = nullptr; // in mOpen[0]
    int mNextClass = 0;
};

} // namespace ksm
