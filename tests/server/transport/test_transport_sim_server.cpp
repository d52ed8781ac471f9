// Requests to the substitute server: its version reply and every payload type it frames.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

#include "ks_server_exchange.h"
#include "ks_server_reply.h"
#include "private_sim_server.h"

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

} // namespace
