// The substitute server over real TLS: login, version, alive timeout, unknown requests,
// client certificates from another CA, the masked request log and scripted payload replies.
#include "catalogue_fixture.h"
#include "ks_payload.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QJsonArray>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using namespace ksmtest;
namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;

namespace {

const std::string SEP = ":PWD_SEPARATE:";

struct Exchange
{
    bool connected = false; // handshake and write went through
    std::string reply;      // the first read, as the manager reads it
    std::string rest;       // everything after it until the server closed
};

// One request the way the manager sends it: keys from `root`, one write, one read of at most
// 1024 bytes for the reply, then whatever follows.
Exchange exchange(const std::string& request, const QString& root = simServerParams().root)
{
    Exchange ex;
    asio::io_context io;
    ssl::context tls(ssl::context::sslv23);
    const std::string keys = root.toStdString() + "/keys/";
    tls.load_verify_file(keys + "rootCA/serverRootCACert.crt");
    tls.use_certificate_chain_file(keys + "ksm/ksmCert.crt");
    tls.use_private_key_file(keys + "ksm/ksmKey.key", ssl::context::pem);
    tls.set_verify_mode(ssl::verify_peer | ssl::verify_fail_if_no_peer_cert);
    ssl::stream<asio::ip::tcp::socket> stream(io, tls);
    boost::system::error_code ec;
    stream.lowest_layer().connect(
        {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(simServerParams().port)}, ec);
    if (ec)
        return ex;
    stream.handshake(ssl::stream_base::client, ec);
    if (!ec)
        asio::write(stream, asio::buffer(request), ec);
    if (ec)
        return ex;
    ex.connected = true;
    char buf[1024];
    const std::size_t n = stream.read_some(asio::buffer(buf), ec);
    if (ec)
        return ex;
    ex.reply.assign(buf, n);
    for (;;) {
        const std::size_t m = stream.read_some(asio::buffer(buf), ec);
        if (ec)
            break;
        ex.rest.append(buf, m);
    }
    return ex;
}

class SimServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(simServerParams().port > 0, "sim_server", "sim_server fixture not running");
    }

    // A catalogue role of our own, so parallel tests do not meet (roles are cluster-wide).
    static std::string makeRole(const QString& password)
    {
        const QString user = QStringLiteral("simtest%1").arg(QCoreApplication::applicationPid());
        QSqlDatabase db = openDatabase(QStringLiteral("postgres"), QStringLiteral("sim_admin"));
        QSqlQuery q(db);
        q.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(user));
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(user, password)))
            << q.lastError().text().toStdString();
        return user.toStdString();
    }

    static std::string unique(const char* what)
    {
        return std::string(what) + std::to_string(QCoreApplication::applicationPid());
    }
};

} // namespace

TEST_F(SimServerTest, AnswersTheSessionRequests)
{
    const std::string password = unique("Pw-");
    const std::string user = makeRole(QString::fromStdString(password));
    const CatalogueParams cat = catalogueParams();
    const std::string handedOut =
        "127.0.0.1:" + std::to_string(cat.port) + ":ksm_shared:" + cat.superuser.toStdString();

    struct Case
    {
        std::string request;
        std::string reply;
    } cases[] = {
        {"WHO ARE YOU?", "I am Kestrova server: 2.7.0"},
        {"KSM AUTH:" + user + SEP + password, "KSM AUTH OK" + handedOut},
        {"KSM AUTH:" + user + SEP + "not-" + password, "KSM AUTH WRONG"},
        {"KSM AUTH:nosuchuser" + SEP + password, "KSM AUTH WRONG"},
        {"KSM AUTH:" + user + SEP, "KSM AUTH WRONG"},
        {"GET CLIENT ALIVE TIMEOUT" + user + SEP + password + SEP, "CLIENT ALIVE TIMEOUT" + SEP + "60"},
        {"KSM SESSION CLOSED:" + user + SEP + password + SEP + user, "ok"},
        {"KSM AUTH LDAP:corp" + SEP + user + SEP + password, "KSM AUTH LDAP WRONG:"},
        {"NO SUCH REQUEST" + user + SEP + password + SEP, "INTERNAL SERVER ERROR"},
    };
    for (const Case& c : cases) {
        const Exchange ex = exchange(c.request);
        EXPECT_TRUE(ex.connected) << c.request;
        EXPECT_EQ(ex.reply.substr(0, c.reply.size()), c.reply) << c.request;
        EXPECT_TRUE(ex.rest.empty()) << c.request;
    }

    // The real server records login attempts for the previous-login dialog.
    QSqlDatabase db = openDatabase(QStringLiteral("ksm_shared"), QStringLiteral("sim_shared"));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT success FROM ksm_auth_log WHERE username = '%1' AND action = 1 "
                                      "ORDER BY id")
                           .arg(QString::fromStdString(user))));
    QList<bool> attempts;
    while (q.next())
        attempts << q.value(0).toBool();
    EXPECT_EQ(attempts, (QList<bool>{true, false, false}));
}

TEST_F(SimServerTest, RequestLogMasksPasswords)
{
    const std::string password = unique("Secret-");
    const std::string user = unique("maskuser");
    exchange("KSM AUTH:" + user + SEP + password);
    exchange("KSM AUTH LDAP:corp" + SEP + user + SEP + password);
    exchange("LS " + user + SEP + password + SEP + "/home" + SEP + password + SEP + "plain");
    exchange("ERASE CARTRIGE:LONG" + SEP + user + SEP + password + SEP + "7");
    exchange("KSM AUTH LDAP TEST:" + user + SEP + password + SEP + "dc1" + SEP + "389" + SEP + "binder" +
             SEP + "bind-secret");
    exchange("GET NEW S3 CLOUD BACKETS:" + user + SEP + password + SEP + "key-id" + SEP + "key-secret" + SEP +
             "region" + SEP + "a" + SEP + "b" + SEP + "c" + SEP + "d" + SEP + "proxy-secret");

    const QStringList lines = requestLogLines();
    const QString u = QString::fromStdString(user);
    const QString s = QString::fromStdString(SEP);
    for (const QString& expected :
         {"KSM AUTH:" + u + s + "******", "KSM AUTH LDAP:corp" + s + u + s + "******",
          "LS " + u + s + "******" + s + "/home" + s + "******" + s + "plain",
          "ERASE CARTRIGE:LONG" + s + u + s + "******" + s + "7",
          "KSM AUTH LDAP TEST:" + u + s + "******" + s + "dc1" + s + "389" + s + "binder" + s + "******",
          "GET NEW S3 CLOUD BACKETS:" + u + s + "******" + s + "******" + s + "******" + s + "region" + s +
              "a" + s + "b" + s + "c" + s + "d" + s + "******"})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString();
    for (const QString& line : lines)
        for (const char* secret : {password.c_str(), "bind-secret", "key-secret", "proxy-secret"})
            EXPECT_FALSE(line.contains(QString::fromUtf8(secret))) << line.toStdString();
}

TEST_F(SimServerTest, RefusesClientCertificateOfAnotherCa)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    ASSERT_EQ(QProcess::execute(sourceDir() + QStringLiteral("/sim/pki/make-pki"), {other.path()}), 0);
    const Exchange ex = exchange("WHO ARE YOU?", other.path());
    EXPECT_TRUE(ex.reply.empty());
}

TEST_F(SimServerTest, AnswersOpensslClient)
{
    const QString keys = simServerParams().root + QStringLiteral("/keys/");
    QProcess p;
    p.start(QStringLiteral("openssl"), {"s_client", "-quiet", "-verify_return_error", "-connect",
                                        QStringLiteral("127.0.0.1:%1").arg(simServerParams().port), "-CAfile",
                                        keys + "rootCA/serverRootCACert.crt", "-cert",
                                        keys + "ksm/ksmCert.crt", "-key", keys + "ksm/ksmKey.key"});
    ASSERT_TRUE(p.waitForStarted());
    p.write("WHO ARE YOU?");
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.readAllStandardOutput().toStdString(), "I am Kestrova server: 2.7.0");
}

// Scripted replies: the keyword in the first read, then the framed payload that the manager decodes.
TEST_F(SimServerTest, ScriptedRepliesCarryFramedPayloads)
{
    const QString tag = QString::fromStdString(unique("SCRIPTED "));
    addScriptedReply(tag + " LIST", "LOOK MODULE HEADER LABELS",
                     {{"type", "text_list"}, {"value", QJsonArray{"Name", "Size"}}});
    addScriptedReply(
        tag + " TREE", "SEND FILE LISTING",
        {{"type", "tree"},
         {"value", QJsonObject{{"Files", QJsonArray{QJsonObject{{"filename", "a.txt"}, {"size", "12"}}}}}}});
    addScriptedReply(
        tag + " SCSI", "SEND REQUESTED LSSCSI",
        {{"type", "lsscsi_list"},
         {"value", QJsonArray{QJsonObject{{"scsi_path", "[0:0:0:0]"}, {"device_type", "tape"}}}}});
    addScriptedReply(tag + " PLAIN", "TASK WAS ADDED TO QUEUE:42");
    addScriptedReply(tag + " PLAIN", "TASK WAS ADDED TO QUEUE:43"); // the later entry wins

    Exchange ex = exchange(tag.toStdString() + " LIST");
    EXPECT_EQ(ex.reply, "LOOK MODULE HEADER LABELS");
    ASSERT_GE(ex.rest.size(), ks_payload::header_size);
    std::size_t length = 0;
    ASSERT_TRUE(ks_payload::parse_header(ex.rest.data(), length));
    ASSERT_EQ(length, ex.rest.size() - ks_payload::header_size);
    ks_payload::text_list labels;
    ks_payload::decode(ex.rest.substr(ks_payload::header_size), labels);
    EXPECT_EQ(labels, (ks_payload::text_list{"Name", "Size"}));

    ex = exchange(tag.toStdString() + " TREE");
    EXPECT_EQ(ex.reply, "SEND FILE LISTING");
    ks_payload::tree tree;
    ks_payload::decode(ex.rest.substr(ks_payload::header_size), tree);
    ASSERT_EQ(tree.get_child("Files").size(), 1u);
    EXPECT_EQ(tree.get_child("Files").front().second.get<std::string>("filename"), "a.txt");

    ex = exchange(tag.toStdString() + " SCSI");
    ks_payload::lsscsi_list devices;
    ks_payload::decode(ex.rest.substr(ks_payload::header_size), devices);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].scsi_path, "[0:0:0:0]");
    EXPECT_EQ(devices[0].device_type, "tape");

    ex = exchange(tag.toStdString() + " PLAIN");
    EXPECT_EQ(ex.reply, "TASK WAS ADDED TO QUEUE:43");
    EXPECT_TRUE(ex.rest.empty());
}

// Other tests append to the shared script while the server reads it: an entry caught half
// written is waited for, never answered as a broken script.
TEST_F(SimServerTest, ScriptEntryBeingWrittenIsReadWhole)
{
    const std::string tag = unique("HALFWRITTEN ");
    const std::string line = "{\"prefix\":\"" + tag + "\",\"keyword\":\"WHOLE ENTRY READ\"}\n";
    const int fd = ::open(QFile::encodeName(simServerParams().replyScript).constData(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const std::size_t half = line.size() / 2;
    ASSERT_EQ(::write(fd, line.data(), half), static_cast<ssize_t>(half));

    Exchange ex;
    std::thread client([&] { ex = exchange(tag); });
    // The server logs a request before it looks at the script: wait for that line to be written.
    QFileSystemWatcher watcher({simServerParams().requestLog});
    QSignalSpy written(&watcher, &QFileSystemWatcher::fileChanged);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!requestLogLines().contains(QString::fromStdString(tag)) && std::chrono::steady_clock::now() < deadline)
        written.wait(1000);
    EXPECT_EQ(::write(fd, line.data() + half, line.size() - half), static_cast<ssize_t>(line.size() - half));
    ::flock(fd, LOCK_UN);
    ::close(fd);
    client.join();
    EXPECT_EQ(ex.reply, "WHOLE ENTRY READ");
}
