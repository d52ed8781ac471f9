#pragma once
// The machine-bound host identity (HMAC-SHA-256 over facts of the machine) and the string cipher
// keyed with it (Kuznyechik in counter mode, hexadecimal ciphertext). A ciphertext made on one
// machine deciphers only there.
#include <string>

namespace kestrova_common {

// The identity key: the "host-identity-key" line of the installation's config.file, or the
// built-in default that existing ciphertexts were made with.
std::string host_identity_key();

std::string get_host_id(bool use_dmi);
std::string get_host_id(bool use_dmi, const std::string& salt);
// Cut to length, or extended with NUL characters.
std::string get_host_id(bool use_dmi, const std::string& salt, unsigned length);
void encrypt_string(std::string& text);
void decrypt_string(std::string& text);
// HMAC-SHA-256 under the identity key of a, b and c concatenated, in hexadecimal.
std::string get_keyed_digest(const std::string& a, const std::string& b, const std::string& c);

// The file the DMI identity is read from (the machine's product UUID); a test points it at a
// file of its own, and an empty path puts the machine's back.
void set_product_uuid_file(const std::string& path);

} // namespace kestrova_common

namespace ks_utils_common {

std::string get_hostname();
std::string get_host_id();
void encrypt_string(std::string& text);
void decrypt_string(std::string& text);

} // namespace ks_utils_common
