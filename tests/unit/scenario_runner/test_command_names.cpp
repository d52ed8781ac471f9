// The test-function names: each resolves to the command of the enumerator named beside it, and
// no other name resolves at all.
#include "ksdbenum.h"
#include "ksrequesttoserverenum.h"
#include "maintest.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

namespace {

// Test-function name and the enumerator it stands for, as the scenarios' lists use them.
const QList<QPair<QString, QString>> expectedNames{
    {"createUrgentBackup", "MSG_CREATE_URGENT_BACKUP"},
    {"verifyBackup", "VerifyBackup"},
    {"copyBackup", "CopyBackup"},
    {"moveBackup", "MSG_MOVE_ARCHIVE"},
    {"removeArchiveByRecordId", "RemoveArchiveByRecordId"},
    {"addGlobalRule", "AddRule"},
    {"getRule", "GetRule"},
    {"updateGlobalRule", "UpdateRule"},
    {"executeRule", "MSG_EXEC_GLOBAL_SCHEDULE"},
    {"deleteGlobalRuleById", "RemoveRule"},
    {"createPolicy", "AddPolicy"},
    {"getPolicy", "GetPolicy"},
    {"updatePolicyValues", "UpdatePolicy"},
    {"createPolicyRule", "AddPolicyRule"},
    {"getPolicyRule", "GetPolicyRule"},
    {"deletePolicyRule", "RemovePolicyRule"},
    {"deletePolicy", "RemovePolicy"},
    {"getGlobalConfiguration", "GetGlobalConf"},
    {"updateGlobalConfiguration", "UpdateGlobalConf"},
    {"addRemoteReplics", "AddRemoteReplics"},
    {"getRemoteReplics", "GetRemoteReplics"},
    {"updateRemoteReplics", "UpdateRemoteReplics"},
    {"executeRemoteReplics", "MSG_EXEC_REMOTE_REPLICATION"},
    {"deleteRemoteReplics", "RemoveRemoteReplics"},
    {"addDisaterRecoveryPlan", "AddDisaterRecoveryPlan"},
    {"getDisaterRecoveryPlan", "GetDisaterRecoveryPlan"},
    {"updateDisaterRecoveryPlan", "UpdateDisaterRecoveryPlan"},
    {"checkDisaterRecoveryPlan", "CHECK_DRP_RECORD_STATUS"},
    {"deleteDisaterRecoveryPlan", "RemoveDisaterRecoveryPlan"},
    {"addCheckDisRecPlan", "AddCheckDisRecPlan"},
    {"getCheckDisRecPlan", "GetCheckDisaterRecPlan"},
    {"updateCheckDisRecPlan", "UpdateCheckDisRecPlan"},
    {"deleteCheckDisRecPlan", "RemoveCheckDisRecPlan"},
    {"addPool", "AddPool"},
    {"getPool", "GetPool"},
    {"updatePool", "UpdatePool"},
    {"deletePool", "RemovePool"},
    {"addDynamicPoolGroup", "AddDynamicPoolGroup"},
    {"getDynamicPoolGroup", "GetDynamicPoolGroup"},
    {"updateDynamicPoolGroup", "UpdateDynamicPoolGroup"},
    {"deleteDynamicPoolGroup", "DeleteDynamicPoolGroup"},
    {"addPoolInDynamicGroup", "AddPoolInDynamicGroup"},
    {"getPoolInDynamicGroup", "GetPoolInDynamicGroup"},
    {"updatePoolInDynamicGroup", "UpdatePoolInDynamicGroup"},
    {"deletePoolInDynamicGroup", "DeletePoolInDynamicGroup"},
    {"addLCStorage", "AddLCStorage"},
    {"getLCStorage", "GetLCStorage"},
    {"updateLCStorage", "UpdateLCStorage"},
    {"deleteLCStorage", "DeleteLCStorage"},
    {"addCloudStorage", "AddCloudStorage"},
    {"getCloudStorage", "GetCloudStorage"},
    {"deleteCloudStorage", "RemoveCloudStorage"},
    {"addTapeLibrary", "AddTapeLibrary"},
    {"getTapeLibrary", "GetTapeLibrary"},
    {"deleteTapeLibrary", "MSG_DELETE_TAPE_LIBRARY"},
    {"getRobot", "GetRobot"},
    {"addTapeDrive", "AddTapeDrive"},
    {"getTapeDrive", "GetTapeDrive"},
    {"deleteTapeDrive", "DeleteTapeDrive"},
    {"getSlot", "GetSlot"},
    {"addCartrige", "AddCartrige"},
    {"getCartrige", "GetCartrige"},
    {"updateCartrige", "UpdateCartrige"},
    {"deleteCartrige", "DeleteCartrige"},
    {"addClientBandwidth", "AddClientBandwidth"},
    {"getClientBandwidth", "GetClientBandwidth"},
    {"updateClientBandwidth", "UpdateClientBandwidth"},
    {"deleteClientBandwidth", "DeleteClientBandwidth"},
    {"addClient", "AddClient"},
    {"getClientSettings", "GetClientSettings"},
    {"updateClientSettings", "UpdateClientSettings"},
    {"authoriseClient", "AuthoriseClient"},
    {"resetClientPassword", "ResetClientPassword"},
    {"deleteClient", "DeleteClient"},
    {"addClientGroups", "AddClientGroups"},
    {"getClientGroups", "GetClientGroups"},
    {"updateClientGroups", "UpdateClientGroups"},
    {"deleteClientGroups", "DeleteClientGroups"},
    {"addUser", "AddUser"},
    {"getUser", "GetUser"},
    {"updateUser", "UpdateUser"},
    {"deleteUser", "DeleteUser"},
    {"addUsersGroups", "AddUsersGroups"},
    {"getUsersGroups", "GetUsersGroups"},
    {"updateUsersGroups", "UpdateUsersGroups"},
    {"deleteUsersGroups", "DeleteUsersGroups"},
    {"addMediaServer", "AddMediaServer"},
    {"getMediaServer", "GetMediaServer"},
    {"updateMediaServer", "UpdateMediaServer"},
    {"deleteMediaServer", "DeleteMediaServer"},
    {"authoriseMediaServer", "AuthoriseMediaServer"},
    {"deleteUnauthorisedMediaServer", "DeleteUnauthorisedMediaServer"},
    {"addReport", "AddReport"},
    {"getReport", "GetReport"},
    {"updateReport", "UpdateReport"},
    {"deleteReport", "DeleteReport"},
    {"deleteTaskByStatusId", "DeleteTaskByStatus"},
    {"addEISystem", "AddEISystem"},
    {"getEISystem", "GetEISystem"},
    {"updateEISystem", "UpdateEISystem"},
    {"removeEISystem", "RemoveEISystem"},
    {"addExportRule", "AddExportRule"},
    {"getExportRule", "GetExportRule"},
    {"updateExportRule", "UpdateExportRule"},
    {"removeExportRule", "RemoveExportRule"},
    {"addImportRule", "AddImportRule"},
    {"getImportRule", "GetImportRule"},
    {"updateImportRule", "UpdateImportRule"},
    {"removeImportRule", "RemoveImportRule"},
};

// The number of an enumerator of either command catalogue, -1 when neither has it.
int commandNumber(const QString& enumerator)
{
    bool found = false;
    const int number = QMetaEnum::fromType<KSDbEnum::Command>().keyToValue(enumerator.toLatin1(), &found);
    if (found)
        return number;
    const int server =
        QMetaEnum::fromType<KSRequestToServerEnum::Command>().keyToValue(enumerator.toLatin1(), &found);
    return found ? server : -1;
}

} // namespace

TEST(CommandNames, EveryNameResolvesToTheCommandOfItsEnumerator)
{
    for (const auto& [name, enumerator] : expectedNames) {
        const int number = commandNumber(enumerator);
        ASSERT_GE(number, 0) << enumerator.toStdString();
        EXPECT_EQ(MainTest::getCommand(name), number) << name.toStdString();
        const QString named = number < KSDbEnum::Count ? KSDbEnum::commandName(number)
                                                       : KSRequestToServerEnum::commandName(number);
        EXPECT_EQ(named, enumerator) << name.toStdString();
    }
    EXPECT_EQ(MainTest::commandNames().size(), expectedNames.size()) << "no name beyond the list";
}

TEST(CommandNames, AnUnknownNameResolvesToNoCommand)
{
    // 0 would delete a backup, so an unknown name must never answer it.
    for (const char* name : {"AddReport", "addreport", "addReport ", "", "getMonthsList", "Count"})
        EXPECT_EQ(MainTest::getCommand(name), MainTest::unknownCommand) << name;
    EXPECT_LT(MainTest::unknownCommand, 0);
    EXPECT_EQ(MainTest::getCommand("addReport"), 173);
    EXPECT_EQ(MainTest::getCommand("updatePolicyValues"), 92);
    EXPECT_EQ(MainTest::getCommand("executeRule"), 299);
    EXPECT_EQ(MainTest::getCommand("createUrgentBackup"), 300);
}
