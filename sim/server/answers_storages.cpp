// Storages: local file systems and block devices of the pools, written to the catalogue as the real
// server would after it has set them up on the media server; metadata moves; the bucket lists of
// S3 clouds from a fixture file.
#include "answers.h"

#include "ks_payload.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#ifndef KSM_SIM_FIXTURES
// The fallback is a relative path, so without a definition from the build the fixtures are looked
// up under the working directory of the process.
#define KSM_SIM_FIXTURES "fixtures"
#endif

namespace {

// Leaving out the payload gives a reply of text alone; the bucket lists are the replies here that
// pass one.
Reply keyword(std::string text, std::optional<std::string> payload = std::nullopt)
{
    return Reply{std::move(text), std::move(payload), 0};
}

// A request may carry fewer arguments than its handler reads. A missing one comes back as an empty
// string, so handlers can use fixed positions without checking the count first.
std::string arg(const std::vector<std::string>& a, std::size_t i)
{
    return i < a.size() ? a[i] : std::string();
}

// Size of the file system holding the path, or of the root when the path is not on this machine.
std::filesystem::space_info spaceOf(const std::string& path)
{
    // The error_code overload reports a path that cannot be examined instead of throwing, which is
    // what lets such a request go on to the root's figures.
    std::error_code error;
    const auto info = std::filesystem::space(path, error);
    if (!error)
        return info;
    return std::filesystem::space("/", error);
}

// Arguments are pool name, path and description. The subquery turns the name into a pool id only
// for pools of type 1; any other name yields a null pool, and the table decides whether such a row
// is accepted.
Reply addLocalFileSystem(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    const auto rows = c.execute("INSERT INTO storage_local_catalogs (path, pool, description) VALUES ($2, "
                                "(SELECT id FROM pool_list WHERE pool_name = $1 AND pool_type = 1), $3) "
                                "RETURNING id",
                                {arg(a, 0), arg(a, 1), arg(a, 2)});
    if (!rows || rows->empty())
        return keyword("DATABASE REQUEST FAILED");
    const auto space = spaceOf(arg(a, 1));
    // The id returned by the first insert ties the sizes to their file system, so this statement
    // has to come second. Both sizes are in bytes, as std::filesystem reports them.
    c.execute("INSERT INTO storage_local_catalogs_ext (filesystem, total, available) VALUES ($1::integer, "
              "$2::bigint, $3::bigint)",
              {rows->front().front(), std::to_string(space.capacity), std::to_string(space.available)});
    return keyword("PATH WAS ADDED IN POOL");
}

// A device already in a block-device pool keeps its place; the new one gets a signature of its id.
Reply addBlockDevice(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    // The media server is taken from the named pool, so a device counts as used when any pool
    // holds it on that same server. The same device path on another media server does not block
    // the request.
    const auto used = c.execute(
        "SELECT signature FROM storage_block_devices d JOIN pool_list p ON p.id = d.pool WHERE d.device = $2 "
        "AND d.media_server = (SELECT media_server FROM pool_list WHERE pool_name = $1)",
        {arg(a, 0), arg(a, 1)});
    if (used && !used->empty())
        return keyword("BLOCK DEVICE EXISTS IN POOL WITH SIGNATURE: " + used->front().front());
    // The values come from a SELECT on the pool, so an unknown pool, or one whose type is not 4,
    // inserts nothing and returns no row. The starting size is 819200 blocks of 131072 bytes,
    // which makes 107374182400.
    const auto rows = c.execute(
        "INSERT INTO storage_block_devices (pool, media_server, device, description, size, blocks) SELECT "
        "id, "
        "media_server, $2, $3, 107374182400, 819200 FROM pool_list WHERE pool_name = $1 AND pool_type = 4 "
        "RETURNING id",
        {arg(a, 0), arg(a, 1), arg(a, 3)});
    if (!rows || rows->empty())
        return keyword("WRONG BLOCK DEVICE");
    // The signature contains the row's own id, which exists only after the insert, hence a second
    // statement: id 7 becomes KSBD-7.
    c.execute("UPDATE storage_block_devices SET signature = 'KSBD-' || id WHERE id = $1::integer",
              {rows->front().front()});
    return keyword("BLOCK DEVICE STORAGE WAS ADDED IN POOL");
}

Reply deleteBlockDevice(const CatalogueAccess& c, const std::string& id)
{
    // RETURNING makes a delete that matched nothing visible: the statement succeeds but gives no
    // row, and that is answered like a failed one.
    const auto rows =
        c.execute("DELETE FROM storage_block_devices WHERE id = $1::integer RETURNING id", {id});
    if (!rows || rows->empty())
        return keyword("UNABLE DELETE BLOCK DEVICE FROM CONFIGURATION:" + id);
    return keyword("BLOCK DEVICE WAS DELETED FROM STORAGE CONFIGURATION");
}

// The substitute's devices have grown by a tenth since they were added.
Reply increaseBlockDevice(const CatalogueAccess& c, const std::string& id)
{
    // Both columns grow in one statement, which keeps their ratio: 107374182400 becomes
    // 118111600640 and 819200 blocks become 901120. Each further request adds a tenth of the size
    // reached by then.
    const auto rows = c.execute("UPDATE storage_block_devices SET size = size + size / 10, blocks = blocks + "
                                "blocks / 10 WHERE id = $1::integer RETURNING size",
                                {id});
    if (!rows || rows->empty())
        return keyword("UNABLE TO INCREASE BLOCK DEVICE SIZE:" + id);
    // RETURNING yields the value after the update, so the client is told the new size.
    return keyword("BLOCK DEVICE SIZE WAS INCREASED TO ACTUAL:" + rows->front().front());
}

Reply killCleaning(const CatalogueAccess& c, const std::string& id)
{
    // The condition on clean_in_progress means that a device not being cleaned matches no row, so
    // a second kill of the same cleaning is answered as unable.
    const auto rows = c.execute("UPDATE storage_block_devices SET clean_in_progress = false WHERE id = "
                                "$1::integer AND clean_in_progress RETURNING id",
                                {id});
    if (!rows || rows->empty())
        return keyword("UNABLE TO KILL CLEANING OF BLOCK DEVICE:" + id);
    return keyword("CLEANING OF BLOCK DEVICE WAS KILLED:" + id);
}

ks_payload::text_list fixtureBuckets()
{
    // If the file cannot be opened, the first getline fails and the list stays empty; the caller
    // gets no error.
    std::ifstream in(std::string(KSM_SIM_FIXTURES) + "/clouds/buckets");
    ks_payload::text_list buckets;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            buckets.push_back(line);
    return buckets;
}

// An existing cloud lists its own bucket first.
Reply existingBuckets(const CatalogueAccess& c, const std::string& cloud)
{
    const auto rows = c.execute("SELECT bucket_name FROM s3_clouds WHERE id = $1::integer", {cloud});
    if (!rows || rows->empty())
        return keyword("CLOUD IS UNREACHABLE");
    ks_payload::text_list buckets;
    const std::string own = rows->front().front();
    // The name default_name is not put at the head of the list, and the loop below leaves it out
    // as well.
    if (own != "default_name")
        buckets.push_back(own);
    // Skipping the cloud's own bucket keeps it from appearing twice: with own b2 and fixtures b1,
    // b2, b3 the list is b2, b1, b3.
    for (const std::string& b : fixtureBuckets())
        if (b != own)
            buckets.push_back(b);
    return keyword("CLOUD BACKET LIST", ks_payload::frame(buckets));
}

using Handler = std::function<Reply(const std::vector<std::string>&, const CatalogueAccess&)>;

// The table is built on the first call and then kept. No request string here is the beginning of
// another, so the order of entries does not matter; a new entry that breaks this must stand before
// the shorter one.
const std::vector<std::pair<std::string, Handler>>& handlers()
{
    static const std::vector<std::pair<std::string, Handler>> list{
        {"ADD LOCAL FILESYSTEM AS STORAGE IN POOL:",
         [](const auto& a, const auto& c) { return addLocalFileSystem(c, a); }},
        {"ADD BLOCK DEVICE AS STORAGE IN POOL:",
         [](const auto& a, const auto& c) { return addBlockDevice(c, a); }},
        {"DELETE BLOCK DEVICE FROM POOL:",
         [](const auto& a, const auto& c) { return deleteBlockDevice(c, arg(a, 0)); }},
        {"INCREASE BLOCK DEVICE SIZE TO ACTUAL:",
         [](const auto& a, const auto& c) { return increaseBlockDevice(c, arg(a, 0)); }},
        {"KILL CLEANING OF BLOCK DEVICE:",
         [](const auto& a, const auto& c) { return killCleaning(c, arg(a, 0)); }},
        {"KSM MOVE META FROM POOL TO POOL:",
         [](const auto&, const auto&) { return keyword("MOVE META TASK ADDED TO QUEUE"); }},
        {"GET NEW S3 CLOUD BACKETS:",
         [](const auto&, const auto&) {
             return keyword("CLOUD BACKET LIST", ks_payload::frame(fixtureBuckets()));
         }},
        {"GET EXISTING S3 CLOUD BACKETS:",
         [](const auto& a, const auto& c) { return existingBuckets(c, arg(a, 0)); }},
    };
    return list;
}

} // namespace

// An empty answer means the request matches none of the strings in the table.
Answer answerStorages(const std::string& request, const ServerSettings& settings)
{
    for (const auto& [wire, handler] : handlers()) {
        if (request.compare(0, wire.size(), wire) != 0)
            continue;
        // Fields: the wire string with the user, the password, then the arguments.
        const std::vector<std::string> fields = splitFields(request);
        // For the kill request, field 0 is the request string with the user, field 1 the password
        // and field 2 the device id, which becomes argument 0. With two fields or fewer the
        // handler gets an empty list.
        const std::vector<std::string> args = fields.size() > 2
                                                  ? std::vector<std::string>(fields.begin() + 2, fields.end())
                                                  : std::vector<std::string>();
        return handler(args, settings.catalogue);
    }
    return std::nullopt;
}
