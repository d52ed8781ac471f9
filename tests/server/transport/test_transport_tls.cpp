// The TLS transport against a real TLS peer: connection failures, limits, reply texts and payloads.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <netdb.h>
#include <string>

#include <gtest/gtest.h>

#include <fstream>

#include <QStringList>

#include <boost/system/system_error.hpp>

#include "hostile_payloads.h"
#include "ks_payload.h"
#include "ks_server_exchange.h"
#include "ks_server_reply.h"
#include "tls_test_server.h"

using namespace transport_test;
using KSGUI::ServerReply;
namespace kp = ks_payload;

namespace {

const char* const host = "127.0.0.1";

class Transport : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const std::string tmp = std::getenv("KSM_TEST_TMP");
        certs = new Certificates(Certificates::make(tmp + "/certs", std::getenv("KESTROVA_ROOT")));
    }
    static void TearDownTestSuite() { delete certs; }

    void use(const TlsTestServer& server)
    {
        setenv("KESTROVA_KSM_PORT", std::to_string(server.port()).c_str(), 1);
    }

    // The one-shot exchange; the returned pair is (client or null, status).
    std::pair<std::shared_ptr<ksm_client>, int> oneShot(const TlsTestServer& server,
                                                        const std::string& request)
    {
        use(server);
        int status = 0;
        auto client = KSGUI::requestWithTimeout(request, host, status);
        return {client, status};
    }

    std::shared_ptr<ksm_client> unbounded(const TlsTestServer& server, const std::string& request)
    {
        use(server);
        return KSGUI::requestToServer(request, host);
    }

    static Certificates* certs;
};

Certificates* Transport::certs = nullptr;

TEST_F(Transport, VersionReplySetsTheServerVersion)
{
    TlsTestServer server(*certs, Mode::Tls, {{0, "I am Kestrova server: 2.7.0"}});
    auto [client, status] = oneShot(server, "WHO ARE YOU?");
    ASSERT_TRUE(client);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(client->is_ok());
    EXPECT_EQ(client->server_version(), "2.7.0");
    EXPECT_EQ(client->reply(), "I am Kestrova server: 2.7.0");
    EXPECT_EQ(server.request(), "WHO ARE YOU?");
}

TEST_F(Transport, OtherRepliesLeaveTheVersionUnknown)
{
    TlsTestServer server(*certs, Mode::Tls, {{0, "I am Kestrova server:2.7.0"}});
    auto [client, status] = oneShot(server, "WHO ARE YOU?");
    ASSERT_TRUE(client);
    EXPECT_EQ(client->server_version(), "Unknown");
}

TEST_F(Transport, ServerFromAnotherCaFailsTheHandshake)
{
    {
        TlsTestServer server(*certs, Mode::OtherCa, {{0, "ok"}});
        auto [client, status] = oneShot(server, "WHO ARE YOU?");
        EXPECT_FALSE(client);
        EXPECT_EQ(status, 1);
    }
    {
        TlsTestServer server(*certs, Mode::OtherCa, {{0, "ok"}});
        auto client = unbounded(server, "WHO ARE YOU?");
        EXPECT_FALSE(client->is_ok());
        EXPECT_EQ(client->reply(), "_handshake_failed_");
    }
    {
        TlsTestServer server(*certs, Mode::OtherCa, {{0, "ok"}});
        use(server);
        const auto result = KSGUI::requestOfString("GET", host);
        EXPECT_EQ(result.first, ServerReply::Error);
        // A refused handshake is told as one, not as a server process that does not work.
        EXPECT_TRUE(result.second.toString().startsWith("The TLS handshake with the Kestrova server at "
                                                        "127.0.0.1 was refused: The server's certificate is "
                                                        "not signed by the certificate authority KSM trusts"))
            << result.second.toString().toStdString();
    }
}

TEST_F(Transport, RefusedConnectionFailsTheHandshake)
{
    unsigned short port;
    {
        TlsTestServer closed(*certs, Mode::Silent, {});
        port = closed.port();
    }
    setenv("KESTROVA_KSM_PORT", std::to_string(port).c_str(), 1);
    int status = 0;
    EXPECT_FALSE(KSGUI::requestWithTimeout("ok", host, status));
    EXPECT_EQ(status, 1);
    auto client = KSGUI::requestToServer("ok", host);
    EXPECT_FALSE(client->is_ok());
    EXPECT_EQ(client->reply(), "_handshake_failed_");
}

TEST_F(Transport, SilentServerEndsTheOneShotExchangeAfterThreeSeconds)
{
    TlsTestServer server(*certs, Mode::Silent, {});
    const auto start = std::chrono::steady_clock::now();
    auto [client, status] = oneShot(server, "WHO ARE YOU?");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(client);
    EXPECT_EQ(status, 1);
}

TEST_F(Transport, SlowReplyAfterTheHandshakeReturnsAnEmptyText)
{
    TlsTestServer server(*certs, Mode::Tls, {}, true);
    auto [client, status] = oneShot(server, "KSM AUTH:x");
    ASSERT_TRUE(client);
    EXPECT_TRUE(client->is_ok());
    EXPECT_EQ(client->reply(), "");
}

TEST_F(Transport, HandshakeFailedMarkerFromAWorkingServer)
{
    TlsTestServer server(*certs, Mode::Tls, {{0, "_handshake_failed_ really"}});
    auto [client, status] = oneShot(server, "KSM AUTH:x");
    EXPECT_FALSE(client);
    EXPECT_EQ(status, 2);
}

TEST_F(Transport, ReplyOfExactlyTheBufferSize)
{
    const std::string full(1024, 'A');
    TlsTestServer server(*certs, Mode::Tls, {{0, full + "BEYOND"}});
    auto client = unbounded(server, "GET");
    EXPECT_TRUE(client->is_ok());
    EXPECT_EQ(client->reply(), full);
}

TEST_F(Transport, UnboundedExchangeEndsAtItsLimitAsAFailedRead)
{
    // The limit counts from the handshake, however long that took; the keyword that comes at
    // once arrives well within it.
    const auto saved = KSGUI::requestTimeLimit();
    KSGUI::setRequestTimeLimit(std::chrono::seconds(2));
    {
        TlsTestServer server(*certs, Mode::Tls, {}, true);
        auto client = unbounded(server, "GET");
        EXPECT_FALSE(client->is_ok());
        EXPECT_EQ(client->reply(), "_read_failed_");
    }
    {
        // A payload that never comes: the keyword is lost, the connection had worked.
        TlsTestServer server(*certs, Mode::Tls, {{0, "SEND HEALTH CHECK RESULTS"}, {50, "0000"}}, true);
        auto client = unbounded(server, "GET");
        EXPECT_TRUE(client->is_ok());
        EXPECT_EQ(client->reply(), "_read_failed_");
    }
    KSGUI::setRequestTimeLimit(saved);
}

TEST_F(Transport, SlowHandshakeLeavesTheReplyItsWholeLimit)
{
    const auto saved = KSGUI::requestTimeLimit();
    KSGUI::setRequestTimeLimit(std::chrono::milliseconds(slowHandshakeMs / 2));
    TlsTestServer server(*certs, Mode::SlowTls, {{0, "ok"}});
    auto client = unbounded(server, "GET");
    KSGUI::setRequestTimeLimit(saved);
    EXPECT_TRUE(client->is_ok());
    EXPECT_EQ(client->reply(), "ok");
    EXPECT_EQ(client->timed_out_after().count(), 0);
}

TEST_F(Transport, EveryPayloadTypeArrives)
{
    kp::payload_members p;
    p.task_log = "line \x1B[1mbold\x1B[0m";
    p.crypto_algorithms = {"GOST"};
    p.cloud_info = {{"k", "v"}};
    p.catalog = {{"/", 0}, {"/etc", 0}};
    p.health_check = "fine";
    p.lsscsi_devices = {{"[0]", "mediumx", "V", "P", "R", "/dev/ch0", "/dev/sg0", "S", 0}};
    p.ext_lsscsi_devices = {{p.lsscsi_devices[0], {}, 0}};
    p.entities_desc.put("a", "b");

    struct Case
    {
        const char* keyword;
        kp::member member;
        QVariant value;
    };
    const QStringList robot{"[0]", "mediumx", "V", "P", "R", "/dev/ch0", "/dev/sg0"};
    const Case cases[] = {
        {"SEND SERVER TASK LOG", kp::member::task_log, QVariantList{"line bold"}},
        {"LOOK CLIENTS SUPPORTED CRYPTO ALGORITHMS", kp::member::crypto_algorithms, QStringList{"GOST"}},
        {"SEND CLOUND INFO", kp::member::cloud_info, QVariantList{"k", "v"}},
        {"LOOK CATALOG", kp::member::catalog, QStringList{"/etc"}},
        {"SEND HEALTH CHECK RESULTS", kp::member::health_check, "fine"},
        {"SEND REQUESTED LSSCSI", kp::member::lsscsi_devices,
         QVariantList{QVariantList{1u, QStringList(robot) << "robot_serial_number0"},
                      QVariantList{0u, QStringList()}}},
        {"SEND REQUESTED EXT LSSCSI", kp::member::ext_lsscsi_devices,
         QVariantList{QVariantList{1u, QStringList(robot) << "S"}, QVariantList{0u, QStringList()}}},
        {"SEND ENTITIES DESC", kp::member::entities_desc, "{\n    \"a\": \"b\"\n}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        TlsTestServer server(*certs, Mode::Tls, {{0, c.keyword}, {50, kp::frame_member(c.member, p)}});
        use(server);
        const auto result = KSGUI::requestOfString("GET", host);
        EXPECT_EQ(result.first, ServerReply::Ok);
        EXPECT_EQ(result.second, c.value);
    }
}

TEST_F(Transport, BadFramesEndAsReadFailures)
{
    const std::string body = kp::encode(kp::text("fine"));
    const std::vector<std::string> frames = {
        "        ",                               // no digit
        "00000000",                               // empty archive
        "ffffffff" + body,                        // beyond the limit
        kp::make_header(body.size() + 10) + body, // body cut short by the close
        kp::make_header(5) + "12345",             // not an archive
        "0000",                                   // header cut short
    };
    for (const std::string& frame : frames) {
        SCOPED_TRACE(frame);
        TlsTestServer server(*certs, Mode::Tls, {{0, "SEND HEALTH CHECK RESULTS"}, {50, frame}});
        auto client = unbounded(server, "GET");
        EXPECT_TRUE(client->is_ok());
        EXPECT_EQ(client->reply(), "_read_failed_");
        use(server);
    }
}

// A frame whose archive opens a tree of `children` children; the rest is padding, since only its
// size counts before the children are loaded.
std::string wideTree(std::size_t children)
{
    const std::string head = "22 serialization::archive 18 0 0 " + std::to_string(children) + " 0 ";
    return kp::make_header(head.size() + 2 * children + 16) + head + std::string(2 * children + 16, ' ');
}

std::string frameOf(const std::string& body)
{
    return kp::make_header(body.size()) + body;
}

// Replies a broken or hostile server may send: each is refused, says in words what happened, and
// puts the marker and the technical account in the details. Nothing crashes or runs out of memory.
TEST_F(Transport, HostileRepliesAreRefusedInWords)
{
    const QString cutOff = "The server's reply was cut off before its end.";
    const QString unreadable = "The server's reply could not be read: it is not in the form KSM expects.";
    const QString tooDeep = "The server's reply is nested deeper than KSM accepts (128 levels at most).";
    const QString slotCount = "The server sent an invalid slot count for the tape library.";
    const std::string body = kp::encode(kp::text("fine"));
    auto mtx = [](const char* first) {
        return kp::frame(kp::text_list{first, "Data Transfer Element 0:Empty"});
    };
    struct Case
    {
        const char* what;
        const char* keyword;
        std::string frame;
        QString message;
        std::string details; // a part of the details
    };
    const Case cases[] = {
        {"tree 20,000 levels deep", "SEND FILE LISTING", frameOf(ksmtest::deepTreeArchive(20000)), tooDeep,
         "_read_failed_: payload archive: payload tree nested deeper than 128 levels"},
        {"tree 200,000 levels deep", "SEND ENTITIES DESC", frameOf(ksmtest::deepTreeArchive(200000)), tooDeep,
         "128 levels"},
        {"tree one level too deep", "SEND LIST OF MAILBOX FOLDERS", frameOf(ksmtest::deepTreeArchive(128)),
         tooDeep, "128 levels"},
        {"a million and one children", "SEND FILE LISTING", wideTree(1000001),
         "The server's reply holds more entries than KSM accepts (1000000 at most).",
         "payload of more than 1000000 elements"},
        {"body beyond the limit", "SEND HEALTH CHECK RESULTS", "04000001" + body,
         "The server's reply is larger than KSM accepts (64 MiB at most).",
         "payload of 67108865 bytes announced, at most 67108864 accepted"},
        {"body cut short", "SEND HEALTH CHECK RESULTS", kp::make_header(body.size() + 10) + body, cutOff,
         "_read_failed_: payload body: " + std::to_string(body.size()) + " of " +
             std::to_string(body.size() + 10) + " bytes: "},
        {"header cut short", "SEND HEALTH CHECK RESULTS", "0000", cutOff, "_read_failed_: payload header: "},
        {"header without a digit", "SEND HEALTH CHECK RESULTS", "        ", unreadable,
         "payload header \"        \" is not a length"},
        {"body that is no archive", "SEND HEALTH CHECK RESULTS", kp::make_header(5) + "12345", unreadable,
         "_read_failed_: payload archive: "},
        {"slot count beyond an int", "SEND REQUESTED MTX STATUS",
         mtx("  Storage Changer /dev/sg3:2 Drives, 2147483648 Slots ( 1 Import/Export )"), slotCount,
         "slot count \"2147483648\" in the changer status line"},
        {"slot count nan", "SEND REQUESTED MTX STATUS", mtx("  Storage Changer /dev/sg3:2 Drives, nan Slots"),
         slotCount, "slot count \"nan\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TlsTestServer server(*certs, Mode::Tls, {{0, c.keyword}, {50, c.frame}});
        use(server);
        const auto result = KSGUI::requestOfString("GET", host);
        EXPECT_EQ(result.first, ServerReply::Error);
        EXPECT_EQ(result.second.toString(), c.message);
        EXPECT_TRUE(result.details.contains(QString::fromStdString(c.details)))
            << result.details.toStdString();
    }

    // One level less than the limit is a tree like any other.
    TlsTestServer server(*certs, Mode::Tls,
                         {{0, "SEND ENTITIES DESC"}, {50, frameOf(ksmtest::deepTreeArchive(127))}});
    use(server);
    const auto result = KSGUI::requestOfString("GET", host);
    EXPECT_EQ(result.first, ServerReply::Ok);
    EXPECT_TRUE(result.second.toString().contains("\"v\"")) << result.second.toString().toStdString();
}

TEST_F(Transport, WholeReplyKeywordOnlyWhenAlone)
{
    // "SEND REPOSITORIES" with more text reads no payload: the reply stays as sent.
    TlsTestServer server(*certs, Mode::Tls, {{0, "SEND REPOSITORIES now"}, {50, "garbage!"}});
    auto client = unbounded(server, "GET");
    EXPECT_TRUE(client->is_ok());
    EXPECT_EQ(client->reply(), "SEND REPOSITORIES now");
}

// The TLS context is kept between requests, but a changed key file takes effect at the next one:
// a trust root swapped for one that did not sign the server fails the handshake, and back.
TEST_F(Transport, ChangedKeyFilesTakeEffectAtTheNextRequest)
{
    const std::string rootCa = KSGUI::serverRootCaFile();
    auto copy = [](const std::string& from, const std::string& to) {
        std::ifstream in(from, std::ios::binary);
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
    };
    // The test server answers one connection.
    auto reply = [this] {
        TlsTestServer server(*certs, Mode::Tls, {{0, "ok"}});
        return unbounded(server, "WHO ARE YOU?")->reply();
    };
    EXPECT_EQ(reply(), "ok");
    EXPECT_EQ(reply(), "ok");
    copy(rootCa, rootCa + ".saved");
    copy(certs->otherServerCert, rootCa);
    EXPECT_EQ(reply(), "_handshake_failed_");
    copy(rootCa + ".saved", rootCa);
    EXPECT_EQ(reply(), "ok");
}

TEST_F(Transport, ConfigurationErrorsAreRaised)
{
    TlsTestServer server(*certs, Mode::Tls, {{0, "ok"}});
    use(server);
    EXPECT_THROW(KSGUI::requestOfString("GET", "no-such-host.invalid"), boost::system::system_error);

    setenv("KESTROVA_KSM_PORT", "70000", 1);
    EXPECT_THROW(KSGUI::requestOfString("GET", host), boost::system::system_error);

    unsetenv("KESTROVA_KSM_PORT");
    if (!getservbyname("kestrova-ksm", "tcp")) {
        try {
            KSGUI::requestOfString("GET", host);
            ADD_FAILURE() << "no port, no error";
        } catch (const boost::system::system_error& e) {
            EXPECT_NE(std::string(e.what()).find("KESTROVA_KSM_PORT is not set"), std::string::npos)
                << e.what();
        }
    }

    // A missing key file is named, with what it is for.
    use(server);
    for (const auto& [file, what] : {std::pair{KSGUI::clientKeyFile(), "KSM's private key "},
                                     std::pair{KSGUI::clientCertificateFile(), "KSM's certificate "},
                                     std::pair{KSGUI::serverRootCaFile(), "The certificate authority "}}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(std::rename(file.c_str(), (file + ".moved").c_str()), 0);
        try {
            KSGUI::requestOfString("GET", host);
            ADD_FAILURE() << "no key file, no error";
        } catch (const boost::system::system_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(what + file + " could not be loaded: ", 0), 0u) << e.what();
        }
        ASSERT_EQ(std::rename((file + ".moved").c_str(), file.c_str()), 0);
    }
}

} // namespace
