#pragma once
// The structured values that follow some server replies: their record types, the reply keywords that
// announce them and the frame (eight hexadecimal length digits, then a Boost text archive). The server
// side writes with the same definitions, so the two ends cannot drift apart.
#include <array>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "ks_serialized_path.h"

// One SCSI device as listed on a media server.
struct ks_lsscsi
{
    std::string scsi_path;
    std::string device_type; // "mediumx" for a medium changer, "tape" for a tape drive
    std::string vendor_id;
    std::string product_id;
    std::string revision;
    std::string device_path;
    std::string sg_device_path;
    std::string serial_number;
    int version = 0;

    template <class Archive> void serialize(Archive& ar, const unsigned int class_version)
    {
        ar& scsi_path;
        ar& device_type;
        ar& vendor_id;
        ar& product_id;
        ar& revision;
        ar& device_path;
        ar& sg_device_path;
        ar& serial_number;
        version = static_cast<int>(class_version);
    }
};

// A medium changer with its tape drives, keyed by transfer element number.
struct ks_ext_lsscsi
{
    ks_lsscsi device;
    std::map<std::string, ks_lsscsi> related_devices;
    int version = 0;

    template <class Archive> void serialize(Archive& ar, const unsigned int class_version)
    {
        ar& device;
        ar& related_devices;
        version = static_cast<int>(class_version);
    }
};

namespace ks_payload {

using text = std::string;
using text_list = std::vector<std::string>;
using text_pair_list = std::vector<std::pair<std::string, std::string>>;
using tree = boost::property_tree::ptree;
using path_list = std::vector<serialized_path>;
using lsscsi_list = std::vector<ks_lsscsi>;
using ext_lsscsi_list = std::vector<ks_ext_lsscsi>;

enum class payload_type {
    text,
    text_list,
    text_pair_list,
    tree,
    path_list,
    lsscsi_list,
    ext_lsscsi_list,
};

// Why a payload did not arrive whole; the interpreter says so in words.
enum class payload_fault {
    none,
    cut_off,           // the connection ended before the frame did
    too_large,         // the header announces more than max_body_size (below)
    too_deep,          // a tree nested deeper than max_tree_depth (below)
    too_many_elements, // more than max_elements (below)
    unreadable,        // not a frame or archive of the expected type
};

// The payload members of a connection, in their order; the client derives from this.
struct payload_members
{
    text_list header_labels;
    text_list resource_list;
    text_list restore_parameters;
    text_list backup_parameters;
    path_list catalog;
    text_list crypto_algorithms;
    text_list bucket_list;
    tree file_listing;
    tree entities_desc;
    lsscsi_list lsscsi_devices;
    ext_lsscsi_list ext_lsscsi_devices;
    text_list mtx_status;
    text_pair_list cloud_info;
    text task_log;
    tree repositories;
    tree granular_files;
    text_list backup_resources;
    text tape_cartridges;
    text health_check;
    tree email_users;
    tree mailbox_folders;
    tree mailbox_messages;

    // Set when the payload a keyword announced did not arrive whole (the reply is then
    // "_read_failed_"), with the technical account of what happened.
    payload_fault fault = payload_fault::none;
    std::string fault_detail;
};

// Names the member a keyword fills; none for the server-version reply.
enum class member {
    none,
    header_labels,
    resource_list,
    restore_parameters,
    backup_parameters,
    catalog,
    crypto_algorithms,
    bucket_list,
    file_listing,
    entities_desc,
    lsscsi_devices,
    ext_lsscsi_devices,
    mtx_status,
    cloud_info,
    task_log,
    repositories,
    granular_files,
    backup_resources,
    tape_cartridges,
    health_check,
    email_users,
    mailbox_folders,
    mailbox_messages,
};

struct payload_keyword
{
    const char* keyword;
    bool whole_reply; // the reply must equal the keyword; otherwise a prefix test
    member target;
    payload_type type; // meaningless for member::none
};

// The reply keywords in the order the transport tests them; the first match wins.
extern const std::array<payload_keyword, 24> payload_keywords;

// The first row that matches the reply text, or nullptr when the reply carries no payload.
const payload_keyword* find_payload_keyword(const std::string& reply);

// The type of the value a member holds.
payload_type type_of(member m);

constexpr std::size_t header_size = 8;
// What one reply may cost. A larger announced body is refused before anything is allocated for it;
// a tree nested deeper, or more elements in all (tree children, list items, map entries), before
// they are loaded. Real listings are a few levels deep; every element costs a few hundred bytes
// once decoded, whatever the few bytes it takes in the body.
constexpr std::size_t max_body_size = 64u * 1024u * 1024u;
constexpr std::size_t max_tree_depth = 128;
constexpr std::size_t max_elements = 1000000;
// The newest archive library version that is read.
constexpr unsigned int max_archive_version = 19;

// Thrown by decode for a body beyond the limits above.
struct payload_refused : std::runtime_error
{
    payload_refused(payload_fault why, const std::string& what) : std::runtime_error(what), fault(why) {}
    payload_fault fault;
};

// The length header: hexadecimal digits, padded with leading zeros or blanks on either side.
// none with the length, too_large for a length above max_body_size, unreadable for anything else.
payload_fault read_header(const char* header, std::size_t& length);
// The same as a yes or no.
bool parse_header(const char* header, std::size_t& length);
// Eight hexadecimal digits with leading zeros.
std::string make_header(std::size_t length);

// The archive text of one value.
std::string encode(const text& value);
std::string encode(const text_list& value);
std::string encode(const text_pair_list& value);
std::string encode(const tree& value);
std::string encode(const path_list& value);
std::string encode(const lsscsi_list& value);
std::string encode(const ext_lsscsi_list& value);

// Header and archive text, as sent after the reply keyword.
template <class T> std::string frame(const T& value)
{
    std::string body = encode(value);
    return make_header(body.size()) + body;
}

// Loads one value from an archive text; throws payload_refused beyond the limits and another
// std::exception when the text is not a complete archive of that type. Whatever was loaded before
// the failure stays in value.
void decode(std::string_view body, text& value);
void decode(std::string_view body, text_list& value);
void decode(std::string_view body, text_pair_list& value);
void decode(std::string_view body, tree& value);
void decode(std::string_view body, path_list& value);
void decode(std::string_view body, lsscsi_list& value);
void decode(std::string_view body, ext_lsscsi_list& value);

// Decodes into the member a keyword names (does nothing for member::none).
void decode_member(member m, std::string_view body, payload_members& into);
// Frames the member a keyword names, for the sending side.
std::string frame_member(member m, const payload_members& from);

} // namespace ks_payload
