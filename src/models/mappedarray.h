#pragma once
// A growable array in its own anonymous memory mapping. The heap keeps what a large result
// freed in its arenas, so the process would stay as big as its largest refreshes; a mapping
// goes back to the system the moment it is freed. Growing moves the pages, not their bytes.
// The mapping asks for huge pages: the first write to a fresh page is dear, on a virtual
// machine with shadow page tables tens of microseconds, and a huge page takes one such fault
// for 512 small ones.
#include <sys/mman.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace ksm {

template <class T> class MappedArray
{
    static_assert(std::is_trivially_copyable<T>::value, "the bytes are moved as they are");

public:
    MappedArray() = default;
    ~MappedArray() { release(); }
    MappedArray(const MappedArray&) = delete;
    MappedArray& operator=(const MappedArray&) = delete;
    MappedArray(MappedArray&& other) noexcept { swap(other); }
    MappedArray& operator=(MappedArray&& other) noexcept
    {
        MappedArray(std::move(other)).swap(*this);
        return *this;
    }

    size_t size() const { return mSize; }
    T* data() { return mData; }
    const T* data() const { return mData; }
    T& operator[](size_t i) { return mData[i]; }
    const T& operator[](size_t i) const { return mData[i]; }

    // Room for n more elements at the end; returns where they go (not yet counted in size()).
    T* reserveMore(size_t n)
    {
        if (mSize + n > mCapacity)
            grow(mSize + n);
        return mData + mSize;
    }
    // Counts n elements written after reserveMore.
    void commit(size_t n) { mSize += n; }
    void push_back(const T& value)
    {
        *reserveMore(1) = value;
        commit(1);
    }
    // Forgets the elements and keeps the room, its pages already in memory.
    void clear() { mSize = 0; }
    // Gives back the pages past the last element.
    void shrinkToFit()
    {
        const size_t used = pageBytes(mSize * sizeof(T));
        if (!mData || used >= mBytes)
            return;
        if (used == 0) {
            release();
            return;
        }
        munmap(reinterpret_cast<char*>(mData) + used, mBytes - used);
        mBytes = used;
        mCapacity = used / sizeof(T);
    }

    void swap(MappedArray& other) noexcept
    {
        std::swap(mData, other.mData);
        std::swap(mSize, other.mSize);
        std::swap(mCapacity, other.mCapacity);
        std::swap(mBytes, other.mBytes);
    }

private:
    static size_t pageBytes(size_t bytes)
    {
        constexpr size_t page = 4096;
        return (bytes + page - 1) / page * page;
    }

    void grow(size_t needed)
    {
        // Doubling keeps the moves few; a first mapping of 64 KiB keeps small results cheap.
        size_t bytes = mBytes ? mBytes : size_t(64) * 1024;
        while (bytes < needed * sizeof(T))
            bytes *= 2;
        void* p = mData ? mremap(mData, mBytes, bytes, MREMAP_MAYMOVE)
                        : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        mData = static_cast<T*>(p);
        mBytes = bytes;
        mCapacity = bytes / sizeof(T);
        // A mapping smaller than a huge page gets none, and the unused end of a larger one is
        // given back by shrinkToFit, so asking always costs no memory worth counting.
        madvise(p, bytes, MADV_HUGEPAGE);
    }

    void release()
    {
        if (mData)
            munmap(mData, mBytes);
        mData = nullptr;
        mSize = mCapacity = mBytes = 0;
    }

    T* mData = nullptr;
    size_t mSize = 0;
    size_t mCapacity = 0;
    size_t mBytes = 0;
};

} // namespace ksm
