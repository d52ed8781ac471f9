#pragma once
// A structure-aware mutation for targets that read JSON: the input is read as a document, one
// node is changed so that it stays a document, and the document is written back. The changes are
// the shapes byte mutations hardly ever make: an element repeated, a value nested inside a chain of
// arrays or objects, an object embedded in itself under a name it holds (a sub-form keyed by one of
// its own values), and numbers at the edges of what a reader may take. Inputs that are not JSON
// are left to libFuzzer's own mutations.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// libFuzzer's own mutation; absent (and never called) when a target replays its seeds.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzz_json {

using json = nlohmann::ordered_json;

// Every node, parents first, walked without recursion: the document may be deep.
inline std::vector<json*> nodes(json& root)
{
    std::vector<json*> out{&root};
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i]->is_structured())
            for (json& child : *out[i])
                out.push_back(&child);
    return out;
}

// Numbers just inside and beyond what an int, a double or a count can hold.
inline const std::vector<json>& edgeNumbers()
{
    static const std::vector<json> numbers{0,
                                           -1,
                                           1,
                                           2,
                                           127,
                                           128,
                                           32,
                                           33,
                                           2147483647,
                                           2147483648LL,
                                           2000000000,
                                           4294967296LL,
                                           -2147483649LL,
                                           1e308,
                                           -1e308,
                                           0.5,
                                           9007199254740993ULL};
    return numbers;
}

// One structural change of the document; false when it had nothing to change.
inline bool mutate(json& root, std::mt19937& random)
{
    std::vector<json*> all = nodes(root);
    auto pick = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    json& node = *all[pick(all.size())];
    switch (pick(5)) {
    case 0: // repeat an element, or the whole array
        if (node.is_array() && !node.empty()) {
            if (pick(2) == 0) {
                node.push_back(json(node[pick(node.size())]));
            } else {
                const json copy = node;
                for (const json& element : copy)
                    node.push_back(element);
            }
            return true;
        }
        return false;
    case 1: { // nest the node in a chain of arrays or objects
        const std::size_t levels = 1 + pick(pick(2) == 0 ? 4 : 200);
        const std::string key = node.is_object() && !node.empty() ? node.begin().key() : "value";
        for (std::size_t i = 0; i < levels; ++i)
            node = pick(2) == 0 ? json::array({std::move(node)}) : json::object({{key, std::move(node)}});
        return true;
    }
    case 2: { // embed an object in itself under a text it holds
        if (!node.is_object())
            return false;
        std::vector<std::string> texts;
        for (json* inner : nodes(node))
            if (inner->is_string())
                texts.push_back(inner->get<std::string>());
        if (texts.empty())
            return false;
        const json copy = node;
        node[texts[pick(texts.size())]] = copy;
        return true;
    }
    case 3: // a number at the edge
        if (node.is_number() || node.is_null()) {
            node = edgeNumbers()[pick(edgeNumbers().size())];
            return true;
        }
        return false;
    default: // a value of another kind
        if (node.is_primitive()) {
            const json kinds[] = {nullptr, true, "", "true", "false", json::array(), json::object()};
            node = kinds[pick(sizeof kinds / sizeof kinds[0])];
            return true;
        }
        return false;
    }
}

// The body of LLVMFuzzerCustomMutator for a target whose whole input is one JSON text.
inline size_t mutateText(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::mt19937 random(seed);
    // Copying and writing a document descend as deep as it nests: deep ones are left to libFuzzer.
    struct tooDeep
    {
    };
    json root(json::value_t::discarded);
    try {
        root = json::parse(
            data, data + size,
            [](int depth, json::parse_event_t, json&) {
                if (depth > 1000)
                    throw tooDeep();
                return true;
            },
            false);
    } catch (const tooDeep&) {
    }
    if (!root.is_discarded()) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            json changed = root;
            if (!mutate(changed, random))
                continue;
            const std::string text = changed.dump();
            if (text.size() <= maxSize) {
                std::memcpy(data, text.data(), text.size());
                return text.size();
            }
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

} // namespace fuzz_json
