// What decoding one reply may cost: the depth and element limits refuse hostile archives before
// they are loaded, and the memory a reply takes, measured by counting every allocation of this
// program, stays under the bound however the reply is laid out.
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include <malloc.h>

#include <gtest/gtest.h>

#include "hostile_payloads.h"
#include "ks_payload.h"

namespace kp = ks_payload;

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void* counted(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    const std::size_t now = inUse += malloc_usable_size(p);
    for (std::size_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
    return p;
}

void released(void* p)
{
    if (!p)
        return;
    inUse -= malloc_usable_size(p);
    std::free(p);
}

// The most memory in use at once while f runs, beyond what was in use before.
template <class F> std::size_t peakOf(F&& f)
{
    const std::size_t before = inUse;
    peak = before;
    f();
    return peak - before;
}

constexpr std::size_t MiB = 1024 * 1024;
// What decoding one reply may take at most.
constexpr std::size_t bound = 400 * MiB;

const std::string signature = "22 serialization::archive 18 0 0 ";

// `parents` children of the root with `children` empty children each: the layout in which every
// element costs the most for the bytes it takes. Only the first pair carries the class header.
std::string bushyTree(std::size_t parents, std::size_t children)
{
    std::string leaves;
    for (std::size_t i = 0; i < children; ++i)
        leaves += "1 f 0 0 0  ";
    std::string body = signature + std::to_string(parents) + " 0 ";
    for (std::size_t i = 0; i < parents; ++i)
        body +=
            (i == 0 ? "0 0 " : "") + std::string("1 d ") + std::to_string(children) + " 0 " + leaves + "0  ";
    return body + "0 ";
}

// A file listing as a server sends it: "Files" with six fields per file.
std::string listing(std::size_t files)
{
    kp::tree tree;
    kp::tree& all = tree.put_child("Files", kp::tree());
    for (std::size_t i = 0; i < files; ++i) {
        kp::tree file;
        file.put("filename", "home/user/documents/report-" + std::to_string(i) + ".odt");
        file.put("owner", "user/users");
        file.put("size", std::to_string(1000 + i));
        file.put("date", "2024-05-01");
        file.put("time", "12:00");
        file.put("permissions", "-rw-r--r--");
        all.push_back({"", file});
    }
    return kp::encode(tree);
}

} // namespace

void* operator new(std::size_t size)
{
    return counted(size);
}
void* operator new[](std::size_t size)
{
    return counted(size);
}
void operator delete(void* p) noexcept
{
    released(p);
}
void operator delete[](void* p) noexcept
{
    released(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    released(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    released(p);
}

TEST(PayloadLimits, HostileArchivesAreRefusedBeforeTheyCostMuch)
{
    struct Case
    {
        const char* what;
        std::string body;
        kp::payload_fault fault;
        std::size_t bound;
    };
    const Case cases[] = {
        {"20,000 levels", ksmtest::deepTreeArchive(20000), kp::payload_fault::too_deep, MiB},
        {"200,000 levels", ksmtest::deepTreeArchive(200000), kp::payload_fault::too_deep, MiB},
        {"one level beyond the limit", ksmtest::deepTreeArchive(kp::max_tree_depth),
         kp::payload_fault::too_deep, MiB},
        {"a million and one children", signature + "1000001 0 " + std::string(2000010, ' '),
         kp::payload_fault::too_many_elements, MiB},
        // Refused at its last branch, after what the limit lets through.
        {"just over the limit, in small branches", bushyTree(1000, 1000),
         kp::payload_fault::too_many_elements, bound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kp::tree tree;
        kp::payload_fault fault = kp::payload_fault::none;
        const std::size_t cost = peakOf([&] {
            try {
                kp::decode(c.body, tree);
            } catch (const kp::payload_refused& e) {
                fault = e.fault;
            }
            tree.clear();
        });
        EXPECT_EQ(fault, c.fault);
        EXPECT_LT(cost, c.bound);
        std::cout << c.what << ": body " << c.body.size() << " bytes, peak " << cost << " bytes\n";
    }
}

// Replies shaped as servers send them decode whole, and as many elements of that shape as the
// limit lets through would cost less than the bound.
TEST(PayloadLimits, RealShapesStayUnderTheBoundAtTheLimit)
{
    struct Case
    {
        const char* what;
        std::string body;
        std::size_t elements;
    };
    const Case cases[] = {
        {"127 levels", ksmtest::deepTreeArchive(kp::max_tree_depth - 1), kp::max_tree_depth - 1},
        {"a listing of 20,000 files", listing(20000), 1 + 7 * 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kp::tree tree;
        const std::size_t cost = peakOf([&] {
            kp::decode(c.body, tree);
            tree.clear();
        });
        EXPECT_LT(cost / c.elements * kp::max_elements, bound);
        std::cout << c.what << ": body " << c.body.size() << " bytes, peak " << cost << " bytes, "
                  << cost / c.elements << " bytes per element\n";
    }
}
