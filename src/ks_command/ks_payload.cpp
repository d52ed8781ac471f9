#include "ks_payload.h"

#include <cstring>
#include <istream>
#include <sstream>
#include <stdexcept>
#include <streambuf>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/property_tree/ptree_serialization.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>

// The reading archive is a text archive of our own: it reads archive versions up to 19 (newer
// writers than this Boost, same text format) and refuses string lengths and element counts that
// the rest of the body cannot hold, so a hostile count never turns into a huge allocation. It
// also holds what the reply has cost so far (elements, tree depth) against the limits.
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_text_iarchive.ipp>
#include <boost/archive/impl/text_iarchive_impl.ipp>

namespace ks_payload {
namespace {

class payload_iarchive : public boost::archive::text_iarchive_impl<payload_iarchive>
{
public:
    explicit payload_iarchive(std::istream& is)
        : boost::archive::text_iarchive_impl<payload_iarchive>(is, boost::archive::no_header)
    {
        read_header();
    }

protected:
    friend class boost::archive::detail::interface_iarchive<payload_iarchive>;
    friend class boost::archive::basic_text_iarchive<payload_iarchive>;
    friend class boost::archive::load_access;

    using boost::archive::text_iarchive_impl<payload_iarchive>::load;

    void load(boost::serialization::collection_size_type& t)
    {
        std::size_t count = 0;
        load(count);
        // Every element takes at least two characters of the text.
        if (count > remaining() / 2)
            fail();
        // Counted before any of them is made.
        elements += count;
        if (elements > max_elements)
            throw payload_refused(payload_fault::too_many_elements,
                                  "payload of more than " + std::to_string(max_elements) + " elements");
        t = boost::serialization::collection_size_type(count);
    }

    void load(std::string& s)
    {
        std::size_t size = 0;
        load(size);
        is.get(); // the blank between length and bytes
        if (is.fail() || size > remaining())
            fail();
        s.resize(size);
        if (size > 0) {
            is.read(&s[0], static_cast<std::streamsize>(size));
            if (static_cast<std::size_t>(is.gcount()) != size)
                fail();
        }
    }

public:
    // Marks one tree level for as long as it lives; refuses a level beyond the limit before it
    // is loaded, so a nested reply never runs the loader down the stack.
    class tree_level
    {
    public:
        explicit tree_level(payload_iarchive& archive) : depth(archive.depth)
        {
            if (++depth > max_tree_depth)
                throw payload_refused(payload_fault::too_deep, "payload tree nested deeper than " +
                                                                   std::to_string(max_tree_depth) +
                                                                   " levels");
        }
        ~tree_level() { --depth; }
        tree_level(const tree_level&) = delete;
        tree_level& operator=(const tree_level&) = delete;

    private:
        std::size_t& depth;
    };

private:
    std::size_t elements = 0;
    std::size_t depth = 0;

    [[noreturn]] static void fail()
    {
        boost::serialization::throw_exception(
            boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error));
    }

    std::size_t remaining() const
    {
        const std::streamsize n = is.rdbuf()->in_avail();
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }

    void read_header()
    {
        std::string signature;
        *this >> signature;
        if (signature != boost::archive::BOOST_ARCHIVE_SIGNATURE())
            boost::serialization::throw_exception(
                boost::archive::archive_exception(boost::archive::archive_exception::invalid_signature));
        boost::serialization::library_version_type version;
        *this >> version;
        if (version > boost::serialization::library_version_type(max_archive_version))
            boost::serialization::throw_exception(
                boost::archive::archive_exception(boost::archive::archive_exception::unsupported_version));
        boost::archive::detail::basic_iarchive::set_library_version(version);
    }
};

template <class T> std::string encode_value(const T& value)
{
    std::ostringstream out;
    {
        boost::archive::text_oarchive archive(out);
        archive << value;
    }
    return out.str();
}

// A tree with this archive: the property tree library's own loading, level by level under the
// archive's limits, and with each child moved into place rather than copied with its subtree.
void load(payload_iarchive& archive, tree& node, const unsigned int)
{
    namespace bs = boost::serialization;
    const payload_iarchive::tree_level level(archive);
    bs::collection_size_type count;
    archive >> BOOST_SERIALIZATION_NVP(count);
    bs::item_version_type item_version(0);
    if (bs::library_version_type(3) < archive.get_library_version())
        archive >> BOOST_SERIALIZATION_NVP(item_version);
    node.clear();
    for (std::size_t i = 0; i < count; ++i) {
        tree::value_type item;
        archive >> bs::make_nvp("item", item);
        tree& child = node.push_back(tree::value_type(item.first, tree()))->second;
        child.swap(item.second);
        archive.reset_object_address(&node.back(), &item);
    }
    archive >> bs::make_nvp("data", node.data());
}

// Reads the body where it lies.
class view_buffer : public std::streambuf
{
public:
    explicit view_buffer(std::string_view text)
    {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

template <class T> void decode_value(std::string_view body, T& value)
{
    view_buffer buffer(body);
    std::istream in(&buffer);
    payload_iarchive archive(in);
    archive >> value;
}

} // namespace
} // namespace ks_payload

BOOST_SERIALIZATION_REGISTER_ARCHIVE(ks_payload::payload_iarchive)

namespace boost {
namespace archive {
template class detail::archive_serializer_map<ks_payload::payload_iarchive>;
template class basic_text_iarchive<ks_payload::payload_iarchive>;
template class text_iarchive_impl<ks_payload::payload_iarchive>;
} // namespace archive
} // namespace boost

namespace ks_payload {

const std::array<payload_keyword, 24> payload_keywords = {{
    {"SEND REPOSITORIES", true, member::repositories, payload_type::tree},
    {"SEND BACKUP RESOURCES", false, member::backup_resources, payload_type::text_list},
    {"SEND FILES FOR GRANULAR RESTORE", false, member::granular_files, payload_type::tree},
    {"I am Kestrova server: ", false, member::none, payload_type::text},
    {"LOOK MODULE HEADER LABELS", false, member::header_labels, payload_type::text_list},
    {"SEND SERVER TASK LOG", false, member::task_log, payload_type::text},
    {"SEND CLIENT TASK LOG", false, member::task_log, payload_type::text},
    {"SEND CLOUND INFO", false, member::cloud_info, payload_type::text_pair_list},
    {"LOOK MODULE RESOURCE LIST", false, member::resource_list, payload_type::text_list},
    {"LOOK MODULE RESTORE PARAMETERS LIST", false, member::restore_parameters, payload_type::text_list},
    {"LOOK MODULE BACKUP PARAMETERS LIST", false, member::backup_parameters, payload_type::text_list},
    {"LOOK CATALOG", false, member::catalog, payload_type::path_list},
    {"LOOK CLIENTS SUPPORTED CRYPTO ALGORITHMS", false, member::crypto_algorithms, payload_type::text_list},
    {"SEND FILE LISTING", false, member::file_listing, payload_type::tree},
    {"SEND ENTITIES DESC", false, member::entities_desc, payload_type::tree},
    {"SEND LIST OF EMAIL USERS", false, member::email_users, payload_type::tree},
    {"SEND LIST OF MAILBOX FOLDERS", false, member::mailbox_folders, payload_type::tree},
    {"SEND LIST OF MAILBOX MESSAGES", false, member::mailbox_messages, payload_type::tree},
    {"SEND REQUESTED LSSCSI", false, member::lsscsi_devices, payload_type::lsscsi_list},
    {"SEND REQUESTED EXT LSSCSI", false, member::ext_lsscsi_devices, payload_type::ext_lsscsi_list},
    {"SEND REQUESTED MTX STATUS", false, member::mtx_status, payload_type::text_list},
    {"CLOUD BACKET LIST", false, member::bucket_list, payload_type::text_list},
    {"SERVER MSG GET LIST TAPE CARTRIDGES SUCCEEDED:", false, member::tape_cartridges, payload_type::text},
    {"SEND HEALTH CHECK RESULTS", false, member::health_check, payload_type::text},
}};

const payload_keyword* find_payload_keyword(const std::string& reply)
{
    for (const payload_keyword& row : payload_keywords) {
        const std::size_t n = std::strlen(row.keyword);
        const bool match = row.whole_reply ? reply == row.keyword
                                           : reply.size() >= n && reply.compare(0, n, row.keyword) == 0;
        if (match)
            return &row;
    }
    return nullptr;
}

payload_type type_of(member m)
{
    for (const payload_keyword& row : payload_keywords)
        if (row.target == m)
            return row.type;
    return payload_type::text;
}

payload_fault read_header(const char* header, std::size_t& length)
{
    std::size_t i = 0;
    while (i < header_size && header[i] == ' ')
        ++i;
    if (i == header_size)
        return payload_fault::unreadable;
    std::size_t value = 0;
    std::size_t digits = 0;
    for (; i < header_size; ++i, ++digits) {
        const char c = header[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = value * 16 + static_cast<std::size_t>(digit);
    }
    // Blank padding may also follow the digits, but nothing else may.
    for (; i < header_size; ++i)
        if (header[i] != ' ')
            return payload_fault::unreadable;
    if (digits == 0)
        return payload_fault::unreadable;
    length = value;
    return value > max_body_size ? payload_fault::too_large : payload_fault::none;
}

bool parse_header(const char* header, std::size_t& length)
{
    std::size_t value = 0;
    if (read_header(header, value) != payload_fault::none)
        return false;
    length = value;
    return true;
}

std::string make_header(std::size_t length)
{
    if (length > 0xffffffffu)
        throw std::length_error("payload too large for its length header");
    static const char digits[] = "0123456789abcdef";
    std::string header(header_size, '0');
    for (std::size_t i = header_size; i-- > 0; length >>= 4)
        header[i] = digits[length & 0xf];
    return header;
}

std::string encode(const text& value)
{
    return encode_value(value);
}
std::string encode(const text_list& value)
{
    return encode_value(value);
}
std::string encode(const text_pair_list& value)
{
    return encode_value(value);
}
std::string encode(const tree& value)
{
    return encode_value(value);
}
std::string encode(const path_list& value)
{
    return encode_value(value);
}
std::string encode(const lsscsi_list& value)
{
    return encode_value(value);
}
std::string encode(const ext_lsscsi_list& value)
{
    return encode_value(value);
}

void decode(std::string_view body, text& value)
{
    decode_value(body, value);
}
void decode(std::string_view body, text_list& value)
{
    decode_value(body, value);
}
void decode(std::string_view body, text_pair_list& value)
{
    decode_value(body, value);
}
void decode(std::string_view body, tree& value)
{
    decode_value(body, value);
}
void decode(std::string_view body, path_list& value)
{
    decode_value(body, value);
}
void decode(std::string_view body, lsscsi_list& value)
{
    decode_value(body, value);
}
void decode(std::string_view body, ext_lsscsi_list& value)
{
    decode_value(body, value);
}

namespace {

// Calls f with the member m names.
template <class P, class F> void with_member(member m, P& p, F&& f)
{
    switch (m) {
    case member::none:
        return;
    case member::header_labels:
        return f(p.header_labels);
    case member::resource_list:
        return f(p.resource_list);
    case member::restore_parameters:
        return f(p.restore_parameters);
    case member::backup_parameters:
        return f(p.backup_parameters);
    case member::catalog:
        return f(p.catalog);
    case member::crypto_algorithms:
        return f(p.crypto_algorithms);
    case member::bucket_list:
        return f(p.bucket_list);
    case member::file_listing:
        return f(p.file_listing);
    case member::entities_desc:
        return f(p.entities_desc);
    case member::lsscsi_devices:
        return f(p.lsscsi_devices);
    case member::ext_lsscsi_devices:
        return f(p.ext_lsscsi_devices);
    case member::mtx_status:
        return f(p.mtx_status);
    case member::cloud_info:
        return f(p.cloud_info);
    case member::task_log:
        return f(p.task_log);
    case member::repositories:
        return f(p.repositories);
    case member::granular_files:
        return f(p.granular_files);
    case member::backup_resources:
        return f(p.backup_resources);
    case member::tape_cartridges:
        return f(p.tape_cartridges);
    case member::health_check:
        return f(p.health_check);
    case member::email_users:
        return f(p.email_users);
    case member::mailbox_folders:
        return f(p.mailbox_folders);
    case member::mailbox_messages:
        return f(p.mailbox_messages);
    }
}

} // namespace

void decode_member(member m, std::string_view body, payload_members& into)
{
    with_member(m, into, [&body](auto& value) { decode(body, value); });
}

std::string frame_member(member m, const payload_members& from)
{
    std::string out;
    with_member(m, from, [&out](const auto& value) { out = frame(value); });
    return out;
}

} // namespace ks_payload
