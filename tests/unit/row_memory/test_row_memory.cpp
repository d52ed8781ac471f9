// Rows are written into blocks that released results give back: a block goes back only when no
// run of rows uses it any more, a run taken back is written again in place, and what the pool
// keeps follows what reads stored. A mistake here shows rows of another result, or frees rows
// still shown.
#include "rowmemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using ksm::RowBlock;
using ksm::RowMemory;
using ksm::RowWriter;

namespace {

const size_t largest = RowMemory::classBytes(RowMemory::classes - 1);

// Writes `count` records of `bytes` each, filled with `fill`, and returns where they went.
std::vector<char*> write(RowWriter& writer, int count, size_t bytes, char fill)
{
    std::vector<char*> at;
    for (int i = 0; i < count; ++i) {
        at.push_back(writer.allocate(bytes, 4));
        std::memset(at.back(), fill, bytes);
    }
    return at;
}

bool filled(const std::vector<char*>& at, size_t bytes, char fill)
{
    for (char* p : at)
        for (size_t i = 0; i < bytes; ++i)
            if (p[i] != fill)
                return false;
    return true;
}

void releaseAll(std::vector<RowBlock*>& blocks)
{
    for (RowBlock* b : blocks)
        RowMemory::release(b);
    blocks.clear();
}

class RowMemoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Keep whole results whatever earlier cases stored.
        for (int i = 0; i < 8; ++i)
            RowMemory::instance().stored(16 * largest);
        RowMemory::instance().releaseFree();
    }
};

} // namespace

// Runs that meet in a block share it: the block stays while either run is alive, and the rows of
// the run still alive keep their bytes when the other one's blocks go back and are written again.
TEST_F(RowMemoryTest, ABlockStaysWhileAnyRunInItLives)
{
    std::vector<RowBlock*> first, second;
    std::vector<char*> a, b;
    {
        RowWriter writer;
        a = write(writer, 3000, 200, 'a'); // several blocks, the last one shared
        first = writer.takeRun();
        b = write(writer, 100, 200, 'b');
        second = writer.takeRun();
    }
    ASSERT_GT(first.size(), 1u);
    EXPECT_EQ(first.back(), second.front()) << "the second run begins where the first ended";
    releaseAll(first);
    {
        // Written into what the first run gave back.
        RowWriter writer;
        std::vector<char*> c = write(writer, 3000, 200, 'c');
        std::vector<RowBlock*> third = writer.takeRun();
        EXPECT_TRUE(filled(c, 200, 'c'));
        releaseAll(third);
    }
    EXPECT_TRUE(filled(b, 200, 'b')) << "rows in a block still used were overwritten";
    releaseAll(second);
}

// A run that is not kept is written again in place; a kept one is never written over.
TEST_F(RowMemoryTest, ADroppedRunsRoomIsWrittenAgain)
{
    RowWriter writer;
    std::vector<char*> kept = write(writer, 10, 64, 'k');
    std::vector<RowBlock*> keptBlocks = writer.takeRun();
    const size_t freeBefore = RowMemory::instance().freeBytes();
    for (const int rows : {5, 5000, 1}) {
        SCOPED_TRACE(rows);
        std::vector<char*> dropped = write(writer, rows, 300, 'd');
        writer.dropRun();
        EXPECT_GE(RowMemory::instance().freeBytes(), freeBefore) << "the blocks past the first went back";
        std::vector<char*> next = write(writer, 1, 300, 'n');
        EXPECT_EQ(next.front(), dropped.front()) << "the next run begins where the dropped one did";
        writer.dropRun();
    }
    EXPECT_TRUE(filled(kept, 64, 'k'));
    releaseAll(keptBlocks);
}

// A row larger than any block gets one of its own; the rows around it go on in their block, and a
// dropped run gives its own blocks back.
TEST_F(RowMemoryTest, ARowLargerThanABlockHasABlockOfItsOwn)
{
    RowWriter writer;
    std::vector<char*> before = write(writer, 2, 100, 'x');
    std::vector<char*> huge = write(writer, 1, largest + 1000, 'h');
    std::vector<char*> after = write(writer, 2, 100, 'y');
    EXPECT_EQ(after.front(), before.back() + 100) << "the rows after it stay in the block they were in";
    std::vector<RowBlock*> blocks = writer.takeRun();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(filled(huge, largest + 1000, 'h'));
    EXPECT_TRUE(filled(before, 100, 'x') && filled(after, 100, 'y'));
    write(writer, 1, 4 * largest, 'z');
    writer.dropRun();
    releaseAll(blocks);
}

// The pool keeps the memory of two results as large as the largest of the last reads stored (a
// refresh writes a whole new result beside the shown one), and gives the rest back when smaller
// reads come.
TEST_F(RowMemoryTest, TheFreeBytesKeptFollowTheLastReads)
{
    auto result = [] {
        RowWriter writer;
        write(writer, 400, largest / 20, 'r'); // about 20 of the largest blocks
        return writer.takeRun();
    };
    std::vector<RowBlock*> shown = result(), replaced = result();
    size_t total = 0;
    for (RowBlock* b : shown)
        total += b->bytes;
    for (int i = 0; i < 8; ++i)
        RowMemory::instance().stored(total);
    releaseAll(shown);
    releaseAll(replaced);
    EXPECT_EQ(RowMemory::instance().freeBytes(), 2 * total)
        << "a page that opens and a refresh that changes every row both find their memory";
    for (int i = 0; i < 8; ++i)
        RowMemory::instance().stored(largest);
    EXPECT_LT(RowMemory::instance().freeBytes(), total / 2) << "small reads let the rest go";
}
