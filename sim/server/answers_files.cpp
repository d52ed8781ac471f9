// Client folder listings ("LS ", "BLOCK_DEVICES_LS ") served from a fixture tree that stands for
// every client's file system, listed through the runtime library as a client would.
#include "answers.h"

#include "ks_dir_listing.h"
#include "ks_payload.h"

#include <boost/filesystem.hpp>

#include <vector>

namespace fs = boost::filesystem;

namespace {

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

const fs::path& treeRoot()
{
    static const fs::path root = fs::canonical(fs::path(KSM_SIM_FIXTURES) / "files");
    return root;
}

// The client path's components, "." dropped and ".." applied; nothing when ".." climbs above "/".
std::optional<std::vector<std::string>> components(const std::string& path)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t at = path.find_first_of("/\\", from);
        if (at == std::string::npos)
            at = path.size();
        const std::string part = path.substr(from, at - from);
        from = at + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (out.empty())
                return std::nullopt;
            out.pop_back();
            continue;
        }
        out.push_back(part);
    }
    return out;
}

bool inside(const fs::path& path, const fs::path& root)
{
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p)
        if (p == path.end() || *p != *r)
            return false;
    return true;
}

Reply refused()
{
    return Reply{std::string("INTERNAL SERVER ERROR: THE PATH LEAVES THE CLIENT'S FILE SYSTEM"), std::nullopt,
                 0};
}

// [user, password, hardware id, path, ...]
Reply listing(const std::string& request, const std::string& wire, bool blockDevices)
{
    const std::vector<std::string> f = splitFields(request.substr(wire.size()));
    const std::string path = f.size() > 3 ? f[3] : std::string("/");
    const auto parts = components(path);
    if (!parts)
        return refused();
    fs::path real = treeRoot();
    for (const std::string& part : *parts)
        real /= part;
    boost::system::error_code ec;
    if (!fs::exists(real, ec))
        real = treeRoot(); // a missing folder lists the root, as a client does
    const fs::path canonical = fs::canonical(real, ec);
    if (ec || !inside(canonical, treeRoot()))
        return refused();

    std::vector<serialized_path> found;
    if (blockDevices)
        kestrova_common::ls_block_devices(canonical, found);
    else
        kestrova_common::ls_dirs_and_files(canonical, found);

    ks_payload::path_list out;
    if (found.empty())
        return refused();
    // The listed folder as the client names it, then the entries; the tree's root has no parent.
    const fs::path listed(found.front().path);
    std::string shown = "/";
    for (auto it = std::next(listed.begin(), std::distance(treeRoot().begin(), treeRoot().end()));
         it != listed.end(); ++it)
        shown += it->string() + "/";
    out.push_back(serialized_path{shown, 0});
    for (std::size_t i = 1; i < found.size(); ++i)
        if (!(found[i].path == ".." && shown == "/"))
            out.push_back(found[i]);
    return Reply{std::string("LOOK CATALOG"), ks_payload::frame(out), 0};
}

} // namespace

Answer answerFiles(const std::string& request, const ServerSettings& settings)
{
    (void)settings;
    if (startsWith(request, "LS "))
        return listing(request, "LS ", false);
    if (startsWith(request, "BLOCK_DEVICES_LS "))
        return listing(request, "BLOCK_DEVICES_LS ", true);
    return std::nullopt;
}
