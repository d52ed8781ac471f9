/*
 * Turns a command number and its arguments into one text request, exchanges it with the session's
 * server and returns the reply. exec wraps a whole round: it checks the permission, calls send,
 * logs the reply and passes errors and exceptions to Notifier. send joins the wire string, the
 * session's user name and password and the arguments with one separator, logs a masked copy and
 * runs the exchange through ServerWait. Masking finds most secrets by counting fields, so it
 * relies on the order in which send lays them out and on no value containing the separator.
 */
#include "ksrequesttoserverenum.h"

#include "exceptions.h"
#include "notifier.h"
#include "permissions.h"
#include "session.h"

#include "cataloguelog.h"
#include "serverwait.h"

#include <QDebug>
#include <QMap>
#include <QMetaEnum>
#include <QStringList>

namespace {

const QString SEP = QStringLiteral(":PWD_SEPARATE:");
// Of fixed length, so a masked field does not show in the log how long the secret was.
const QString MASK = QStringLiteral("******");
// Both erase wire strings end with the separator themselves, so their requests carry one more
// field before the user name than other requests do. maskedRequest recognises them by this prefix.
const QString ERASE_PREFIX = QStringLiteral("ERASE CARTRIGE:");

// Sent byte for byte: trailing blanks, embedded separators and misspellings are the protocol's.
const QMap<int, QString> commandStrings = {
    {KSRequestToServerEnum::MSG_LS, QStringLiteral("LS ")},
    {KSRequestToServerEnum::MSG_LS_DIRS, QStringLiteral("DIRLS ")},
    {KSRequestToServerEnum::MSG_LS_BLOCK_DEVICES, QStringLiteral("BLOCK_DEVICES_LS ")},
    {KSRequestToServerEnum::MSG_GET_MEDIA_SERVER_LSSCSI, QStringLiteral("GET MEDIA_SERVER LSSCSI:")},
    {KSRequestToServerEnum::MSG_GET_MEDIA_SERVER_EXT_LSSCSI, QStringLiteral("GET MEDIA_SERVER EXT LSSCSI:")},
    {KSRequestToServerEnum::MSG_GET_MEDIA_SERVER_MTX_STATUS, QStringLiteral("GET MTX STATUS:")},
    {KSRequestToServerEnum::MSG_GET_MEDIA_SERVER_CLOUD_INFO, QStringLiteral("GET MEDIA SERVER CLOUD INFO:")},
    {KSRequestToServerEnum::MSG_GET_NEW_S3_CLOUD_BACKETS_LIST, QStringLiteral("GET NEW S3 CLOUD BACKETS:")},
    {KSRequestToServerEnum::MSG_GET_EXISTING_S3_CLOUD_BACKETS_LIST,
     QStringLiteral("GET EXISTING S3 CLOUD BACKETS:")},
    {KSRequestToServerEnum::MSG_SYNC_TAPE_LIBRARY_INFO, QStringLiteral("SYNC TAPE LIBRARY:")},
    {KSRequestToServerEnum::MSG_CLEAN_TAPE_DRIVE, QStringLiteral("CLEAN TAPE DRIVE:")},
    {KSRequestToServerEnum::MSG_FORMAT_TAPE_LIBRARY_CARTRIGE, QStringLiteral("FORMAT CARTRIGE:")},
    {KSRequestToServerEnum::MSG_LTFSCK_TAPE_LIBRARY_CARTRIGE, QStringLiteral("LTFSCK CARTRIGE:")},
    {KSRequestToServerEnum::MSG_ERASE_TAPE_LIBRARY_CARTRIGE_LONG,
     QStringLiteral("ERASE CARTRIGE:LONG:PWD_SEPARATE:")},
    {KSRequestToServerEnum::MSG_ERASE_TAPE_LIBRARY_CARTRIGE_SHORT,
     QStringLiteral("ERASE CARTRIGE:SHORT:PWD_SEPARATE:")},
    {KSRequestToServerEnum::MSG_EXPORT_TAPE_LIBRARY_CARTRIGE, QStringLiteral("EXPORT CARTRIGE:")},
    {KSRequestToServerEnum::MSG_IMPORT_TAPE_LIBRARY_CARTRIGE, QStringLiteral("IMPORT CARTRIGE:")},
    {KSRequestToServerEnum::MSG_DELETE_TAPE_LIBRARY, QStringLiteral("DELETE TAPE LIBRARY:")},
    {KSRequestToServerEnum::MSG_MOVE_CARTRIGE_TO_SLOT, QStringLiteral("MOVE CARTRIGE TO SLOT:")},
    {KSRequestToServerEnum::GET_MODULE_HEADER_LABELS, QStringLiteral("GET MODULE HEADER LABELS:")},
    {KSRequestToServerEnum::GET_MODULE_RESOURCE_LIST, QStringLiteral("GET MODULE RESOURCE LIST:")},
    {KSRequestToServerEnum::CHECK_DRP_RECORD_STATUS, QStringLiteral("CHECK DRP RECORD STATUS:")},
    {KSRequestToServerEnum::KILL_TASK, QStringLiteral("KILL THE TASK:")},
    {KSRequestToServerEnum::GET_CLIENTS_SUPPORTED_CRYPRO_ALGORITHMS,
     QStringLiteral("GET CLIENTS SUPPORTED CRYPTO ALGORITHMS:")},
    {KSRequestToServerEnum::MSG_ADD_BLOCK_DEVICE_AS_STORAGE_IN_POOL,
     QStringLiteral("ADD BLOCK DEVICE AS STORAGE IN POOL:")},
    {KSRequestToServerEnum::MSG_DELETE_BLOCK_DEVICE_FROM_POOL,
     QStringLiteral("DELETE BLOCK DEVICE FROM POOL:")},
    {KSRequestToServerEnum::MSG_INCREASE_BLOCK_DEVICE_SIZE_TO_ACTUAL,
     QStringLiteral("INCREASE BLOCK DEVICE SIZE TO ACTUAL:")},
    {KSRequestToServerEnum::MSG_GET_SERVER_LOG, QStringLiteral("GET SERVER LOG:")},
    {KSRequestToServerEnum::MSG_GET_CLIENT_LOG, QStringLiteral("GET CLIENT LOG:")},
    {KSRequestToServerEnum::MSG_GET_FILE_LIST_RECORD_ID, QStringLiteral("GET FILE LIST RECORD ID:")},
    {KSRequestToServerEnum::MSG_ADD_LOCAL_FILESYSTEM_AS_STORAGE_IN_POOL,
     QStringLiteral("ADD LOCAL FILESYSTEM AS STORAGE IN POOL:")},
    {KSRequestToServerEnum::MSG_SESSION_CLOSED, QStringLiteral("KSM SESSION CLOSED:")},
    {KSRequestToServerEnum::MSG_DOES_CLIENT_MODULE_SUPPORT_ARCHIVING,
     QStringLiteral("DOES MODULE AT CLIENT SUPPORT ARCHIVING:")},
    {KSRequestToServerEnum::PUT_TASK_ON_PAUSE, QStringLiteral("PUT TASK ON PAUSE:")},
    {KSRequestToServerEnum::CONTINUE_TASK_WORKING, QStringLiteral("CONTINUE TASK WORKING:")},
    {KSRequestToServerEnum::GET_TASKS_PROGRESS, QStringLiteral("GET TASKS PROGRESS:")},
    {KSRequestToServerEnum::MSG_GET_MODULE_RESTORE_PARAMETERS_LIST,
     QStringLiteral("GET MODULE RESTORE PARAMETERS LIST:")},
    {KSRequestToServerEnum::MSG_GET_BACKUP_TASKS_IN_PROGRESS,
     QStringLiteral("GET BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:")},
    {KSRequestToServerEnum::MSG_GET_CLIENT_ALIVE_TIMEOUT, QStringLiteral("GET CLIENT ALIVE TIMEOUT")},
    {KSRequestToServerEnum::MSG_GET_SUITABLE_CLIENT_FOR_CUSTOM_RESTORE,
     QStringLiteral("KSM GET SUITABLE CLIENT FOR CUSTOM RESTORE:")},
    {KSRequestToServerEnum::MSG_CREATE_SERVICE_TASK, QStringLiteral("CREATE SERVICE TASK:")},
    {KSRequestToServerEnum::MSG_AUTH_LDAP_TEST, QStringLiteral("KSM AUTH LDAP TEST:")},
    {KSRequestToServerEnum::MSG_AUTH_LDAP, QStringLiteral("KSM AUTH LDAP:")},
    {KSRequestToServerEnum::MSG_GET_GROUPS_LDAP, QStringLiteral("KSM GET GROUPS LDAP")},
    {KSRequestToServerEnum::MSG_SEND_GROUPS_LDAP, QStringLiteral("KSM GROUPS LDAP:")},
    {KSRequestToServerEnum::MSG_EXEC_GLOBAL_SCHEDULE, QStringLiteral("EXEC GLOBAL SCHEDULE:")},
    {KSRequestToServerEnum::MSG_CREATE_URGENT_BACKUP, QStringLiteral("KSM CREATE URGENT BACKUP:")},
    {KSRequestToServerEnum::MSG_EXEC_REMOTE_REPLICATION, QStringLiteral("KSM EXEC REMOTE REPLICATION:")},
    {KSRequestToServerEnum::MSG_RUN_EXPORT_RULE, QStringLiteral("RUN EXPORT RULE:")},
    {KSRequestToServerEnum::MSG_GET_ENTITIES_DESC_RECORD_ID, QStringLiteral("GET ENTITIES DESC RECORD ID:")},
    {KSRequestToServerEnum::MSG_MOVE_META, QStringLiteral("KSM MOVE META:")},
    {KSRequestToServerEnum::MSG_MOVE_META_FROM_POOL_TO_POOL,
     QStringLiteral("KSM MOVE META FROM POOL TO POOL:")},
    {KSRequestToServerEnum::MSG_MOVE_ARCHIVE, QStringLiteral("KSM MOVE ARCHIVE:")},
    {KSRequestToServerEnum::MSG_FREEZE_TAPE_LIBRARY_CARTRIDGE,
     QStringLiteral("KSM MSG FREEZE TAPE LIBRARY CARTRIDGE:")},
    {KSRequestToServerEnum::MSG_UNFREEZE_TAPE_LIBRARY_CARTRIDGE,
     QStringLiteral("KSM MSG UNFREEZE TAPE LIBRARY CARTRIDGE:")},
    {KSRequestToServerEnum::MSG_SUSPEND_TAPE_LIBRARY_CARTRIDGE,
     QStringLiteral("KSM MSG SUSPEND TAPE LIBRARY CARTRIDGE:")},
    {KSRequestToServerEnum::MSG_UNSUSPEND_TAPE_LIBRARY_CARTRIDGE,
     QStringLiteral("KSM MSG UNSUSPEND TAPE LIBRARY CARTRIDGE:")},
    {KSRequestToServerEnum::MSG_SET_SERVICE_TASKS_PRIORITIES,
     QStringLiteral("KSM SET SERVICE TASKS PRIORITIES:")},
    {KSRequestToServerEnum::MSG_GET_MODULE_BACKUP_PARAMETERS_LIST,
     QStringLiteral("GET MODULE BACKUP PARAMETERS LIST:")},
    {KSRequestToServerEnum::MSG_SEND_TEST_NOTIFICATION, QStringLiteral("KSM SEND TEST NOTIFICATION:")},
    {KSRequestToServerEnum::MSG_KILL_BLOCK_DEVICE_CLEANING, QStringLiteral("KILL CLEANING OF BLOCK DEVICE:")},
    {KSRequestToServerEnum::MSG_GET_REPOSITORIES_BY_RESOURCE,
     QStringLiteral("KSM GET REPOSITORIES BY RESOURCE:")},
    {KSRequestToServerEnum::MSG_GET_FILES_FOR_GRANULAR_RESTORE,
     QStringLiteral("KSM GET FILES FOR GRANULAR RESTORE:")},
    {KSRequestToServerEnum::MSG_GET_BACKUP_RESOURCES_BY_TYPE,
     QStringLiteral("KSM GET BACKUP RESOURCES BY TYPE:")},
    {KSRequestToServerEnum::MSG_CHANGE_TAPE_LIBRARY_CARTRIDGES,
     QStringLiteral("CHANGE TAPE LIBRARY CARTRIDGES:")},
    {KSRequestToServerEnum::MSG_ADD_TAPE_CARTRIDGE, QStringLiteral("KSM MSG ADD TAPE CARTRIDGE:")},
    {KSRequestToServerEnum::MSG_REMOVE_TAPE_CARTRIDGES, QStringLiteral("KSM MSG REMOVE TAPE CARTRIDGES:")},
    {KSRequestToServerEnum::MSG_KSM_REPORT_SERVER_ADD, QStringLiteral("REPORT SERVER ADD:")},
    {KSRequestToServerEnum::MSG_KSM_REPORT_SERVER_REMOVE, QStringLiteral("REPORT SERVER REMOVE:")},
    {KSRequestToServerEnum::MSG_KSM_REPORT_TARGET_ADD, QStringLiteral("REPORT TARGET ADD:")},
    {KSRequestToServerEnum::MSG_KSM_REPORT_TARGET_REMOVE, QStringLiteral("REPORT TARGET REMOVE:")},
    {KSRequestToServerEnum::MSG_KSM_REPORT_TARGET_ENABLE, QStringLiteral("REPORT TARGET ENABLE:")},
    {KSRequestToServerEnum::MSG_KSM_REPORT_TARGET_DISABLE, QStringLiteral("REPORT TARGET DISABLE:")},
    {KSRequestToServerEnum::MSG_KSM_CEF_REPORTING_ADD, QStringLiteral("CEF REPORTING ADD:")},
    {KSRequestToServerEnum::MSG_KSM_CEF_REPORTING_REMOVE, QStringLiteral("CEF REPORTING REMOVE:")},
    {KSRequestToServerEnum::MSG_KSM_CEF_REPORTING_ENABLE, QStringLiteral("CEF REPORTING ENABLE:")},
    {KSRequestToServerEnum::MSG_KSM_CEF_REPORTING_DISABLE, QStringLiteral("CEF REPORTING DISABLE:")},
    {KSRequestToServerEnum::MSG_KSM_MSG_GET_HEALTH_CHECK, QStringLiteral("HEALTH CHECK:")},
    {KSRequestToServerEnum::MSG_GET_LIST_OF_EMAIL_USERS, QStringLiteral("GET LIST OF EMAIL USERS:")},
    {KSRequestToServerEnum::MSG_GET_LIST_OF_MAILBOX_FOLDERS, QStringLiteral("GET LIST OF MAILBOX FOLDERS:")},
    {KSRequestToServerEnum::MSG_GET_LIST_OF_MAILBOX_MESSAGES,
     QStringLiteral("GET LIST OF MAILBOX MESSAGES:")},
};

// Replies logged element by element: the first three, or all of them.
const QList<int> shortPrintCommands = {254, 255, 256, 273, 274, 281, 282, 291,
                                       283, 303, 317, 318, 319, 338, 339, 340};
// The numbers in both lists are Command values, for example 290 for
// MSG_GET_MODULE_RESTORE_PARAMETERS_LIST. Each logged element is still cut by logReplyEntry.
const QList<int> fullPrintCommands = {290, 257, 258, 259};

// Arguments that carry secrets besides the session password, by wire string, as argument
// positions; -1 masks every argument.
struct SecretArguments
{
    // Has to match the text in commandStrings exactly: maskedRequest compares it with the start of
    // the request, and after a change in only one place these arguments would be logged in the
    // clear.
    QString wireString;
    // Counted from 0 at the first field after the session password.
    QList<int> positions;
};
// For the S3 entry, positions 0, 1 and 7 are fields 2, 3 and 9 of the split request, as field 0
// holds the wire string with the user name and field 1 the password. A new or moved argument of a
// listed command needs its positions adjusted here.
const QList<SecretArguments> secretArguments = {
    {QStringLiteral("KSM AUTH LDAP TEST:"), {3}},             // directory bind password
    {QStringLiteral("KSM AUTH LDAP:"), {-1}},                 // directory credentials
    {QStringLiteral("GET NEW S3 CLOUD BACKETS:"), {0, 1, 7}}, // access keys, proxy password
};

// A field holding the separator, or forming it with a neighbour, would shift every field after
// it: the server would read another field there, and the masks of every request log would miss
// the secret. It is refused before anything is built, sent or logged, and the refusal names no
// value.
void refuseSeparatorInFields(const QVariantList& args, const QVariantList& additionalParams)
{
    // The session's own values are checked too, since they fill the first fields of the request.
    QStringList fields{KSSess::username(), KSSess::password()};
    for (const QVariant& arg : args)
        fields << arg.toString();
    for (const QVariant& param : additionalParams)
        fields << param.toString();
    if (KSRequestToServerEnum::holdsFieldSeparator(fields))
        throw KSGUI::Critical(
            QObject::tr("A value given for the server contains \"%1\", which cannot be sent. "
                        "Nothing was sent; choose a value without it.")
                .arg(SEP));
}

// The upper bound is exclusive: Count is 341, so 340 is the last number accepted. Being in range
// does not promise a wire string; 313 passes here and has none.
bool inRange(int command)
{
    return command >= KSRequestToServerEnum::MSG_LS && command < KSRequestToServerEnum::Count;
}

// These two numbers pass inRange, so send tests for them separately. Without that, their request
// would start directly with the user name, because their wire string is empty.
bool isPlaceholder(int command)
{
    return command == KSRequestToServerEnum::MSG_UNUSED_313 ||
           command == KSRequestToServerEnum::MSG_UNUSED_314;
}

// Uses Qt's debug output because it can print lists and maps as well, where QVariant::toString
// would give an empty text. The type is printed along with the value, as in QVariant(QString,
// "ok").
QString debugText(const QVariant& value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

void logReplyEntry(const QString& name, const QVariant& value)
{
    // The limit of 500 characters applies to the printed value, type name included, and not to the
    // heading. The value is appended after arg() has run, so a "%1" inside a reply stays as it is.
    qCDebug(lcCatalogue).noquote() << QStringLiteral("From server, result of command %1 :\r\n").arg(name) +
                                          debugText(value).left(500);
}

} // namespace

// The listed commands get the extra argument "plain" in send. The list holds enumerators, so it is
// not affected by a change to a wire string.
KSRequestToServerEnum::KSRequestToServerEnum(QObject* parent)
    : QObject(parent), mPlainArgumentCommands{GET_CLIENTS_SUPPORTED_CRYPRO_ALGORITHMS,
                                              MSG_LS_BLOCK_DEVICES,
                                              MSG_LS,
                                              MSG_GET_MODULE_RESTORE_PARAMETERS_LIST,
                                              GET_MODULE_HEADER_LABELS,
                                              GET_MODULE_RESOURCE_LIST,
                                              MSG_GET_SERVER_LOG,
                                              MSG_GET_CLIENT_LOG,
                                              MSG_GET_NEW_S3_CLOUD_BACKETS_LIST,
                                              MSG_GET_EXISTING_S3_CLOUD_BACKETS_LIST,
                                              MSG_GET_MODULE_BACKUP_PARAMETERS_LIST}
{
    // Signal to signal: a change in ServerWait is passed on as this object's own waitingChanged,
    // which makes QML bindings read waitingFor again.
    connect(ServerWait::getInstance(), &ServerWait::waitingChanged, this,
            &KSRequestToServerEnum::waitingChanged);
}

QString KSRequestToServerEnum::waitingFor() const
{
    // Read through on each call and not stored here, so the property cannot differ from the state
    // of ServerWait.
    return ServerWait::getInstance()->waitingFor();
}

KSRequestToServerEnum* KSRequestToServerEnum::getInstance()
{
    // Created on the first call and destroyed at program exit. It is not a heap object, so no
    // caller may delete it or take ownership of it.
    static KSRequestToServerEnum instance;
    return &instance;
}

QString KSRequestToServerEnum::getCommandString(int command)
{
    if (!inRange(command)) {
        qCWarning(lcCatalogue) << "No server command has the number" << command;
        return QString();
    }
    // An in-range number without an entry gives an empty string and, unlike a number out of range,
    // no warning.
    return commandStrings.value(command);
}

std::function<QVariant(QList<QVariant>)> KSRequestToServerEnum::commandStringHandler(int command)
{
    if (!inRange(command)) {
        qCWarning(lcCatalogue) << "No server command has the number" << command;
        // Returns a working callable and not an empty std::function, which would throw
        // std::bad_function_call when called. The caller gets an invalid QVariant instead.
        return [](QList<QVariant>) { return QVariant(); };
    }
    // Looked up once, here; the returned callable keeps its own copy of the text and depends on
    // nothing else.
    const QString text = commandStrings.value(command);
    return [text](QList<QVariant>) { return QVariant(text); };
}

bool KSRequestToServerEnum::holdsFieldSeparator(const QStringList& fields)
{
    // The separator's only overlap with itself is its colon, so a field reaches into a separator
    // beside it through one colon at most: the field between two colons shows every such case.
    const QChar colon(QLatin1Char(':'));
    // "a:PWD_SEPARATE" is tested as ":a:PWD_SEPARATE:" and found, although the field alone does
    // not hold the whole separator. An empty field becomes "::" and passes.
    for (const QString& field : fields)
        if ((colon + field + colon).contains(SEP))
            return true;
    return false;
}

QString KSRequestToServerEnum::commandName(int command)
{
    const char* key = QMetaEnum::fromType<Command>().valueToKey(command);
    // valueToKey gives a null pointer for a number that is no enumerator. Count is an enumerator,
    // so 341 would be named "Count" without the range test.
    return key && inRange(command) ? QString::fromLatin1(key) : QString();
}

QVariant KSRequestToServerEnum::exec(int command, QVariantList args)
{
    return exec(command, args, QVariantList());
}

// Runs one command from start to end and lets no exception from the exchange reach the caller.
// Success returns the reply and emits actionExecuted; a failure is shown, returns an invalid
// QVariant and emits no actionExecuted.
QVariant KSRequestToServerEnum::exec(int command, QVariantList args, QVariantList additionalParams)
{
    // A number from QML outside the catalogue is the caller's mistake: report it, go on running.
    if (!inRange(command)) {
        const QString text = QStringLiteral("No server command has the number %1").arg(command);
        qCDebug(lcCatalogue).noquote() << QStringLiteral("[Assert %1] ").arg(command) + text;
        Notifier::getInstance()->showError(text, Notifier::commandDetails(command, QStringLiteral("?")),
                                           QVariantList());
        // Leaves before started is emitted, so no finished is owed. Beyond this point each way out
        // emits finished once.
        return QVariant();
    }
    // The busy indicator runs while the exchange waits: the events go on being processed.
    emit started();

    Notifier* notifier = Notifier::getInstance();
    // Worked out before the try block, because the handlers below need it as well.
    const QString details = Notifier::commandDetails(command, commandName(command));
    // Shared by the typed handlers: logs the message with the kind of failure and the command
    // number, then shows it through the Notifier method passed in, which decides how severe it
    // looks.
    auto report = [&](const char* prefix, const std::exception& e,
                      void (Notifier::*show)(QString, QString, QVariantList)) {
        const QString text = QString::fromUtf8(e.what());
        qCDebug(lcCatalogue).noquote()
            << QStringLiteral("[%1 %2] ").arg(QLatin1String(prefix)).arg(command) + text;
        (notifier->*show)(text, details, QVariantList());
    };
    try {
        // Inside the try block, so a refusal is reported and closed with finished like any other
        // failure. The check is made here and not in send.
        if (!KSGUI::checkUsersPermissions(command, QString()))
            throw KSGUI::Critical(tr("Permission denied"));
        const KSGUI::ServerResult result = send(command, args, additionalParams);
        // An Error result is an ordinary return value, not an exception, and is shown as a warning
        // further down. A busy refusal from send arrives this way.
        if (result.first != KSGUI::ServerReply::Error) {
            printServerReply(command, result.second);
            // An Info reply is shown to the user and also returned as a success.
            if (result.first == KSGUI::ServerReply::Info)
                notifier->showInfo(result.second.toString(), QString(), QVariantList());
            // finished goes out before actionExecuted, so a directly connected listener that runs
            // another command from actionExecuted starts a new started/finished pair and does not
            // nest it inside this one.
            emit finished();
            emit actionExecuted(command);
            return result.second;
        }
        // What the manager found wrong with a reply goes with the command into the details.
        notifier->showWarning(result.second.toString(),
                              result.details.isEmpty() ? details
                                                       : details + QLatin1Char('\n') + result.details,
                              QVariantList());
    } catch (const KSGUI::Warning& e) {
        // The handlers for the specific types must stay ahead of std::exception, from which they
        // derive: the first matching handler wins, and the general one would show all of them
        // alike.
        report("Warning", e, &Notifier::showWarning);
    } catch (const KSGUI::Critical& e) {
        report("Critical", e, &Notifier::showError);
    } catch (const KSGUI::Assert& e) {
        report("Assert", e, &Notifier::showAssert);
    } catch (const std::exception& e) {
        report("Exception", e, &Notifier::showError);
    } catch (...) {
        qCDebug(lcCatalogue).noquote() << QStringLiteral("[Exception %1] unknown exception").arg(command);
        notifier->showError(QStringLiteral("Unknown exception"), details, QVariantList());
    }
    // Reached after an Error result and after each of the handlers.
    emit finished();
    return QVariant();
}

// Throws KSGUI::Critical for a number it cannot send or a value holding the separator, but returns
// an Error result when another exchange is running. Callers other than exec have to handle both.
KSGUI::ServerResult KSRequestToServerEnum::send(int command, QVariantList args, QVariantList additionalParams)
{
    if (!inRange(command) || isPlaceholder(command))
        throw KSGUI::Critical(QStringLiteral("No server command has the number %1").arg(command));
    // While the window waits for another answer nothing is built, logged or sent.
    const QString busy = ServerWait::getInstance()->refusal();
    // Events are processed while an exchange waits, so a second command can arrive here before the
    // first has ended; it is turned away and not queued.
    if (!busy.isEmpty())
        return {KSGUI::ServerReply::Error, busy};

    // Has to come before the request is built and logged, since maskedRequest splits the text at
    // the separator and trusts the field positions.
    refuseSeparatorInFields(args, additionalParams);
    // MSG_LS for user "op" with password "pw" and argument "/data" becomes "LS
    // op:PWD_SEPARATE:pw:PWD_SEPARATE:/data:PWD_SEPARATE:plain". Nothing is put between wire
    // string and user name, so the trailing blank or colon of the wire string matters.
    QString request = getCommandString(command) + KSSess::username() + SEP + KSSess::password() + SEP;
    // "plain" follows the caller's arguments but precedes additionalParams. args is a copy, so the
    // caller's list does not grow.
    if (mPlainArgumentCommands.contains(command))
        args.append(QStringLiteral("plain"));
    QStringList texts;
    texts.reserve(args.size());
    // A value without a text form, such as a map, becomes an empty field, which keeps the later
    // arguments in their positions.
    for (const QVariant& arg : args)
        texts << arg.toString();
    // With no arguments the request ends in the separator after the password. Additional
    // parameters then follow an empty field, because each brings its own separator.
    request += texts.join(SEP);
    for (const QVariant& param : additionalParams)
        request += SEP + param.toString();

    // Logged before the exchange, so the request is on record even if the server never answers.
    printCommonRequest(request);
    const QString host = KSSess::hostname();
    // The callable owns its copies of request and host, so it refers neither to this stack frame
    // nor to session values that might change while events are processed.
    return ServerWait::getInstance()->run(host, [text = request.toStdString(), host = host.toStdString()] {
        return KSGUI::requestOfString(text, host);
    });
}

// Masks in a fixed order: the session password by its place, then listed arguments and repeated
// passwords by field, and the user name last. "LS op:PWD_SEPARATE:pw:PWD_SEPARATE:/data" comes out
// as "LS username:PWD_SEPARATE:******:PWD_SEPARATE:/data".
QString KSRequestToServerEnum::maskedRequest(const QString& request) const
{
    QString text = request;
    int start = 0;
    // In "ERASE CARTRIGE:LONG:PWD_SEPARATE:op:PWD_SEPARATE:pw" the first separator, at index 19,
    // belongs to the wire string. Searching from 20 finds the one after the user name; otherwise
    // the user name would be masked and taken for the password.
    if (text.startsWith(ERASE_PREFIX))
        start = text.indexOf(SEP) + 1;
    const int first = text.indexOf(SEP, start);
    // Goes by position and not by the session's value, so the password in the text is masked even
    // if the session holds a different one by now. A text that ends right after the password is
    // left to the comparison further down.
    if (first >= 0) {
        const int from = first + SEP.size();
        const int next = text.indexOf(SEP, from);
        if (next >= 0)
            text.replace(from, next - from, MASK);
    }

    // Further secrets: named argument positions, and the session password wherever it recurs.
    QStringList fields = text.split(SEP);
    // An erase request splits into wire string, user name and password before its arguments; in
    // the others the wire string and user name share field 0.
    const int firstArgument = text.startsWith(ERASE_PREFIX) ? 3 : 2;
    for (const SecretArguments& secret : secretArguments) {
        // The closing colon keeps the two LDAP entries apart: a request starting with "KSM AUTH
        // LDAP TEST:" does not start with "KSM AUTH LDAP:".
        if (!text.startsWith(secret.wireString))
            continue;
        for (int position : secret.positions) {
            // A position beyond the last field matches nothing, so a request with fewer arguments
            // is handled without reading past the list.
            for (int i = firstArgument; i < fields.size(); ++i)
                if (position < 0 || i == firstArgument + position)
                    fields[i] = MASK;
        }
    }
    const QString password = KSSess::password();
    // An empty password must be skipped, or each empty field would be shown as masked. Only a
    // field equal to the whole password is replaced, not one that merely contains it.
    if (!password.isEmpty())
        for (QString& field : fields)
            if (field == password)
                field = MASK;
    text = fields.join(SEP);

    // Comes last because it replaces the name anywhere in the text. Done earlier, a user called
    // "LDAP" would change the wire string that secretArguments is matched against, and a password
    // containing the user name would no longer equal its field.
    const QString user = KSSess::username();
    if (!user.isEmpty())
        text.replace(user, QStringLiteral("username"), Qt::CaseSensitive);
    return text;
}

// Takes the real request, password included; only the result of maskedRequest goes to the log.
void KSRequestToServerEnum::printCommonRequest(QString request)
{
    qCDebug(lcCatalogue).noquote() << QStringLiteral("To server: ") + maskedRequest(request);
}

// The command number selects how much of a reply is logged. Commands in neither list get a single
// entry for the whole reply, cut by logReplyEntry.
void KSRequestToServerEnum::printServerReply(int command, const QVariant& reply) const
{
    const QString name = commandName(command);
    const bool shortPrint = shortPrintCommands.contains(command);
    const bool fullPrint = fullPrintCommands.contains(command);
    if (!shortPrint && !fullPrint) {
        logReplyEntry(name, reply);
        return;
    }
    const int type = reply.userType();
    if (type == QMetaType::QString) {
        logReplyEntry(name, reply);
    } else if (type == QMetaType::QStringList || type == QMetaType::QVariantList) {
        const QVariantList items = reply.toList();
        // A list of ten elements logs three for a short-print command and all ten for a full-print
        // one; an empty list logs nothing.
        const int count = shortPrint ? qMin(3, items.size()) : items.size();
        for (int i = 0; i < count; ++i)
            logReplyEntry(name, items.at(i));
    } else {
        // Other types, such as a map or a number, are logged as Qt prints them, without the
        // command's name and without the length limit.
        qCDebug(lcCatalogue) << reply;
    }
}
