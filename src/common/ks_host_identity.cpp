#include "ks_host_identity.h"

#include "ks_checksums.h"
#include "ks_connection_config.h"
#include "ks_host_services.h"

#include "ctr.h"
#include "hmac.h"
#include "kuznyechik.h"
#include "sha256.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/filesystem/operations.hpp>

#include <fstream>
#include <sstream>
#include <sys/utsname.h>
#include <vector>

namespace {

const char* const default_identity_key =
    "665577889900112233445566778899001122334455667788990011223344556677889900112233445566778899001";
const char* const iv_text = "Qm7vR2#kPz9&tXa";
const char* const machine_id_file = "/etc/machine-id";
const char* const machine_product_uuid_file = "/sys/class/dmi/id/product_uuid";
const char* const key_setting = "host-identity-key ";

std::string& product_uuid_file()
{
    static std::string path = machine_product_uuid_file;
    return path;
}

std::string first_line(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    if (in.is_open())
        std::getline(in, line);
    return line;
}

std::string system_name()
{
    utsname name{};
    if (uname(&name) != 0)
        return std::string();
    return name.sysname;
}

std::string mac_hex(const std::string& message)
{
    cppcrypto::hmac mac(cppcrypto::sha256(), kestrova_common::host_identity_key());
    unsigned char digest[32];
    mac.hash_string(message, digest);
    return kestrova_common::bytes_to_hex(digest, sizeof(digest));
}

// Counter mode is symmetric: one routine enciphers and deciphers.
std::vector<unsigned char> apply_cipher(const std::string& identity, const std::vector<unsigned char>& input)
{
    cppcrypto::kuznyechik cipher;
    cppcrypto::ctr mode(cipher);
    const size_t keylen = cipher.keysize() / 8;
    mode.init(reinterpret_cast<const unsigned char*>(identity.data()), keylen,
              reinterpret_cast<const unsigned char*>(iv_text), 2);
    std::vector<unsigned char> output(input.size(), 0);
    mode.encrypt(input.data(), input.size(), output.data());
    return output;
}

void encrypt_with(const std::string& identity, std::string& text)
{
    const size_t length = text.size() - text.size() % 16 + 16;
    std::vector<unsigned char> plain(length, 0);
    std::copy(text.begin(), text.end(), plain.begin());
    const auto cipher = apply_cipher(identity, plain);
    text = kestrova_common::bytes_to_hex(cipher.data(), static_cast<uint32_t>(cipher.size()));
}

void decrypt_with(const std::string& identity, std::string& text)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t k = 0; k + 1 < text.size(); k += 2) {
        // Read as the stream reads a hexadecimal number; malformed pairs give what it gives.
        std::istringstream pair(text.substr(k, 2));
        unsigned value = 0;
        pair >> std::hex >> value;
        bytes.push_back(pair.fail() ? 0 : static_cast<unsigned char>(value));
    }
    const auto plain = apply_cipher(identity, bytes);
    const auto end = std::find(plain.begin(), plain.end(), 0);
    text.assign(plain.begin(), end);
}

} // namespace

namespace kestrova_common {

std::string host_identity_key()
{
    std::ifstream in(connection_config_path());
    std::string key;
    std::string line;
    while (in.is_open() && std::getline(in, line)) {
        boost::algorithm::replace_all(line, "\t", " ");
        boost::algorithm::trim(line);
        if (boost::algorithm::starts_with(line, key_setting))
            key = line.substr(std::string(key_setting).size());
    }
    return key.empty() ? std::string(default_identity_key) : key;
}

std::string get_host_id(bool use_dmi)
{
    return get_host_id(use_dmi, std::string());
}

std::string get_host_id(bool use_dmi, const std::string& salt)
{
    std::string source;
    boost::system::error_code error;
    if (use_dmi && boost::filesystem::exists(product_uuid_file(), error))
        source = boost::algorithm::to_upper_copy(first_line(product_uuid_file()));
    if (source.empty())
        source = get_hostname() + first_line(machine_id_file) + system_name() + salt;
    return mac_hex(source);
}

std::string get_host_id(bool use_dmi, const std::string& salt, unsigned length)
{
    std::string id = get_host_id(use_dmi, salt);
    id.resize(length);
    return id;
}

void set_product_uuid_file(const std::string& path)
{
    product_uuid_file() = path.empty() ? std::string(machine_product_uuid_file) : path;
}

void encrypt_string(std::string& text)
{
    encrypt_with(get_host_id(false), text);
}

void decrypt_string(std::string& text)
{
    decrypt_with(get_host_id(false), text);
}

std::string get_keyed_digest(const std::string& a, const std::string& b, const std::string& c)
{
    return mac_hex(a + b + c);
}

} // namespace kestrova_common

namespace ks_utils_common {

std::string get_hostname()
{
    return kestrova_common::get_hostname();
}

std::string get_host_id()
{
    return mac_hex(get_hostname() + first_line(machine_id_file) + system_name());
}

void encrypt_string(std::string& text)
{
    encrypt_with(get_host_id(), text);
}

void decrypt_string(std::string& text)
{
    decrypt_with(get_host_id(), text);
}

} // namespace ks_utils_common
