#pragma once
// The catalogue command catalogue, published to QML as the singleton type KSDb: every catalogue
// operation is run by number through exec, which checks the session's permission, calls the
// command's handler and turns its failures into a log line, a notification and a script error.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>

class KSDbEnum : public QObject
{
    Q_OBJECT
public:
    // Catalogue commands; the server commands of KSServ continue the number space at 254.
    enum Command {
        RemoveArchiveByRecordId = 0,
        RemoveArchivesByGlobalRuleId = 1,
        RemoveArchivesByPolicyId = 2,
        RemoveArchivesByClientId = 3,
        CheckArchivesBeforeRemoving = 4,
        BuildArchiveDependencyChain = 5,
        RestoreBackup = 6,
        BuildRestoreChain = 7,
        GetAvailableDestinationPools = 8,
        GetAvailableMetaDataPools = 9,
        ResourceTypeHasCustomRestore = 10,
        VerifyBackup = 11,
        CopyBackup = 12,
        GetBackedUpResourceTypes = 13,
        GetDetailsParams = 14,
        GetRecordProperties = 15,
        GetRecordRepositoryProperties = 16,
        GetModuleParams = 17,
        GetModuleParamsDefaultValue = 18,
        GetModuleParamType = 19,
        GetModuleBackupTypes = 20,
        GetIsBrowsable = 21,
        GetModuleNameById = 22,
        GetModuleIdByName = 23,
        GetSystemModuleName = 24,
        GetBackupTypeById = 25,
        GetIdByBackupType = 26,
        GetModuleDefaultPath = 27,
        GetAvailableModules = 28,
        GetAvailableModulesMap = 29,
        CheckBrokenModules = 30,
        GetAllBackupTypes = 31,
        GetAvailableModulesByClientId = 32,
        GetAlgorithmNameById = 33,
        GetAlgorithmList = 34,
        GetRolesList = 35,
        AddUser = 36,
        GetUser = 37,
        UpdateUser = 38,
        DeleteUser = 39,
        ChangeUserPassword = 40,
        IsValidUsername = 41,
        AddUsersGroups = 42,
        GetUsersGroups = 43,
        UpdateUsersGroups = 44,
        DeleteUsersGroups = 45,
        AddClient = 46,
        GetClientSettings = 47,
        UpdateClientSettings = 48,
        AuthoriseClient = 49,
        ResetClientPassword = 50,
        DeleteClient = 51,
        DeleteUnauthorisedClient = 52,
        IsWinClient = 53,
        AddClientGroups = 54,
        GetClientGroups = 55,
        UpdateClientGroups = 56,
        DeleteClientGroups = 57,
        AddMediaServer = 58,
        AuthoriseMediaServer = 59,
        GetMediaServer = 60,
        UpdateMediaServer = 61,
        DeleteMediaServer = 62,
        DeleteUnauthorisedMediaServer = 63,
        AddToSupervisors = 64,
        DeleteFromSupervisors = 65,
        AddToMaintainers = 66,
        DeleteFromMaintainers = 67,
        CheckMaintainer = 68,
        AddToAdministrators = 69,
        DeleteFromAdministrators = 70,
        CheckAdministrator = 71,
        AddToAuditors = 72,
        DeleteFromAuditors = 73,
        AddPolicyAdministrator = 74,
        DeletePolicyAdministrator = 75,
        GetAvailableAdministratorsList = 76,
        GetMonthsList = 77,
        GetDaysOfWeekList = 78,
        GetPeriodList = 79,
        AddRule = 80,
        GetRule = 81,
        UpdateRule = 82,
        RemoveRule = 83,
        GetClientRuleToAdd = 84,
        RuleAddingClientRequest = 85,
        RuleRemovingClientRequest = 86,
        AddGroupRule = 87,
        UpdateGroupRule = 88,
        DeleteGroupRule = 89,
        ExecuteGroupRule = 90,
        AddPolicy = 91,
        UpdatePolicy = 92,
        GetPolicy = 93,
        RemovePolicy = 94,
        AddPolicyRule = 95,
        GetPolicyRule = 96,
        UpdatePolicyRule = 97,
        RemovePolicyRule = 98,
        MakePreparedResourcesTable = 99,
        FillPreparedResourcesTable = 100,
        AutoFillPreparedResourcesTable = 101,
        DeletePreparedResources = 102,
        AddPreparedResourcesToStrategy = 103,
        MultiUpdatePolicyRule = 104,
        UpdatePreparedTableColumn = 105,
        GetGCParamsNames = 106,
        GetGlobalConf = 107,
        UpdateGlobalConf = 108,
        AddRemoteReplics = 109,
        GetRemoteReplics = 110,
        UpdateRemoteReplics = 111,
        RemoveRemoteReplics = 112,
        AddDisaterRecoveryPlan = 113,
        GetDisaterRecoveryPlan = 114,
        UpdateDisaterRecoveryPlan = 115,
        RemoveDisaterRecoveryPlan = 116,
        AddCheckDisRecPlan = 117,
        GetCheckDisaterRecPlan = 118,
        UpdateCheckDisRecPlan = 119,
        RemoveCheckDisRecPlan = 120,
        AddPool = 121,
        GetPool = 122,
        UpdatePool = 123,
        RemovePool = 124,
        GetSizeUnitsList = 125,
        AddDynamicPoolGroup = 126,
        GetDynamicPoolGroup = 127,
        UpdateDynamicPoolGroup = 128,
        DeleteDynamicPoolGroup = 129,
        AddPoolInDynamicGroup = 130,
        GetPoolInDynamicGroup = 131,
        UpdatePoolInDynamicGroup = 132,
        DeletePoolInDynamicGroup = 133,
        AddLCStorage = 134,
        GetLCStorage = 135,
        UpdateLCStorage = 136,
        DeleteLCStorage = 137,
        GetBlockDeviceStorage = 138,
        UpdateBlockDeviceStorage = 139,
        GetBlockSizesList = 140,
        AddCloudStorage = 141,
        UpdateCloudStorage = 142,
        GetCloudStorage = 143,
        RemoveCloudStorage = 144,
        AddTapeLibrary = 145,
        GetTapeLibrary = 146,
        GetRobot = 147,
        UpdateRobot = 148,
        AddTapeDrive = 149,
        GetTapeDrive = 150,
        UpdateTapeDrive = 151,
        DeleteTapeDrive = 152,
        GetSlot = 153,
        AddCartrige = 154,
        UpdateCartrige = 155,
        GetCartrige = 156,
        DeleteCartrige = 157,
        AddClientDefinedStorage = 158,
        GetClientDefinedStorage = 159,
        UpdateClientDefinedStorage = 160,
        RemoveClientDefinedStorage = 161,
        AddClientBandwidth = 162,
        GetClientBandwidth = 163,
        UpdateClientBandwidth = 164,
        DeleteClientBandwidth = 165,
        AddRuleBandwidth = 166,
        GetRuleBandwidth = 167,
        UpdateRuleBandwidth = 168,
        DeleteRuleBandwidth = 169,
        DeleteTaskByStatus = 170,
        RestartTask = 171,
        DeleteChosenTasks = 172,
        AddReport = 173,
        GetReport = 174,
        UpdateReport = 175,
        DeleteReport = 176,
        AddRoutMaintPlan = 177,
        GetRoutMaintPlan = 178,
        UpdateRoutMaintPlan = 179,
        DeleteRoutMaintPlan = 180,
        AddClientToRoutMaintPlan = 181,
        AddClientsToRoutMaintPlan = 182,
        DeleteClientFromRoutMaintPlan = 183,
        DeleteClientsFromRoutMaintPlan = 184,
        AddClientGroupsToRoutMaintPlan = 185,
        DeleteClientGroupsFromRoutMaintPlan = 186,
        AddResourceTypesToRoutMaintPlan = 187,
        DeleteResourceTypesFromRoutMaintPlan = 188,
        GetDomainControllers = 189,
        GetLDAPConfiguration = 190,
        ConnectMsAdServer = 191,
        AddMsAdGroupAssociation = 192,
        DeleteMsAdGroupAssociation = 193,
        CheckMsAdGroupsUnique = 194,
        GetUnmappedRolesList = 195,
        GetUnmappedLdapGroupsList = 196,
        UpdateLdapGroupList = 197,
        DeleteAuditLogRecordsById = 198,
        DeleteLogsOlderThan = 199,
        GetLogLevelsList = 200,
        GetAvailableMSForLogSettings = 201,
        GetAvailableClientsForLogSettings = 202,
        AddLogSettings = 203,
        GetLogSettings = 204,
        UpdateLogSettings = 205,
        DeleteLogSettings = 206,
        AddEISystem = 207,
        UpdateEISystem = 208,
        RemoveEISystem = 209,
        GetEISystem = 210,
        AddExportRule = 211,
        UpdateExportRule = 212,
        RemoveExportRule = 213,
        GetExportRule = 214,
        GetExportFQDNNameList = 215,
        GetExportSourceNameList = 216,
        AddImportRule = 217,
        UpdateImportRule = 218,
        RemoveImportRule = 219,
        GetImportRule = 220,
        GetNamesForImport = 221,
        GetImportFQDNNameList = 222,
        CreateExportTask = 223,
        DeleteEITasksByStatus = 224,
        DeleteSelectedEITasks = 225,
        GetExportRulesForAnyBackup = 226,
        GetKsfdParameters = 227,
        GetKsfdParametersDefaultValues = 228,
        GetKsfdParametersTypes = 229,
        GetKsfdTargetName = 230,
        AddPoolOperation = 231,
        GetPoolOperation = 232,
        UpdatePoolOperation = 233,
        DeletePoolOperation = 234,
        AddSecretStrorage = 235,
        GetSecretStrorage = 236,
        UpdateSecretStrorage = 237,
        DeleteSecretStrorage = 238,
        AddSecretMethod = 239,
        GetSecretMethod = 240,
        UpdateSecretMethod = 241,
        DeleteSecretMethod = 242,
        AddUserMethodLink = 243,
        DeleteUserMethodLink = 244,
        AddRuleExtraSchedule = 245,
        UpdateRuleExtraSchedule = 246,
        DeleteRuleExtraSchedule = 247,
        GetRuleExtraSchedule = 248,
        AddPolicyExtraSchedule = 249,
        UpdatePolicyExtraSchedule = 250,
        DeletePolicyExtraSchedule = 251,
        GetPolicyExtraSchedule = 252,
        Count = 253, // no command: asks about a table's permission
    };
    Q_ENUM(Command)

    using Handler = std::function<QVariant(QList<QVariant>)>;

    explicit KSDbEnum(QObject* parent = nullptr);

    static KSDbEnum* getInstance();

    void init();
    // A copy of the command's handler; the number must lie in 0..252.
    static Handler commandHandler(int command);
    // The enumerator name of a catalogue command, empty for any other number.
    static QString commandName(int command);
    // Puts another handler in the command's place and returns the one it replaces: the way a
    // later module wires its commands, and the way tests put a probe behind a number.
    static Handler swapHandler(int command, Handler handler);
    // The handler a command has until an area wires it: it refuses with "not available in this
    // build".
    static Handler unavailableHandler(int command);

signals:
    void actionExecuted(int act);

public slots:
    QVariant exec(int command, QVariantList args, bool repeatInFailIfAvailable);
    QVariant exec(int command, QVariantList args);
    bool checkUsersPermissions(int command, QString name);
    bool checkUsersPermissions(int command);
    // Why the session may not run the command: the roles that may, from the same decision as
    // checkUsersPermissions; empty when it may.
    QString refusal(int command, QString name);
    QString refusal(int command);

private:
    void reportFailure(int command, const QString& prefix, const QString& text, int kind);
};

namespace KSGUI {

// The optional translation flag of a command: set when the argument at `position` exists,
// converts to bool and is true.
bool translationFlag(const QVariantList& args, int position);
// The backup-type names translated one by one in the context "KSDbEnum" when `translate` is set.
QStringList translatedCopy(const QStringList& names, bool translate);
// The argument at `position`; a shorter list is the caller's fault, reported as KSGUI::Critical
// naming the command and the position.
const QVariant& commandArgument(const QVariantList& args, int position, int command);
// The argument at `position` as text or as a list, refused as above when missing.
QString textArgument(const QVariantList& args, int position, int command);
QVariantList listArgument(const QVariantList& args, int position, int command);
// An id argument as a number, so that ids never reach SQL as unchecked text: a whole number from
// `min` (else 0) to `max`, sent as a number or as its decimal text (wholeNumberValue); anything else
// is refused with KSGUI::Critical naming the command and the position, before any statement.
qlonglong idArgument(const QVariant& value, int position, int command, qlonglong min, qlonglong max);
qlonglong idArgument(const QVariant& value, int position, int command, qlonglong max);
// A list of ids at `position`, each checked as above (the refusal names the item too).
QVariantList idListArgument(const QVariantList& args, int position, int command, qlonglong max);
int intIdArgument(const QVariantList& args, int position, int command);
uint uintIdArgument(const QVariantList& args, int position, int command); // 0 to keyMax
// The unsigned id as its decimal text.
QString textIdArgument(const QVariantList& args, int position, int command);

// Refuses a text anywhere in `args` (lists included) that holds a NUL character, naming the
// position: the catalogue stores no NUL, and a password or key would be cut there on its way as a
// C string. The marker of a missing value is no text.
void refuseNulCharacters(const QVariantList& args, int command);

// The fixed lists of commands 77, 78, 79 and 125.
QStringList monthsList();
QStringList daysOfWeekList();
QStringList periodList(bool translate);
QStringList sizeUnitsList();

} // namespace KSGUI
