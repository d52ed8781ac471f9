#pragma once
// The server command catalogue, published to QML as the singleton type KSServ: one request to the
// backup server per call, named by a server command number and positional arguments, with the
// reply interpreted, logged with its secrets masked, and failures shown through Notifier.
#include "ks_server_reply.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>

class KSRequestToServerEnum : public QObject
{
    Q_OBJECT
    // The server the window waits for while a command's exchange runs, whoever sent it; empty
    // otherwise. The root document covers the window meanwhile.
    Q_PROPERTY(QString waitingFor READ waitingFor NOTIFY waitingChanged)
public:
    enum Command {
        MSG_LS = 254,
        MSG_LS_DIRS = 255,
        MSG_LS_BLOCK_DEVICES = 256,
        MSG_GET_MEDIA_SERVER_LSSCSI = 257,
        MSG_GET_MEDIA_SERVER_EXT_LSSCSI = 258,
        MSG_GET_MEDIA_SERVER_MTX_STATUS = 259,
        MSG_GET_MEDIA_SERVER_CLOUD_INFO = 260,
        MSG_GET_NEW_S3_CLOUD_BACKETS_LIST = 261,
        MSG_GET_EXISTING_S3_CLOUD_BACKETS_LIST = 262,
        MSG_SYNC_TAPE_LIBRARY_INFO = 263,
        MSG_CLEAN_TAPE_DRIVE = 264,
        MSG_FORMAT_TAPE_LIBRARY_CARTRIGE = 265,
        MSG_LTFSCK_TAPE_LIBRARY_CARTRIGE = 266,
        MSG_ERASE_TAPE_LIBRARY_CARTRIGE_LONG = 267,
        MSG_ERASE_TAPE_LIBRARY_CARTRIGE_SHORT = 268,
        MSG_EXPORT_TAPE_LIBRARY_CARTRIGE = 269,
        MSG_IMPORT_TAPE_LIBRARY_CARTRIGE = 270,
        MSG_DELETE_TAPE_LIBRARY = 271,
        MSG_MOVE_CARTRIGE_TO_SLOT = 272,
        GET_MODULE_HEADER_LABELS = 273,
        GET_MODULE_RESOURCE_LIST = 274,
        CHECK_DRP_RECORD_STATUS = 275,
        KILL_TASK = 276,
        GET_CLIENTS_SUPPORTED_CRYPRO_ALGORITHMS = 277,
        MSG_ADD_BLOCK_DEVICE_AS_STORAGE_IN_POOL = 278,
        MSG_DELETE_BLOCK_DEVICE_FROM_POOL = 279,
        MSG_INCREASE_BLOCK_DEVICE_SIZE_TO_ACTUAL = 280,
        MSG_GET_SERVER_LOG = 281,
        MSG_GET_CLIENT_LOG = 282,
        MSG_GET_FILE_LIST_RECORD_ID = 283,
        MSG_ADD_LOCAL_FILESYSTEM_AS_STORAGE_IN_POOL = 284,
        MSG_SESSION_CLOSED = 285,
        MSG_DOES_CLIENT_MODULE_SUPPORT_ARCHIVING = 286,
        PUT_TASK_ON_PAUSE = 287,
        CONTINUE_TASK_WORKING = 288,
        GET_TASKS_PROGRESS = 289,
        MSG_GET_MODULE_RESTORE_PARAMETERS_LIST = 290,
        MSG_GET_BACKUP_TASKS_IN_PROGRESS = 291,
        MSG_GET_CLIENT_ALIVE_TIMEOUT = 292,
        MSG_GET_SUITABLE_CLIENT_FOR_CUSTOM_RESTORE = 293,
        MSG_CREATE_SERVICE_TASK = 294,
        MSG_AUTH_LDAP_TEST = 295,
        MSG_AUTH_LDAP = 296,
        MSG_GET_GROUPS_LDAP = 297,
        MSG_SEND_GROUPS_LDAP = 298,
        MSG_EXEC_GLOBAL_SCHEDULE = 299,
        MSG_CREATE_URGENT_BACKUP = 300,
        MSG_EXEC_REMOTE_REPLICATION = 301,
        MSG_RUN_EXPORT_RULE = 302,
        MSG_GET_ENTITIES_DESC_RECORD_ID = 303,
        MSG_MOVE_META = 304,
        MSG_MOVE_META_FROM_POOL_TO_POOL = 305,
        MSG_MOVE_ARCHIVE = 306,
        MSG_FREEZE_TAPE_LIBRARY_CARTRIDGE = 307,
        MSG_UNFREEZE_TAPE_LIBRARY_CARTRIDGE = 308,
        MSG_SUSPEND_TAPE_LIBRARY_CARTRIDGE = 309,
        MSG_UNSUSPEND_TAPE_LIBRARY_CARTRIDGE = 310,
        MSG_SET_SERVICE_TASKS_PRIORITIES = 311,
        MSG_GET_MODULE_BACKUP_PARAMETERS_LIST = 312,
        // 313 and 314 name no server command; they build no request.
        MSG_UNUSED_313 = 313,
        MSG_UNUSED_314 = 314,
        MSG_SEND_TEST_NOTIFICATION = 315,
        MSG_KILL_BLOCK_DEVICE_CLEANING = 316,
        MSG_GET_REPOSITORIES_BY_RESOURCE = 317,
        MSG_GET_FILES_FOR_GRANULAR_RESTORE = 318,
        MSG_GET_BACKUP_RESOURCES_BY_TYPE = 319,
        MSG_CHANGE_TAPE_LIBRARY_CARTRIDGES = 320,
        MSG_ADD_TAPE_CARTRIDGE = 321,
        MSG_REMOVE_TAPE_CARTRIDGES = 322,
        MSG_KSM_REPORT_SERVER_ADD = 323,
        MSG_KSM_REPORT_SERVER_REMOVE = 324,
        MSG_KSM_REPORT_SERVER_GET = 325,
        MSG_KSM_REPORT_SERVER_ENABLE = 326,
        MSG_KSM_REPORT_SERVER_DISABLE = 327,
        MSG_KSM_REPORT_TARGET_ADD = 328,
        MSG_KSM_REPORT_TARGET_REMOVE = 329,
        MSG_KSM_REPORT_TARGET_GET = 330,
        MSG_KSM_REPORT_TARGET_ENABLE = 331,
        MSG_KSM_REPORT_TARGET_DISABLE = 332,
        MSG_KSM_CEF_REPORTING_ADD = 333,
        MSG_KSM_CEF_REPORTING_REMOVE = 334,
        MSG_KSM_CEF_REPORTING_ENABLE = 335,
        MSG_KSM_CEF_REPORTING_DISABLE = 336,
        MSG_KSM_MSG_GET_HEALTH_CHECK = 337,
        MSG_GET_LIST_OF_EMAIL_USERS = 338,
        MSG_GET_LIST_OF_MAILBOX_FOLDERS = 339,
        MSG_GET_LIST_OF_MAILBOX_MESSAGES = 340,
        Count = 341
    };
    Q_ENUM(Command)

    explicit KSRequestToServerEnum(QObject* parent = nullptr);

    static KSRequestToServerEnum* getInstance();

    // The command's wire string; empty for a command without one or a number out of range.
    static QString getCommandString(int command);
    // A callable that ignores its arguments and gives the command's wire string; sends nothing.
    static std::function<QVariant(QList<QVariant>)> commandStringHandler(int command);
    // Whether any of the texts would make the field separator of the requests appear where no
    // separator was put: holding it, or forming it with the separator next to it (ending in
    // ":PWD_SEPARATE", beginning with "PWD_SEPARATE:", or "PWD_SEPARATE" alone).
    static bool holdsFieldSeparator(const QStringList& fields);
    // The enumerator name of a server command, empty for an unknown number.
    static QString commandName(int command);

    // Builds the request text, logs it masked and exchanges it with the session's server.
    KSGUI::ServerResult send(int command, QVariantList args, QVariantList additionalParams);
    // The request text as the log shows it: session password, other secrets and user name masked.
    QString maskedRequest(const QString& request) const;
    void printCommonRequest(QString request);
    void printServerReply(int command, const QVariant& reply) const;

    QString waitingFor() const;

signals:
    void started();
    void finished();
    void actionExecuted(int act);
    void waitingChanged();

public slots:
    QVariant exec(int command, QVariantList args, QVariantList additionalParams);
    QVariant exec(int command, QVariantList args);

private:
    QList<int> mPlainArgumentCommands;
};
