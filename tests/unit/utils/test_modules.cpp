// Module tables, storage and tape-library constants of the page utilities.
#include "log_capture.h"
#include "qt_print.h"
#include "utils.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

Utils* u()
{
    return Utils::getInstance();
}

using ksmtest::LogCapture;

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr qint64 GiB = 1024 * MiB;

} // namespace

TEST(UtilsModules, JsonFormatParameters)
{
    const std::pair<const char*, QStringList> table[] = {
        {"Aerodisk vAIR", {"Name", "ID"}},
        {"Brest template", {"Name", "ID"}},
        {"Brest VM", {"Name", "ID"}},
        {"DynamiX", {"Name", "ID"}},
        {"File system", {"path"}},
        {"File system WIN", {"path"}},
        {"Hyper-V", {"VMName", "VMId", "ComputerName"}},
        {"Kernel-based Virtual Machine (KVM)", {"Name", "ID"}},
        {"OPENSTACK", {"VmName", "VmID", "ProjectName", "ProjectID"}},
        {"OPENSTACK Volume", {"Name", "ID"}},
        {"oVirt", {"Name", "ID"}},
        {"Proxmox BS", {"Name", "ID", "Host"}},
        {"Proxmox VM", {"Name", "ID"}},
        {"R-Virtualization VM", {"Name", "ID"}},
        {"TIONIX", {"Name", "ID", "IP-Address"}},
        {"Veil Mashtab", {"Name", "ID"}},
        {"VMware VM", {"Name", "ID"}},
        // Not listed, or listed under another spelling.
        {"Rescue image", {}},
        {"vmware vm", {}},
        {"File system ", {}},
        {"", {}},
    };
    for (const auto& [module, fields] : table)
        EXPECT_EQ(u()->getParamsForJSONFormat(QString::fromUtf8(module)), fields) << module;
}

TEST(UtilsModules, SpecialConditions)
{
    struct Case
    {
        const char* module;
        uchar listed;
    };
    const Case cases[] = {
        {"Aerodisk vAIR", Utils::DestinationPathInRestore},
        {"Rescue image", Utils::DestinationPathInRestore},
        {"VMware VM", Utils::RestoreParametersSorting},
        {"File system", Utils::TargetResourceRestore},
        {"File system WIN", Utils::TargetResourceRestore},
        {"Hyper-V", Utils::NoCondition},
        {"", Utils::NoCondition},
    };
    for (const Case& c : cases) {
        for (uchar condition = 0; condition <= 4; ++condition) {
            const bool expected = c.listed != Utils::NoCondition && condition == c.listed;
            EXPECT_EQ(u()->moduleInSpecialList(QString::fromUtf8(c.module), condition), expected)
                << c.module << " " << int(condition);
        }
    }
}

TEST(UtilsModules, NamesAndMarkers)
{
    EXPECT_EQ(u()->deprecatedModules(), (QStringList{"aerodisk_vm", "digital_energy"}));
    EXPECT_EQ(u()->moduleClientListPostfix(), QStringLiteral("_client_list"));
    EXPECT_EQ(u()->noRuleOrStrategyRecord(), QStringLiteral("#NotRule_NotStrategy#"));
    EXPECT_EQ(u()->defaultScriptPath(), QStringLiteral("/opt/kestrova/scripts/"));
    EXPECT_EQ(u()->defaultScriptPathWin(), QStringLiteral("C:/Kestrova-win-client/"));
    EXPECT_EQ(u()->getS3DefaultBucketName(), QStringLiteral("default_name"));
    EXPECT_EQ(u()->filePrefix(), QStringLiteral("file://"));
    EXPECT_EQ(u()->getGranularVMFields(),
              (QVariantList{"no sorting", "id", "file_path", "updated_at", "repository_created_at",
                            "repository_id", "size", "device", "type", "permissions", "owner"}));
}

TEST(UtilsStorage, Constants)
{
    EXPECT_EQ(u()->defaultValueForLogFileSize(), 1u);
    EXPECT_EQ(u()->defaultValueForLogFilesNumber(), 10u);
    EXPECT_EQ(u()->defaultValueForLogLevel(), 2u);
    EXPECT_EQ(u()->defaultBlockSize(), 16384);
    EXPECT_EQ(u()->blockSizeLimits(), (QVariantList{8 * KiB, 20 * MiB}));
    EXPECT_EQ(u()->defaultTransferBufferSize(), 104857600);
    EXPECT_EQ(u()->transferBufferSizeLimits(), (QVariantList{50 * MiB, GiB}));
    EXPECT_EQ(u()->defaultValueForCartridgeType(), 1u);
    EXPECT_EQ(u()->getTLInventoryTaskId(), 10);
}

TEST(UtilsStorage, TransferBufferSizes)
{
    const QVariantList none{0, 0};
    struct Case
    {
        const char* name;
        QVariantList kinds;
        QVariantList sizes;
    };
    const Case cases[] = {
        {"block device value", {none, QVariantList{0, 2097152}, none, none, none}, {104857600, 2097152}},
        {"first kind wins",
         {QVariantList{MiB, 0}, QVariantList{2 * MiB, 3 * MiB}, none, none, QVariantList{4 * MiB, 5 * MiB}},
         {MiB, 3 * MiB}},
        {"above 1 GiB passed over", {QVariantList{GiB + 1, GiB}, QVariantList{7 * MiB, 0}}, {7 * MiB, GiB}},
        {"negative passed over", {QVariantList{-5}, QVariantList{9}}, {9}},
        {"values as texts and doubles",
         {QVariant(QVariantList{QStringLiteral("2048"), 4096.0})},
         {2048, 4096}},
        {"no pools", {QVariantList{}, QVariantList{}}, {}},
        {"no kinds", {}, {}},
        {"shorter later kind", {QVariantList{0, 0, 0}, QVariantList{11}}, {11, 104857600, 104857600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariantList sizes = u()->transferBufferSizes(c.kinds);
        ASSERT_EQ(sizes.size(), c.sizes.size());
        for (int i = 0; i < sizes.size(); ++i)
            EXPECT_EQ(sizes.at(i).toLongLong(), c.sizes.at(i).toLongLong()) << i;
    }
    LogCapture log;
    u()->transferBufferSizes({QVariant(QVariantList{0})});
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().at(0).startsWith(QStringLiteral("info Values of pools transfer buffer sizes")))
        << log.lines().at(0).toStdString();
    EXPECT_TRUE(log.lines().at(0).contains(QStringLiteral("104857600")));
}

TEST(UtilsTapes, DriveDevicePath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/st0", "/dev/nst0"},
        {"/dev/st12", "/dev/nst12"},
        {"/dev/nst0", "/dev/nst0"},
        {"/dev/sg1", "/dev/sg1"},
        {"/dev/tape/st0", "/dev/tape/st0"},
        {"dev/st0", "dev/st0"},
        {"/devs/st0", "/devs/st0"},
        {"/dev/st", "/dev/nst"},
        {"", ""},
        {"/dev/st0/", "/dev/st0/"},
    };
    for (const auto& [path, changed] : cases)
        EXPECT_EQ(u()->changeDriveDevicePath(QString::fromLatin1(path)), QString::fromLatin1(changed))
            << path;
}

TEST(UtilsTapes, CartridgeStatusNames)
{
    const char* const names[] = {"Not ready", "Ready", "Frozen", "Suspended", "Exported", "Error"};
    {
        LogCapture log;
        for (uchar status = 0; status < 6; ++status)
            EXPECT_EQ(u()->getCartridgeStatusName(status), QString::fromLatin1(names[status]));
        EXPECT_TRUE(log.lines().isEmpty());
    }
    for (uchar status : {6, 255}) {
        LogCapture log;
        EXPECT_EQ(u()->getCartridgeStatusName(status), QStringLiteral("Not ready"));
        EXPECT_EQ(log.lines(), QStringList{QStringLiteral("warning Unexpected cartridge status received")});
    }
    const QVariantList all = u()->getCartridgeStatusNames();
    ASSERT_EQ(all.size(), 6);
    for (int status = 0; status < 6; ++status) {
        const QVariantMap entry = all.at(status).toMap();
        EXPECT_EQ(entry.keys(), (QStringList{"status", "statusAlias"}));
        EXPECT_EQ(entry.value(QStringLiteral("status")).toInt(), status);
        EXPECT_EQ(entry.value(QStringLiteral("statusAlias")).toString(), QString::fromLatin1(names[status]));
    }
}

TEST(UtilsTapes, ServerTypeRequestKeptInMemory)
{
    EXPECT_EQ(u()->getTLServerTypeRequest(), 0);
    u()->setTLServerTypeRequest(1);
    EXPECT_EQ(u()->getTLServerTypeRequest(), 1);
    u()->setTLServerTypeRequest(0);
    EXPECT_EQ(u()->getTLServerTypeRequest(), 0);
}
