// The values built from reply texts and payloads.
#include <stdexcept>

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantMap>

#include <boost/property_tree/exceptions.hpp>

#include "ks_server_reply.h"

using KSGUI::ServerReply;

namespace {

KSGUI::ServerResult interpret(const std::string& reply, const ks_payload::payload_members& p)
{
    return KSGUI::interpretReply(true, reply, "REQUEST", "host", p);
}

ks_lsscsi device(const std::string& id, const std::string& type)
{
    return ks_lsscsi{"[" + id + "]", type,           "V" + id, "P" + id, "R" + id,
                     "/dev/" + id,   "/dev/sg" + id, "S" + id, 0};
}

QStringList fields7(const std::string& id, const std::string& type)
{
    const QString q = QString::fromStdString(id);
    return {"[" + q + "]", QString::fromStdString(type), "V" + q, "P" + q, "R" + q, "/dev/" + q,
            "/dev/sg" + q};
}

TEST(DataValues, TaskLogLosesColourSequencesOnly)
{
    ks_payload::payload_members p;
    p.task_log = "start \x1B[1;31mred\x1B[0m end \x1B[m [7m ü";
    const auto r = interpret("SEND SERVER TASK LOG", p);
    EXPECT_EQ(r.first, ServerReply::Ok);
    EXPECT_EQ(r.second, QVariant(QVariantList{QString::fromUtf8("start red end \x1B[m [7m ü")}));
}

TEST(DataValues, StringListsKeepPayloadOrder)
{
    ks_payload::payload_members p;
    p.crypto_algorithms = {"GOST", "AES-256"};
    p.header_labels = {"Name", "Größe"};
    p.resource_list = {"db1"};
    p.restore_parameters = {"a", ""};
    p.backup_resources = {"r1", "r2"};
    p.bucket_list = {"b1", "b2"};
    p.cloud_info = {{"k1", "v1"}, {"k2", "v2"}};
    p.backup_parameters = {"x=1", ";", "y=2"};
    EXPECT_EQ(interpret("LOOK CLIENTS SUPPORTED CRYPTO ALGORITHMS", p).second,
              QVariant(QStringList{"GOST", "AES-256"}));
    EXPECT_EQ(interpret("LOOK MODULE HEADER LABELS", p).second,
              QVariant(QStringList{"Name", QString::fromUtf8("Größe")}));
    EXPECT_EQ(interpret("LOOK MODULE RESOURCE LIST", p).second, QVariant(QStringList{"db1"}));
    EXPECT_EQ(interpret("LOOK MODULE RESTORE PARAMETERS LIST", p).second, QVariant(QStringList{"a", ""}));
    EXPECT_EQ(interpret("SEND BACKUP RESOURCES", p).second, QVariant(QStringList{"r1", "r2"}));
    EXPECT_EQ(interpret("CLOUD BACKET LIST", p).second, QVariant(QVariantList{"b1", "b2"}));
    EXPECT_EQ(interpret("SEND CLOUND INFO", p).second, QVariant(QVariantList{"k1", "v1", "k2", "v2"}));
    EXPECT_EQ(interpret("LOOK MODULE BACKUP PARAMETERS LIST", p).second, QVariant(QByteArray("x=1;y=2")));
}

TEST(DataValues, CatalogDropsTheFirstPath)
{
    ks_payload::payload_members p;
    EXPECT_EQ(interpret("LOOK CATALOG", p).second, QVariant(QStringList()));
    p.catalog = {{"/", 0}};
    EXPECT_EQ(interpret("LOOK CATALOG", p).second, QVariant(QStringList()));
    p.catalog = {{"/", 0}, {"/etc", 0}, {"/home/ü", 0}};
    EXPECT_EQ(interpret("LOOK CATALOG", p).second,
              QVariant(QStringList{"/etc", QString::fromUtf8("/home/ü")}));
}

TEST(DataValues, MtxStatus)
{
    ks_payload::payload_members p;
    p.mtx_status = {
        "\t Storage Changer /dev/sg3:2 Drives,\t24 Slots ( 1 Import/Export )  ",
        "Data Transfer Element 0:Empty Storage Element",
        "      Storage Element 1:Full :VolumeTag=A0001",
        "      Storage Element 2 IMPORT/EXPORT:Empty",
        "      Storage Element 3:Empty",
        "      Storage Element 4 IMPORT/EXPORT:Full",
    };
    QStringList all;
    for (const auto& l : p.mtx_status)
        all << QString::fromStdString(l);
    const auto r = interpret("SEND REQUESTED MTX STATUS", p);
    EXPECT_EQ(r.first, ServerReply::Ok);
    EXPECT_EQ(r.second, QVariant(QVariantList{24, QStringList{"2", "4"}, all}));

    // Adjacent blanks make empty fields, so the count moves.
    p.mtx_status = {"Storage Changer  /dev/sg3:2 7 Drives"};
    EXPECT_EQ(interpret("SEND REQUESTED MTX STATUS", p).second.toList().at(0), QVariant(7));

    // A count that is no int is an error in words, with the field and the line in the details.
    for (const char* count : {"many", "nan", "2147483648", "-2147483649", ""}) {
        SCOPED_TRACE(count);
        p.mtx_status = {std::string("Storage Changer /dev/sg3:2 Drives, ") + count + " Slots"};
        const auto bad = interpret("SEND REQUESTED MTX STATUS", p);
        EXPECT_EQ(bad.first, ServerReply::Error);
        EXPECT_EQ(bad.second.toString(), "The server sent an invalid slot count for the tape library.");
        EXPECT_TRUE(
            bad.details.startsWith(QStringLiteral("slot count \"%1\" in the changer status line \"%2\": ")
                                       .arg(count, QString::fromStdString(p.mtx_status.front()))))
            << bad.details.toStdString();
    }
    p.mtx_status = {"too short"};
    EXPECT_EQ(interpret("SEND REQUESTED MTX STATUS", p).first, ServerReply::Error);
}

TEST(DataValues, LsscsiWithTapeBeforeAnyChanger)
{
    ks_payload::payload_members p;
    p.lsscsi_devices = {device("1", "tape"), device("2", "mediumx"), device("3", "disk"),
                        device("4", "tape"), device("5", "mediumx"), device("6", "tape")};
    QStringList robots = fields7("2", "mediumx");
    robots << "robot_serial_number0" << fields7("5", "mediumx") << "robot_serial_number1";
    QStringList tapes;
    tapes << "robot_serial_number0" << fields7("1", "tape") << "tape_serial_number0"
          << "";
    tapes << "robot_serial_number0" << fields7("4", "tape") << "tape_serial_number1"
          << "";
    tapes << "robot_serial_number1" << fields7("6", "tape") << "tape_serial_number2"
          << "";
    const auto r = interpret("SEND REQUESTED LSSCSI", p);
    EXPECT_EQ(r.first, ServerReply::Ok);
    EXPECT_EQ(r.second, QVariant(QVariantList{QVariantList{2u, robots}, QVariantList{3u, tapes}}));
}

TEST(DataValues, ExtLsscsiWalksDrivesInKeyOrder)
{
    ks_payload::payload_members p;
    ks_ext_lsscsi a{device("A", "mediumx"), {{"2", device("b", "tape")}, {"1", device("a", "tape")}}, 0};
    ks_ext_lsscsi b{device("B", "mediumx"), {}, 0};
    p.ext_lsscsi_devices = {a, b};
    QStringList changers = fields7("A", "mediumx");
    changers << "SA" << fields7("B", "mediumx") << "SB";
    QStringList drives;
    drives << "SA" << fields7("a", "tape") << "Sa"
           << "1";
    drives << "SA" << fields7("b", "tape") << "Sb"
           << "2";
    EXPECT_EQ(interpret("SEND REQUESTED EXT LSSCSI", p).second,
              QVariant(QVariantList{QVariantList{2u, changers}, QVariantList{2u, drives}}));
}

TEST(DataValues, FileListing)
{
    ks_payload::payload_members p;
    auto add = [&p](const std::string& name) {
        boost::property_tree::ptree f;
        for (const char* k : {"permissions", "time", "date", "size", "owner", "filename"})
            f.put(k, std::string(k) + ":" + name);
        p.file_listing.add_child("Files.file", f);
    };
    add("x");
    add("ü");
    QStringList texts;
    for (const char* n : {"x", "ü"})
        for (const char* k : {"filename", "owner", "size", "date", "time", "permissions"})
            texts << QString::fromUtf8(k) + ":" + QString::fromUtf8(n);
    EXPECT_EQ(interpret("header SEND FILE LISTING", p).second, QVariant(QVariantList{2u, texts}));

    p.file_listing.get_child("Files").begin()->second.erase("owner");
    EXPECT_THROW(interpret("SEND FILE LISTING", p), boost::property_tree::ptree_bad_path);
    p.file_listing.clear();
    p.file_listing.put("Other", "1");
    EXPECT_THROW(interpret("SEND FILE LISTING", p), boost::property_tree::ptree_bad_path);
}

TEST(DataValues, GranularFiles)
{
    ks_payload::payload_members p;
    boost::property_tree::ptree f;
    for (const char* k : {"device", "file_path", "id", "repository_id", "size", "type", "owner",
                          "repository_created_at", "updated_at", "permissions"})
        f.put(k, k);
    f.put("file_path", "/etc/hosts");
    p.granular_files.push_back({"", f});
    p.granular_files.push_back({"", f});
    QVariantList one{"/device/etc/hosts",     "id",         "repository_id", "size", "type", "owner",
                     "repository_created_at", "updated_at", "permissions"};
    EXPECT_EQ(interpret("SEND FILES FOR GRANULAR RESTORE", p).second, QVariant(QVariantList{2, one + one}));
    p.granular_files.back().second.erase("updated_at");
    EXPECT_THROW(interpret("SEND FILES FOR GRANULAR RESTORE", p), boost::property_tree::ptree_bad_path);
}

TEST(DataValues, TasksInProgressByRepositoryChain)
{
    const ks_payload::payload_members p;
    const std::string k = "BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:";
    EXPECT_EQ(interpret(k, p).second, QVariant(QVariantList()));
    const auto r = interpret(k + "1:PWD_SEPARATE:2:SEPARATE:r1:SEPARATE:3:SEPARATE:r2:PWD_SEPARATE:", p);
    EXPECT_EQ(r.second, QVariant(QVariantList{QVariantList{QStringList{"r1"}, QStringList{"1", "2"}},
                                              QVariantList{QStringList{"r2", ""}, QStringList{"3"}}}));
    // Overlapping separators are counted twice but split once: the pairs stop at the parts.
    EXPECT_EQ(interpret(k + "a:SEPARATE:SEPARATE:b:SEPARATE:c", p).second,
              QVariant(QVariantList{QVariant(QVariantList{QStringList{"SEPARATE:b"}, QStringList{"a"}})}));
    // One separator still makes one pair.
    EXPECT_EQ(interpret(k + "7:SEPARATE:r", p).second,
              QVariant(QVariantList{QVariant(QVariantList{QStringList{"r"}, QStringList{"7"}})}));
}

TEST(DataValues, TextsFromTheReply)
{
    const ks_payload::payload_members p;
    EXPECT_EQ(interpret("SEND TASKS PROGRESS:1:SEPARATE:-1:SEPARATE:50", p).second, QVariant("1:0:50"));
    EXPECT_EQ(interpret("CLIENT ALIVE TIMEOUT:PWD_SEPARATE:30:PWD_SEPARATE:", p).second, QVariant(""));
    EXPECT_EQ(interpret("CLIENT ALIVE TIMEOUT", p).second, QVariant("CLIENT ALIVE TIMEOUT"));
    EXPECT_EQ(interpret("KSM GROUPS LDAP:", p).second, QVariant(""));
    EXPECT_EQ(interpret("KS SUITABLE CLIENT FOR CUSTOM RESTORE:abc", p).second, QVariant(0));
    EXPECT_EQ(interpret("KS SUITABLE CLIENT FOR CUSTOM RESTORE:-4", p).second, QVariant(-4));
}

TEST(DataValues, EntitiesDescAsJson)
{
    ks_payload::payload_members p;
    EXPECT_EQ(interpret("SEND ENTITIES DESC", p).second, QVariant(QString()));
    p.entities_desc.put("db.name", "ü");
    const QString json = interpret("SEND ENTITIES DESC", p).second.toString();
    EXPECT_TRUE(json.startsWith("{\n")) << json.toStdString();
    EXPECT_TRUE(json.contains(QString::fromUtf8("\"name\": \"ü\""))) << json.toStdString();
}

TEST(DataValues, HealthCheckAndMailData)
{
    ks_payload::payload_members p;
    p.health_check = "all good";
    EXPECT_EQ(interpret("SEND HEALTH CHECK RESULTS", p).second, QVariant("all good"));

    boost::property_tree::ptree u1, u2;
    u1.put("email", "a@x");
    u2.put("name", "no mail");
    p.email_users.push_back({"1", u1});
    p.email_users.push_back({"2", u2});
    EXPECT_EQ(interpret("SEND LIST OF EMAIL USERS", p).second, QVariant(QStringList{"a@x"}));

    boost::property_tree::ptree f1, f2;
    f1.put("name", "Inbox");
    f1.put("full_name", "user/Inbox");
    f2.put("other", "x");
    p.mailbox_folders.push_back({"", f1});
    p.mailbox_folders.push_back({"", f2});
    EXPECT_EQ(
        interpret("SEND LIST OF MAILBOX FOLDERS", p).second,
        QVariant(QVariantMap{{"names", QStringList{"Inbox"}}, {"fullNames", QStringList{"user/Inbox"}}}));
    f1.erase("full_name");
    p.mailbox_folders.push_back({"", f1});
    EXPECT_THROW(interpret("SEND LIST OF MAILBOX FOLDERS", p), boost::property_tree::ptree_bad_path);

    boost::property_tree::ptree m;
    m.put("path", "/mail/1");
    p.mailbox_messages.push_back({"Hello", m});
    p.mailbox_messages.push_back({"No path", f2});
    EXPECT_EQ(interpret("SEND LIST OF MAILBOX MESSAGES", p).second,
              QVariant(QVariantMap{{"names", QStringList{"Hello"}}, {"paths", QStringList{"/mail/1"}}}));
}

} // namespace
