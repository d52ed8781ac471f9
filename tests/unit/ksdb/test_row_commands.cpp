// The row commands (add, get, update, remove) of every management class read their arguments
// alike, whichever area wires them: the key must be a number (a name for users), and update and
// remove need their second argument; the other commands of an area read theirs as checked too. A refusal
// comes before any SQL, so no catalogue is needed.
#include "exceptions.h"
#include "ksdbenum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using C = KSDbEnum;
constexpr int none = -1;

struct RowClass
{
    const char* name;
    int get, update, remove;
    bool keyedByName = false;
};

const RowClass rowClasses[] = {
    {"reports", C::GetReport, C::UpdateReport, C::DeleteReport},
    {"export/import systems", C::GetEISystem, C::UpdateEISystem, C::RemoveEISystem},
    {"export rules", C::GetExportRule, C::UpdateExportRule, C::RemoveExportRule},
    {"import rules", C::GetImportRule, C::UpdateImportRule, C::RemoveImportRule},
    {"secret storages", C::GetSecretStrorage, C::UpdateSecretStrorage, C::DeleteSecretStrorage},
    {"secret methods", C::GetSecretMethod, C::UpdateSecretMethod, C::DeleteSecretMethod},
    {"policies", C::GetPolicy, C::UpdatePolicy, C::RemovePolicy},
    {"policy rules", C::GetPolicyRule, C::UpdatePolicyRule, C::RemovePolicyRule},
    {"rules", C::GetRule, C::UpdateRule, C::RemoveRule},
    {"client bandwidth", C::GetClientBandwidth, C::UpdateClientBandwidth, C::DeleteClientBandwidth},
    {"rule bandwidth", C::GetRuleBandwidth, C::UpdateRuleBandwidth, C::DeleteRuleBandwidth},
    {"rule extra schedules", C::GetRuleExtraSchedule, C::UpdateRuleExtraSchedule, C::DeleteRuleExtraSchedule},
    {"policy extra schedules", C::GetPolicyExtraSchedule, C::UpdatePolicyExtraSchedule,
     C::DeletePolicyExtraSchedule},
    {"pool groups", C::GetDynamicPoolGroup, C::UpdateDynamicPoolGroup, C::DeleteDynamicPoolGroup},
    {"pools in groups", C::GetPoolInDynamicGroup, C::UpdatePoolInDynamicGroup, C::DeletePoolInDynamicGroup},
    {"local-catalogue storages", C::GetLCStorage, C::UpdateLCStorage, C::DeleteLCStorage},
    {"cloud storages", C::GetCloudStorage, C::UpdateCloudStorage, C::RemoveCloudStorage},
    {"client-defined storages", C::GetClientDefinedStorage, C::UpdateClientDefinedStorage,
     C::RemoveClientDefinedStorage},
    {"clients", C::GetClientSettings, C::UpdateClientSettings, C::DeleteClient},
    {"client groups", C::GetClientGroups, C::UpdateClientGroups, C::DeleteClientGroups},
    {"recovery plans", C::GetDisaterRecoveryPlan, C::UpdateDisaterRecoveryPlan, C::RemoveDisaterRecoveryPlan},
    {"recovery checks", C::GetCheckDisaterRecPlan, C::UpdateCheckDisRecPlan, C::RemoveCheckDisRecPlan},
    {"maintenance plans", C::GetRoutMaintPlan, C::UpdateRoutMaintPlan, C::DeleteRoutMaintPlan},
    {"pools", C::GetPool, C::UpdatePool, C::RemovePool},
    {"remote replication", C::GetRemoteReplics, C::UpdateRemoteReplics, C::RemoveRemoteReplics},
    {"user groups", C::GetUsersGroups, C::UpdateUsersGroups, C::DeleteUsersGroups},
    {"users", C::GetUser, C::UpdateUser, C::DeleteUser, true},
    {"tape drives", C::GetTapeDrive, C::UpdateTapeDrive, C::DeleteTapeDrive},
    {"robots", C::GetRobot, C::UpdateRobot, none},
    {"cartridges", C::GetCartrige, C::UpdateCartrige, none},
    {"tape libraries", C::GetTapeLibrary, none, none},
    {"slots", C::GetSlot, none, none},
    {"backup records", C::GetRecordProperties, none, none},
};

// What the handler throws: the text of a KSGUI::Critical, or a description of anything else.
std::string outcome(int command, const QVariantList& args)
{
    KSDbEnum::getInstance();
    try {
        KSDbEnum::commandHandler(command)(args);
    } catch (const KSGUI::Critical& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("another exception: ") + e.what();
    }
    return "nothing thrown";
}

// The refusal names the command, and the position and the fault of the argument.
void expectRefused(int command, const QVariantList& args, const std::string& fault)
{
    const std::string name = KSDbEnum::commandName(command).toStdString();
    const std::string text = outcome(command, args);
    EXPECT_NE(text.find("[" + name + "]"), std::string::npos) << name << ": " << text;
    EXPECT_NE(text.find(fault), std::string::npos) << name << ": " << text;
}

TEST(RowCommands, EveryAreaRefusesAMissingArgumentBeforeAnySql)
{
    const QString key = QStringLiteral("7");
    for (const RowClass& c : rowClasses) {
        SCOPED_TRACE(c.name);
        if (c.get != none)
            expectRefused(c.get, {}, "needs an argument at position 0");
        if (c.update != none)
            expectRefused(c.update, {key}, "needs an argument at position 1");
        if (c.remove != none) {
            expectRefused(c.remove, {}, "needs an argument at position 0");
            // The flag says whether backups go too: guessing it would be the caller's fault.
            expectRefused(c.remove, {key}, "needs an argument at position 1");
        }
    }
}

TEST(RowCommands, EveryAreaRefusesAKeyThatIsNoNumber)
{
    // A fraction too: Qt would turn 4.5 into the key 5, true into 1, and 4294967296 into 0.
    const QVariantList keys{QStringLiteral("1 OR 1=1"),
                            QStringLiteral("7'"),
                            -1,
                            QStringLiteral(""),
                            QVariant(),
                            4.5,
                            QStringLiteral("4.5"),
                            std::nan(""),
                            true,
                            4294967296.0,
                            QStringLiteral(" 7"),
                            2147483648.0};
    for (const RowClass& c : rowClasses) {
        if (c.keyedByName)
            continue;
        SCOPED_TRACE(c.name);
        for (const QVariant& k : keys) {
            SCOPED_TRACE(k.toString().toStdString());
            if (c.get != none)
                expectRefused(c.get, {k}, "position 0 is not a number");
            if (c.update != none)
                expectRefused(c.update, {k, QVariantList{}}, "position 0 is not a number");
            if (c.remove != none)
                expectRefused(c.remove, {k, true}, "position 0 is not a number");
        }
    }
}

// The commands beside the rows of users and of log settings read their arguments as checked:
// a missing argument or an id that is no number never becomes a value of its own (id 0, an
// empty name) on its way to SQL.
TEST(RowCommands, UserAndLogSettingCommandsRefuseWhatTheyCannotRead)
{
    const QString name = QStringLiteral("ivanova");
    const QString missing0 = QStringLiteral("needs an argument at position 0");
    const QString missing1 = QStringLiteral("needs an argument at position 1");
    const QString notNumber = QStringLiteral("position 0 is not a number");
    const struct
    {
        int command;
        QVariantList args;
        QString fault;
    } cases[] = {
        {C::GetAlgorithmNameById, {}, missing0},
        {C::ChangeUserPassword, {name}, missing1},
        {C::IsValidUsername, {}, missing0},
        {C::AddToSupervisors, {}, missing0},
        {C::DeleteFromSupervisors, {}, missing0},
        {C::AddToMaintainers, {name}, missing1},
        {C::CheckMaintainer, {name}, missing1},
        {C::DeleteFromMaintainers, {}, missing0},
        {C::DeleteFromMaintainers, {QStringLiteral("1 OR 1=1")}, notNumber},
        {C::AddToAdministrators, {name}, missing1},
        {C::CheckAdministrator, {name}, missing1},
        {C::DeleteFromAdministrators, {}, missing0},
        {C::DeleteFromAdministrators, {-1}, notNumber},
        {C::AddToAuditors, {}, missing0},
        {C::DeleteFromAuditors, {}, missing0},
        {C::AddPolicyAdministrator, {name}, missing1},
        {C::AddPolicyAdministrator,
         {name, QStringLiteral("7'")},
         QStringLiteral("position 1 is not a number")},
        {C::DeletePolicyAdministrator, {}, missing0},
        {C::GetAvailableAdministratorsList, {}, missing0},
        {C::DeleteMsAdGroupAssociation, {}, missing0},
        {C::AddLogSettings, {}, missing0},
        {C::GetLogSettings, {}, missing0},
        {C::GetLogSettings, {2}, missing1},
        {C::UpdateLogSettings, {QStringLiteral("1")}, missing1},
        {C::DeleteLogSettings,
         {2, QVariantList{QStringLiteral("7")}},
         QStringLiteral("needs an argument at position 2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault.toStdString());
        expectRefused(c.command, c.args, c.fault.toStdString());
    }
}

} // namespace
