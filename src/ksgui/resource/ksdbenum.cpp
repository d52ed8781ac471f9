#include "ksdbenum.h"

#include "cataloguelog.h"
#include "commandwiring.h"
#include "customsqlquery.h"
#include "exceptions.h"
#include "notifier.h"
#include "permissions.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QDebug>
#include <QJSEngine>
#include <QMetaEnum>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// One table for every KSDbEnum object, filled by the first one constructed.
std::vector<KSDbEnum::Handler> gCommands;
std::once_flag gFilled;

enum FailureKind { AsWarning, AsError, AsAssert };

} // namespace

namespace KSGUI {

bool translationFlag(const QVariantList& args, int position)
{
    const QVariant flag = args.value(position);
    return flag.isValid() && flag.canConvert<bool>() && flag.toBool();
}

// The backup types of the catalogue (backup_types), listed for the translators.
[[maybe_unused]] constexpr const char* kBackupTypeNames[] = {QT_TRANSLATE_NOOP("KSDbEnum", "full"),
                                                             QT_TRANSLATE_NOOP("KSDbEnum", "incremental"),
                                                             QT_TRANSLATE_NOOP("KSDbEnum", "differential")};

QStringList translatedCopy(const QStringList& names, bool translate)
{
    if (!translate)
        return names;
    QStringList translated;
    translated.reserve(names.size());
    for (const QString& name : names)
        translated << KSDbEnum::tr(name.toLocal8Bit().constData());
    return translated;
}

const QVariant& commandArgument(const QVariantList& args, int position, int command)
{
    if (position < 0 || position >= args.size())
        throw Critical(QStringLiteral("Command %1 [%2] needs an argument at position %3")
                           .arg(command)
                           .arg(KSDbEnum::commandName(command))
                           .arg(position));
    return args.at(position);
}

QString textArgument(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toString();
}

QVariantList listArgument(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toList();
}

qlonglong idArgument(const QVariant& value, int position, int command, qlonglong min, qlonglong max)
{
    return checkedKey(value, min, max,
                      QStringLiteral("Command %1 [%2]: the id at position %3")
                          .arg(command)
                          .arg(KSDbEnum::commandName(command))
                          .arg(position));
}

qlonglong idArgument(const QVariant& value, int position, int command, qlonglong max)
{
    return idArgument(value, position, command, 0, max);
}

QVariantList idListArgument(const QVariantList& args, int position, int command, qlonglong max)
{
    QVariantList ids;
    const QVariant& list = commandArgument(args, position, command);
    if (list.userType() != QMetaType::QVariantList && list.userType() != QMetaType::QStringList)
        throw Critical(QStringLiteral("Command %1 [%2]: the argument at position %3 is not a list of ids")
                           .arg(command)
                           .arg(KSDbEnum::commandName(command))
                           .arg(position));
    const QVariantList items = list.toList();
    for (int i = 0; i < items.size(); ++i)
        ids << checkedKey(items.at(i), 0, max,
                          QStringLiteral("Command %1 [%2]: the id at position %3, item %4")
                              .arg(command)
                              .arg(KSDbEnum::commandName(command))
                              .arg(position)
                              .arg(i));
    return ids;
}

namespace {

void refuseNulIn(const QVariant& value, const QString& position, int command)
{
    const int type = value.userType();
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        const QVariantList items = value.toList();
        for (int i = 0; i < items.size(); ++i)
            refuseNulIn(items.at(i), QStringLiteral("%1, item %2").arg(position).arg(i), command);
        return;
    }
    if ((type == QMetaType::QString || type == QMetaType::QByteArray) && !isMissingValue(value) &&
        value.toString().contains(QChar(0)))
        throw Critical(QStringLiteral("Command %1 [%2]: the text at position %3 contains a NUL character; "
                                      "nothing was written")
                           .arg(command)
                           .arg(KSDbEnum::commandName(command))
                           .arg(position));
}

} // namespace

void refuseNulCharacters(const QVariantList& args, int command)
{
    for (int i = 0; i < args.size(); ++i)
        refuseNulIn(args.at(i), QString::number(i), command);
}

int intIdArgument(const QVariantList& args, int position, int command)
{
    return int(idArgument(commandArgument(args, position, command), position, command,
                          std::numeric_limits<int>::max()));
}

uint uintIdArgument(const QVariantList& args, int position, int command)
{
    return uint(idArgument(commandArgument(args, position, command), position, command, keyMax));
}

QString textIdArgument(const QVariantList& args, int position, int command)
{
    return QString::number(uintIdArgument(args, position, command));
}

QStringList monthsList()
{
    return {QObject::tr("January"), QObject::tr("February"), QObject::tr("March"),
            QObject::tr("April"),   QObject::tr("May"),      QObject::tr("June"),
            QObject::tr("July"),    QObject::tr("August"),   QObject::tr("September"),
            QObject::tr("October"), QObject::tr("November"), QObject::tr("December")};
}

QStringList daysOfWeekList()
{
    return {QObject::tr("Sunday"),   QObject::tr("Monday"), QObject::tr("Tuesday"), QObject::tr("Wednesday"),
            QObject::tr("Thursday"), QObject::tr("Friday"), QObject::tr("Saturday")};
}

QStringList periodList(bool translate)
{
    if (translate)
        return {QObject::tr("Days"), QObject::tr("Weeks"), QObject::tr("Months"), QObject::tr("Years")};
    return {QStringLiteral("Days"), QStringLiteral("Weeks"), QStringLiteral("Months"),
            QStringLiteral("Years")};
}

QStringList sizeUnitsList()
{
    return {QObject::tr("Bytes"), QObject::tr("Kb"), QObject::tr("Mb"), QObject::tr("Gb")};
}

} // namespace KSGUI

KSDbEnum::KSDbEnum(QObject* parent) : QObject(parent)
{
    init();
}

KSDbEnum* KSDbEnum::getInstance()
{
    static KSDbEnum instance;
    return &instance;
}

void KSDbEnum::init()
{
    std::call_once(gFilled, [] {
        qCDebug(lcCatalogue) << "init KSDbEnum";
        gCommands.resize(Count);
        for (int command = 0; command < Count; ++command)
            gCommands[command] = unavailableHandler(command);

        gCommands[GetMonthsList] = [](QList<QVariant>) -> QVariant { return KSGUI::monthsList(); };
        gCommands[GetDaysOfWeekList] = [](QList<QVariant>) -> QVariant { return KSGUI::daysOfWeekList(); };
        gCommands[GetPeriodList] = [](QList<QVariant> args) -> QVariant {
            return KSGUI::periodList(KSGUI::translationFlag(args, 0));
        };
        gCommands[GetSizeUnitsList] = [](QList<QVariant>) -> QVariant { return KSGUI::sizeUnitsList(); };

        KSGUI::wireModuleCommands(gCommands);
        KSGUI::wireConfigurationCommands(gCommands);
        KSGUI::wirePoolCommands(gCommands);
        KSGUI::wireClientCommands(gCommands);
        KSGUI::wireUserCommands(gCommands);
        KSGUI::wireRecordCommands(gCommands);
        KSGUI::wireStorageCommands(gCommands);
        KSGUI::wireTapeCommands(gCommands);
        KSGUI::wireRuleAndTaskCommands(gCommands);
        KSGUI::wirePolicyCommands(gCommands);
        KSGUI::wirePreparedCommands(gCommands);
        KSGUI::wirePlanCommands(gCommands);
        KSGUI::wireExportCommands(gCommands);
    });
}

KSDbEnum::Handler KSDbEnum::commandHandler(int command)
{
    if (!(command >= RemoveArchiveByRecordId && command < Count)) {
        std::fprintf(stderr, "ASSERT: \"%s\" in KSDbEnum::commandHandler, command %d\n",
                     "command >= RemoveArchiveByRecordId && command < Count", command);
        std::abort();
    }
    return gCommands.at(static_cast<size_t>(command));
}

QString KSDbEnum::commandName(int command)
{
    if (command < 0 || command >= Count)
        return QString();
    return QString::fromLatin1(QMetaEnum::fromType<Command>().valueToKey(command));
}

// A clear refusal instead of a silent success.
KSDbEnum::Handler KSDbEnum::unavailableHandler(int command)
{
    return [command](QList<QVariant>) -> QVariant {
        throw KSGUI::Critical(QStringLiteral("Command %1 [%2] is not available in this build")
                                  .arg(command)
                                  .arg(KSDbEnum::commandName(command)));
    };
}

KSDbEnum::Handler KSDbEnum::swapHandler(int command, Handler handler)
{
    getInstance();
    Handler previous = commandHandler(command);
    gCommands[static_cast<size_t>(command)] = std::move(handler);
    return previous;
}

QVariant KSDbEnum::exec(int command, QVariantList args)
{
    return exec(command, args, true);
}

QVariant KSDbEnum::exec(int command, QVariantList args, bool repeatInFailIfAvailable)
{
    bool repeat = false;
    KSGUI::WriteJournal::begin();
    try {
        if (!KSGUI::checkUsersPermissions(command, QString()))
            throw KSGUI::Critical(tr("Permission denied"));
        // A number outside the catalogue is refused like any failure rather than ending the program.
        if (command < RemoveArchiveByRecordId || command >= Count)
            throw KSGUI::Critical(QStringLiteral("Unknown command: %1").arg(command));
        const QVariant result = commandHandler(command)(args);
        emit actionExecuted(command);
        return result;
    } catch (const KSGUI::Warning& e) {
        reportFailure(command, QStringLiteral("[Warning %1]"), QString::fromUtf8(e.what()), AsWarning);
    } catch (const KSGUI::DBException& e) {
        // Only an attempt that provably left nothing behind may run again: one that committed
        // part of its work, or whose commit failed, is reported as it stands, and so is one that
        // sent a secret.
        if (repeatInFailIfAvailable && KSGUI::WriteJournal::mayRepeat()) {
            qCWarning(lcCatalogue).noquote()
                << QStringLiteral("SQL query has failed. Trying repeat. Command: %1")
                       .arg(commandName(command));
            repeat = true;
        } else {
            reportFailure(command, QStringLiteral("[DBError %1]"), QString::fromUtf8(e.what()), AsError);
        }
    } catch (const KSGUI::Critical& e) {
        reportFailure(command, QStringLiteral("[Critical %1]"), QString::fromUtf8(e.what()), AsError);
    } catch (const KSGUI::Assert& e) {
        reportFailure(command, QStringLiteral("[Assert %1]"), QString::fromUtf8(e.what()), AsAssert);
    } catch (const std::exception& e) {
        reportFailure(command, QStringLiteral("[Exception %1]"), QString::fromUtf8(e.what()), AsError);
    }
    if (repeat)
        return exec(command, args, false);
    return QVariant();
}

void KSDbEnum::reportFailure(int command, const QString& prefix, const QString& text, int kind)
{
    qCDebug(lcCatalogue).noquote() << prefix.arg(command) << text;
    const QString details = Notifier::commandDetails(command, commandName(command));
    Notifier* notifier = Notifier::getInstance();
    switch (kind) {
    case AsWarning:
        notifier->showWarning(text, details, QVariantList());
        break;
    case AsAssert:
        notifier->showAssert(text, details, QVariantList());
        break;
    default:
        notifier->showError(text, details, QVariantList());
        break;
    }
    // Only an object that a QML engine owns has calling QML code to interrupt, and only on the
    // engine's own thread.
    QJSEngine* engine = qjsEngine(this);
    if (engine && engine->thread() == QThread::currentThread())
        engine->throwError(text);
}

bool KSDbEnum::checkUsersPermissions(int command, QString name)
{
    return KSGUI::checkUsersPermissions(command, name);
}

bool KSDbEnum::checkUsersPermissions(int command)
{
    return KSGUI::checkUsersPermissions(command, QString());
}

QString KSDbEnum::refusal(int command, QString name)
{
    // A page without the command (-1) has nothing to say about it.
    if (command < 0 || KSGUI::checkUsersPermissions(command, name))
        return QString();
    const unsigned char allowed = KSGUI::rolesAllowed(command, name);
    const std::pair<unsigned char, const char*> roles[] = {
        {KSGUI::Administrator, QT_TR_NOOP("administrator")}, {KSGUI::Maintainer, QT_TR_NOOP("maintainer")},
        {KSGUI::Supervisor, QT_TR_NOOP("supervisor")},       {KSGUI::Auditor, QT_TR_NOOP("auditor")},
        {KSGUI::User, QT_TR_NOOP("user")},                   {KSGUI::SuperUser, QT_TR_NOOP("super user")},
    };
    QStringList names;
    // A role's name is never broken over two lines of a notice.
    for (const auto& role : roles)
        if (allowed & role.first)
            names << tr(role.second).replace(QLatin1Char(' '), QChar::Nbsp);
    if (names.isEmpty())
        return tr("Your role does not allow this.");
    return tr("Your role does not allow this. Allowed for: %1.").arg(names.join(QStringLiteral(", ")));
}

QString KSDbEnum::refusal(int command)
{
    return refusal(command, QString());
}
