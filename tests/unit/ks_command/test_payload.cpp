// Payload frames: the keyword list, the length header, and archives of every payload type.
#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ks_payload.h"

namespace kp = ks_payload;

// Records compare field by field, version included.
static bool operator==(const serialized_path& a, const serialized_path& b)
{
    return a.path == b.path && a.version == b.version;
}
static bool operator==(const ks_lsscsi& a, const ks_lsscsi& b)
{
    return a.scsi_path == b.scsi_path && a.device_type == b.device_type && a.vendor_id == b.vendor_id &&
           a.product_id == b.product_id && a.revision == b.revision && a.device_path == b.device_path &&
           a.sg_device_path == b.sg_device_path && a.serial_number == b.serial_number &&
           a.version == b.version;
}
static bool operator==(const ks_ext_lsscsi& a, const ks_ext_lsscsi& b)
{
    return a.device == b.device && a.related_devices == b.related_devices && a.version == b.version;
}

namespace {

ks_lsscsi device(const std::string& id)
{
    return ks_lsscsi{"[0:0:" + id + ":0]", "tape",     "HP", "Ultrium ü", "G9", "/dev/st" + id,
                     "/dev/sg" + id,       "SN " + id, 7};
}

// The body of a frame after checking its header.
std::string bodyOf(const std::string& frame)
{
    std::size_t length = 0;
    EXPECT_TRUE(kp::parse_header(frame.data(), length));
    EXPECT_EQ(length, frame.size() - kp::header_size);
    return frame.substr(kp::header_size);
}

std::string withVersion(std::string body, const char* version)
{
    const std::size_t at = body.find(" 18 ");
    EXPECT_NE(at, std::string::npos);
    return body.replace(at + 1, 2, version);
}

TEST(PayloadKeywords, FirstMatchInTransportOrder)
{
    struct Case
    {
        const char* reply;
        kp::member target; // member::none with expectNull for no payload
        bool none;
    };
    const Case cases[] = {
        {"SEND REPOSITORIES", kp::member::repositories, false},
        {"SEND REPOSITORIES and more", kp::member::none, true},
        {"SEND BACKUP RESOURCES", kp::member::backup_resources, false},
        {"SEND FILES FOR GRANULAR RESTORE", kp::member::granular_files, false},
        {"I am Kestrova server: 2.7.0", kp::member::none, false},
        {"LOOK MODULE HEADER LABELS", kp::member::header_labels, false},
        {"SEND SERVER TASK LOG and other text", kp::member::task_log, false},
        {"SEND CLIENT TASK LOG", kp::member::task_log, false},
        {"SEND CLOUND INFO", kp::member::cloud_info, false},
        {"SEND CLOUD INFO", kp::member::none, true},
        {"LOOK MODULE RESOURCE LIST", kp::member::resource_list, false},
        {"LOOK MODULE RESTORE PARAMETERS LIST", kp::member::restore_parameters, false},
        {"LOOK MODULE BACKUP PARAMETERS LIST", kp::member::backup_parameters, false},
        {"LOOK CATALOG", kp::member::catalog, false},
        {"LOOK CLIENTS SUPPORTED CRYPTO ALGORITHMS", kp::member::crypto_algorithms, false},
        {"SEND FILE LISTING", kp::member::file_listing, false},
        {"x SEND FILE LISTING", kp::member::none, true},
        {"SEND ENTITIES DESC", kp::member::entities_desc, false},
        {"SEND LIST OF EMAIL USERS", kp::member::email_users, false},
        {"SEND LIST OF MAILBOX FOLDERS", kp::member::mailbox_folders, false},
        {"SEND LIST OF MAILBOX MESSAGES", kp::member::mailbox_messages, false},
        {"SEND REQUESTED LSSCSI", kp::member::lsscsi_devices, false},
        {"SEND REQUESTED EXT LSSCSI", kp::member::ext_lsscsi_devices, false},
        {"SEND REQUESTED MTX STATUS", kp::member::mtx_status, false},
        {"CLOUD BACKET LIST", kp::member::bucket_list, false},
        {"SERVER MSG GET LIST TAPE CARTRIDGES SUCCEEDED:", kp::member::tape_cartridges, false},
        {"SEND HEALTH CHECK RESULTS", kp::member::health_check, false},
        {"send health check results", kp::member::none, true},
        {"ok", kp::member::none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const kp::payload_keyword* row = kp::find_payload_keyword(c.reply);
        if (c.none) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->target, c.target);
    }
    EXPECT_EQ(kp::payload_keywords.size(), 24u);
    EXPECT_STREQ(kp::payload_keywords.front().keyword, "SEND REPOSITORIES");
    EXPECT_STREQ(kp::payload_keywords.back().keyword, "SEND HEALTH CHECK RESULTS");
}

TEST(PayloadHeader, ParsesHexLengthsAndRefusesTheRest)
{
    struct Case
    {
        const char* header; // 8 bytes
        bool ok;
        std::size_t length;
    };
    const Case cases[] = {
        {"0000001a", true, 26},         {"0000001A", true, 26}, {"      1a", true, 26},
        {"1a      ", true, 26},         {"00000000", true, 0},  {"04000000", true, kp::max_body_size},
        {"04000001", false, 0},         {"ffffffff", false, 0}, {"        ", false, 0},
        {"0000001g", false, 0},         {"00 001a ", false, 0}, {"-0000001", false, 0},
        {"0x00001a", false, 0},         {"+000001a", false, 0}, {"\t000001a", false, 0},
        {"\0\0\0\0\0\0\0\0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.header, kp::header_size));
        std::size_t length = 12345;
        EXPECT_EQ(kp::parse_header(c.header, length), c.ok);
        if (c.ok) {
            EXPECT_EQ(length, c.length);
        }
    }
    // Beyond the limit is told apart from no length at all, and names the length announced.
    std::size_t length = 0;
    EXPECT_EQ(kp::read_header("04000001", length), kp::payload_fault::too_large);
    EXPECT_EQ(length, kp::max_body_size + 1);
    EXPECT_EQ(kp::read_header("0000001g", length), kp::payload_fault::unreadable);
    EXPECT_EQ(kp::make_header(26), "0000001a");
    EXPECT_EQ(kp::make_header(0), "00000000");
    EXPECT_EQ(kp::make_header(0xffffffffu), "ffffffff");
}

// Every payload type survives frame -> header -> archive, also when the archive says version 19.
template <class T> void roundTrip(const T& value, T fresh)
{
    const std::string body = bodyOf(kp::frame(value));
    EXPECT_EQ(body.rfind("22 serialization::archive ", 0), 0u);
    T decoded = fresh;
    kp::decode(body, decoded);
    EXPECT_EQ(decoded, value);
    T decoded19 = fresh;
    kp::decode(withVersion(body, "19"), decoded19);
    EXPECT_EQ(decoded19, value);
    T decoded20 = fresh;
    EXPECT_THROW(kp::decode(withVersion(body, "20"), decoded20), std::exception);
}

TEST(PayloadArchive, EveryTypeRoundTrips)
{
    roundTrip<kp::text>(std::string("log line 1\nline 2 \x1B[31mü\0x", 27), "old");
    roundTrip<kp::text>("", "old");
    roundTrip<kp::text_list>({"a", "", "with blank", "ünï"}, {"old"});
    roundTrip<kp::text_pair_list>({{"k", "v"}, {"", "empty key"}}, {});
    kp::tree tree;
    tree.put("Files.file.filename", "a b");
    tree.add("Files.file.filename", "c");
    tree.put("x", "");
    roundTrip<kp::tree>(tree, kp::tree());

    // Records are compared with the version they were decoded with: 0.
    roundTrip<kp::path_list>({{"/", 0}, {"/etc", 0}}, {{"stale", 3}});
    ks_lsscsi d1 = device("1"), d2 = device("2");
    d1.version = d2.version = 0;
    roundTrip<kp::lsscsi_list>({d1, d2}, {});
    roundTrip<kp::ext_lsscsi_list>({{d1, {{"1", d2}, {"0", d1}}, 0}, {d2, {}, 0}}, {});
}

TEST(PayloadArchive, RecordVersionIsTheArchivedClassVersion)
{
    kp::ext_lsscsi_list list{{device("1"), {{"3", device("2")}}, 9}, {device("4"), {}, 9}};
    kp::ext_lsscsi_list decoded;
    kp::decode(kp::encode(list), decoded);
    ASSERT_EQ(decoded.size(), 2u);
    for (const auto& e : decoded) {
        EXPECT_EQ(e.version, 0);
        EXPECT_EQ(e.device.version, 0);
        for (const auto& r : e.related_devices)
            EXPECT_EQ(r.second.version, 0);
    }
    EXPECT_TRUE(decoded[1].related_devices.empty());
}

TEST(PayloadArchive, WrittenByANewerLibrary)
{
    // As a version-19 writer lays these out (same text as 18).
    kp::text_list list;
    kp::decode("22 serialization::archive 19 0 0 2 0 1 a 3 b c", list);
    EXPECT_EQ(list, (kp::text_list{"a", "b c"}));
    kp::path_list paths;
    kp::decode("22 serialization::archive 19 0 0 2 0 0 0 1 / 4 /etc\n", paths);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1].path, "/etc");
    EXPECT_EQ(paths[1].version, 0);
}

TEST(PayloadArchive, MalformedBodiesThrow)
{
    const std::string good = kp::encode(kp::text_list{"alpha", "beta"});
    const std::string cases[] = {
        "",
        "   ",
        "22 serialization::archiv 18 0 0 1 0 1 a",
        "21 serialization::archive 18 0 0 1 0 1 a",
        "22 serialization::archive",
        "22 serialization::archive x",
        "22 serialization::archive 18",
        "22 serialization::archive 18 0 0 2 0 1 a",          // one element short
        "22 serialization::archive 18 0 0 1 0 9 abc",        // string cut short
        "22 serialization::archive 18 0 0 4000000000 0 1 a", // count far beyond the body
        "22 serialization::archive 18 0 0 1 0 18446744073709551615 a",
        "22 serialization::archive 18 0 0 -1 0 1 a",
        good.substr(0, good.size() - 3),
    };
    for (const std::string& body : cases) {
        SCOPED_TRACE(body);
        kp::text_list list;
        EXPECT_THROW(kp::decode(body, list), std::exception);
    }
    // Another type's archive.
    kp::ext_lsscsi_list ext;
    EXPECT_THROW(kp::decode(good, ext), std::exception);
    kp::tree tree;
    EXPECT_THROW(kp::decode("22 serialization::archive 18 0 0 999999999 0 1 a", tree), std::exception);
}

TEST(PayloadArchive, MembersByKeyword)
{
    kp::payload_members from;
    from.mtx_status = {"line 1", "line 2"};
    from.cloud_info = {{"region", "north"}};
    from.catalog = {{"/", 0}};
    kp::payload_members to;
    for (kp::member m : {kp::member::mtx_status, kp::member::cloud_info, kp::member::catalog}) {
        kp::decode_member(m, bodyOf(kp::frame_member(m, from)), to);
    }
    EXPECT_EQ(to.mtx_status, from.mtx_status);
    EXPECT_EQ(to.cloud_info, from.cloud_info);
    ASSERT_EQ(to.catalog.size(), 1u);
    EXPECT_EQ(kp::frame_member(kp::member::none, from), "");
    EXPECT_EQ(kp::type_of(kp::member::ext_lsscsi_devices), kp::payload_type::ext_lsscsi_list);
}

} // namespace
