// The installation's connection configuration and the connection strings made from it.
#include "ks_config.h"
#include "ks_connection_config.h"
#include "ks_host_identity.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

using namespace kestrova_common;
using namespace resttest;

namespace {

class ConnectionConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        captureLog();
        mkdir((root() + "/etc").c_str(), 0755);
    }
    void write(const std::string& content) { writeFile(root() + "/etc/config.file", content); }
    std::string error()
    {
        try {
            read_connection_config();
        } catch (const ks_config::WrongConfigException& e) {
            return e.what();
        }
        return "";
    }
};

const std::string base = "dbname d\nuser u\npassword p\nhost h\nport 5432\n";

} // namespace

TEST_F(ConnectionConfig, LineRules)
{
    struct Case
    {
        std::string content;
        connection_key key;
        std::string value;
    } cases[] = {
        {base + "dbname\tbase\n", dbname, "base"},
        {base + "  dbname   base  \n", dbname, "  base"},
        {base + "#dbname other\n", dbname, "d"},
        {base + "dbname=other\nDBNAME other\n", dbname, "d"},
        {base + "port 1\nport 2\n", port, "2"},
        {base + "password Crypted abc\n", password, "Crypted abc"},
        {base + "password  crypted abc\n", password, " crypted abc"},
        {base + "who-is-primary-server a.example\n", primary_server, "a.example"},
    };
    for (const auto& c : cases) {
        write(c.content);
        EXPECT_EQ(read_connection_config().at(c.key).value, c.value) << c.content;
    }
}

TEST_F(ConnectionConfig, MissingFileAndKeys)
{
    unlink((root() + "/etc/config.file").c_str());
    EXPECT_EQ(error(), "Can't open config file: " + root() + "/etc/config.file");
    write("dbname d\nuser u\npassword p\nport 5432\nhost\n");
    EXPECT_EQ(error(), "No host  in config file");
    write("dbname d\npassword p\nhost h\nport 5432\n");
    EXPECT_THROW(get_connection_string("x", "y"), ks_config::WrongConfigException);
    EXPECT_EQ(error(), "No user  in config file");
}

TEST_F(ConnectionConfig, CryptedPasswordComesBackInTheConnectionString)
{
    std::string cipher = "s3cret 'pw\\";
    encrypt_string(cipher);
    write("dbname d\nuser u\npassword crypted " + cipher + "\nhost h\nport 5432\nsslmode require\n");
    EXPECT_EQ(get_connection_string(),
              "dbname='d' user='u' password='s3cret \\'pw\\\\' host='h' port='5432' sslmode='require'");
    std::shared_ptr<ks_auth> auth;
    get_connection_string(auth);
    ASSERT_TRUE(auth);
    EXPECT_EQ(auth->password, "s3cret 'pw\\");
    EXPECT_EQ(auth->user, "u");
    EXPECT_EQ(auth->db_user, "u");
    EXPECT_EQ(auth->host, "h");
    EXPECT_EQ(auth->port, "5432");
    EXPECT_EQ(auth->dbname, "d");
    EXPECT_FALSE(auth->flag);
}

TEST_F(ConnectionConfig, QuotingAndTlsPart)
{
    write("dbname d\nuser u\npassword p\nhost my host\nport 5432 x\nsslcert c\nsslkey k\nsslrootcert r\n");
    // Host and port quoted like every value, so a blank cannot start another keyword.
    EXPECT_EQ(get_connection_string(), "dbname='d' user='u' password='p' host='my host' port='5432 x'");
    EXPECT_EQ(get_connection_string("o'k", "a\\b"),
              "dbname='d' user='o\\'k' password='a\\\\b' host='my host' port='5432 x'");
    auto config = read_connection_config();
    config[sslmode].value = "verify-full";
    EXPECT_EQ(ssl_connection_options(config),
              " sslmode='verify-full' sslrootcert='r' sslcert='c' sslkey='k'");
    config[sslcert].value = "";
    EXPECT_EQ(ssl_connection_options(config), " sslmode='verify-full' sslrootcert='r' sslkey='k'");
}

TEST_F(ConnectionConfig, DefaultTable)
{
    const auto config = default_connection_config();
    EXPECT_EQ(config.size(), 11u);
    EXPECT_EQ(config.at(port).key, "port ");
    EXPECT_TRUE(config.at(port).required);
    EXPECT_FALSE(config.at(sslmode).required);
    EXPECT_EQ(config.at(secondary_server).key, "who-is-secondary-server ");
}
