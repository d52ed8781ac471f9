// Requests to the substitute server: its version reply and every payload type it frames.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>

#include "ks_server_exchange.h"
#include "ks_server_reply.h"
#include "private_sim_server.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

using KSGUI::ServerReply;

namespace {

const char* const host = "127.0.0.1";

class SimServerTransport : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GT(server.start(), 0) << "the private server did not come up";
        ASSERT_TRUE(server.use());
    }

    ksmtest::PrivateSimServer server;
};

TEST_F(SimServerTransport, VersionReply)
{
    int status = 0;
    auto client = KSGUI::requestWithTimeout("WHO ARE YOU?", host, status);
    ASSERT_TRUE(client) << "status " << status;
    EXPECT_TRUE(client->is_ok());
    EXPECT_EQ(client->reply().rfind("I am Kestrova server: ", 0), 0u) << client->reply();
    EXPECT_EQ(client->server_version(), client->reply().substr(22));
    EXPECT_NE(client->server_version(), "Unknown");
}

QJsonObject payload(const char* type, const QJsonValue& value)
{
    return QJsonObject{{"type", type}, {"value", value}};
}

TEST_F(SimServerTransport, EveryPayloadTypeFromTheServer)
{
    const QJsonObject changer{{"scsi_path", "[0]"},
                              {"device_type", "mediumx"},
                              {"vendor_id", "V"},
                              {"product_id", "P"},
                              {"revision", "R"},
                              {"device_path", "/dev/ch0"},
                              {"sg_device_path", "/dev/sg0"},
                              {"serial_number", "S0"}};
    QJsonObject tape = changer;
    tape["device_type"] = "tape";
    tape["serial_number"] = "T1";
    const QStringList changerFields{"[0]", "mediumx", "V", "P", "R", "/dev/ch0", "/dev/sg0"};
    const QStringList tapeFields{"[0]", "tape", "V", "P", "R", "/dev/ch0", "/dev/sg0"};

    struct Case
    {
        const char* keyword;
        QJsonObject payload;
        QVariant value;
    };
    const Case cases[] = {
        {"SEND CLIENT TASK LOG", payload("text", "a\x1b[32mb"), QVariantList{"ab"}},
        {"LOOK MODULE HEADER LABELS", payload("text_list", QJsonArray{"Name", "Size"}),
         QStringList{"Name", "Size"}},
        {"SEND CLOUND INFO", payload("text_pair_list", QJsonArray{QJsonValue(QJsonArray{"k", "v"})}),
         QVariantList{"k", "v"}},
        {"LOOK CATALOG", payload("path_list", QJsonArray{"/", "/etc", "/var"}), QStringList{"/etc", "/var"}},
        {"SEND LIST OF EMAIL USERS",
         payload("tree", QJsonArray{QJsonObject{{"email", "a@x"}}, QJsonObject{{"name", "b"}}}),
         QStringList{"a@x"}},
        {"SEND REQUESTED LSSCSI", payload("lsscsi_list", QJsonArray{tape, changer}),
         QVariantList{QVariantList{1u, QStringList(changerFields) << "robot_serial_number0"},
                      QVariantList{1u, QStringList{"robot_serial_number0"} + tapeFields
                                           << "tape_serial_number0"
                                           << ""}}},
        {"SEND REQUESTED EXT LSSCSI",
         payload("ext_lsscsi_list",
                 QJsonArray{QJsonObject{{"device", changer}, {"related_devices", QJsonObject{{"1", tape}}}}}),
         QVariantList{QVariantList{1u, QStringList(changerFields) << "S0"},
                      QVariantList{1u, QStringList{"S0"} + tapeFields << "T1"
                                                                      << "1"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const QString request = QStringLiteral("H5 TRANSPORT PAYLOAD %1").arg(n++);
        server.addScriptedReply(request, c.keyword, c.payload);
        const auto result = KSGUI::requestOfString(request.toStdString(), host);
        EXPECT_EQ(result.first, ServerReply::Ok);
        EXPECT_EQ(result.second, c.value);
    }
}

TEST_F(SimServerTransport, BrokenFrameFromTheServer)
{
    server.addScriptedReply("H5 TRANSPORT BROKEN", "SEND HEALTH CHECK RESULTS",
                            payload("raw", "0000000zjunk"));
    const auto result = KSGUI::requestOfString("H5 TRANSPORT BROKEN", host);
    EXPECT_EQ(result.first, ServerReply::Error);
    EXPECT_EQ(result.second.toString(),
              "The server's reply could not be read: it is not in the form KSM expects.");
    EXPECT_EQ(result.details, "_read_failed_: payload header \"0000000z\" is not a length");
    EXPECT_TRUE(server.requestLogLines().contains("H5 TRANSPORT BROKEN"));
}

// The substitute server on keys the manager cannot work with, made with sim/pki and openssl: the
// message stays the one of a server that does not work, and the details say what to mend.
class WrongKeys : public testing::Test
{
protected:
    static bool sh(const QString& script)
    {
        QProcess p;
        p.start(QStringLiteral("bash"), {QStringLiteral("-ec"), script});
        p.waitForFinished(60000);
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            ADD_FAILURE() << script.toStdString() << ": " << p.readAllStandardError().toStdString();
            return false;
        }
        return true;
    }

    // A copy of the fixture's keys under a root of its own.
    static QString copyOfTheFixtureKeys(const QString& name)
    {
        const QString root = ksmtest::tempDir() + QStringLiteral("/wrong-keys/") + name;
        sh(QStringLiteral("mkdir -p '%1' && cp -r '%2/keys' '%1/'")
               .arg(root, ksmtest::simServerParams().root));
        return root;
    }

    // A key and a certificate signed by the fixture's CA, valid for `days` (-1: expired a day
    // ago), with the extension lines `extensions`.
    static void issue(const QString& key, const QString& certificate, const QString& extensions, int days)
    {
        const QString ca = ksmtest::simServerParams().root + QStringLiteral("/keys/rootCA/serverRootCA");
        sh(QStringLiteral(
               "umask 077; openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out '%1'; "
               "openssl req -new -key '%1' -subj /CN=localhost -out '%1.csr'; "
               "printf '%4subjectAltName=IP:127.0.0.1\\n' > '%1.ext'; "
               "openssl x509 -req -in '%1.csr' -CA '%3Cert.crt' -CAkey '%3Key.key' -set_serial 7 "
               "-days %5 -extfile '%1.ext' -out '%2'; chmod 644 '%2'")
               .arg(key, certificate, ca, extensions)
               .arg(days));
    }
    static void issueExpired(const QString& key, const QString& certificate, const QString& usage)
    {
        issue(key, certificate, QStringLiteral("extendedKeyUsage=%1\\n").arg(usage), -1);
    }

    void SetUp() override
    {
        ASSERT_FALSE(ksmtest::simServerParams().root.isEmpty()) << "the sim_server fixture is not running";
    }

    // The server command's result and the login's reason, for a server on `keysRoot`.
    void expectRefusedWith(const QString& keysRoot, const QString& reason)
    {
        ksmtest::PrivateSimServer server;
        server.setKeysRoot(keysRoot);
        ASSERT_GT(server.start(), 0) << "the private server did not come up";
        ASSERT_TRUE(server.use());
        expectRefusedHere(reason);
    }

    // A refused handshake says so in the headline, with its reason; only a missing server is told
    // as a server process that does not work.
    static void expectRefusedHere(const QString& reason, bool handshakeRefused = true)
    {
        const KSGUI::ServerResult result = KSGUI::requestOfString("WHO ARE YOU?", host);
        EXPECT_EQ(result.first, ServerReply::Error);
        if (handshakeRefused)
            EXPECT_TRUE(result.second.toString().startsWith(
                QStringLiteral("The TLS handshake with the Kestrova server at 127.0.0.1 was refused: ") +
                reason))
                << result.second.toString().toStdString();
        else
            EXPECT_EQ(
                result.second.toString(),
                QStringLiteral("It looks like Kestrova server process doesn't work now at host: 127.0.0.1"));
        EXPECT_TRUE(result.details.startsWith(reason)) << result.details.toStdString();
        int status = 0;
        connection_failure why;
        EXPECT_FALSE(KSGUI::requestWithTimeout("WHO ARE YOU?", host, status, &why));
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(KSGUI::connectionFailureText(why, host).startsWith(reason))
            << KSGUI::connectionFailureText(why, host).toStdString();
    }
};

TEST_F(WrongKeys, EachRefusalNamesItsReason)
{
    const QString dir = ksmtest::tempDir() + QStringLiteral("/wrong-keys");
    const QString keys = QStringLiteral("/keys/");
    {
        SCOPED_TRACE("the server's certificate from another authority");
        const QString other = dir + QStringLiteral("/other");
        ASSERT_TRUE(sh(QStringLiteral("'%1/sim/pki/make-pki' '%2'").arg(ksmtest::sourceDir(), other)));
        expectRefusedWith(other, QStringLiteral("The server's certificate is not signed by the certificate "
                                                "authority KSM trusts (") +
                                     QString::fromStdString(KSGUI::serverRootCaFile()) +
                                     QStringLiteral(")."));

        SCOPED_TRACE("a server that trusts another authority for KSM's certificate");
        const QString distrust = copyOfTheFixtureKeys(QStringLiteral("distrust"));
        ASSERT_TRUE(sh(QStringLiteral("cp '%1/keys/rootCA/serverRootCACert.crt' '%2/keys/rootCA/'")
                           .arg(other, distrust)));
        expectRefusedWith(distrust, QStringLiteral("The server does not trust the certificate authority that "
                                                   "signed KSM's certificate (") +
                                        QString::fromStdString(KSGUI::clientCertificateFile()) +
                                        QStringLiteral(")."));
    }
    {
        SCOPED_TRACE("the server's certificate expired");
        const QString expired = copyOfTheFixtureKeys(QStringLiteral("expired-server"));
        issueExpired(expired + keys + QStringLiteral("server/serverKey.key"),
                     expired + keys + QStringLiteral("server/serverCert.crt"), QStringLiteral("serverAuth"));
        expectRefusedWith(expired, QStringLiteral("The server's certificate has expired."));
    }
    {
        SCOPED_TRACE("the server's certificate may not sign");
        const QString noSignature = copyOfTheFixtureKeys(QStringLiteral("no-signature"));
        issue(noSignature + keys + QStringLiteral("server/serverKey.key"),
              noSignature + keys + QStringLiteral("server/serverCert.crt"),
              QStringLiteral("keyUsage=critical,keyAgreement\\nextendedKeyUsage=serverAuth\\n"), 30);
        expectRefusedWith(noSignature,
                          QStringLiteral("The server's certificate does not allow digital signatures"));
    }
    {
        SCOPED_TRACE("KSM's certificate expired");
        ksmtest::PrivateSimServer server;
        ASSERT_GT(server.start(), 0) << "the private server did not come up";
        ASSERT_TRUE(server.use());
        issueExpired(QString::fromStdString(KSGUI::clientKeyFile()),
                     QString::fromStdString(KSGUI::clientCertificateFile()), QStringLiteral("clientAuth"));
        expectRefusedHere(QStringLiteral("The server refused KSM's certificate as expired (") +
                          QString::fromStdString(KSGUI::clientCertificateFile()) + QStringLiteral(")."));
        ASSERT_TRUE(server.use()); // the fixture's keys again
        EXPECT_EQ(KSGUI::requestOfString("WHO ARE YOU?", host).first, ServerReply::Ok);

        SCOPED_TRACE("no server at all");
        server.stop();
        expectRefusedHere(QStringLiteral("Nothing accepts connections for the Kestrova server at 127.0.0.1."),
                          false);
    }
}

} // namespace
