#include "demo_users.h"

#include "exceptions.h"
#include "ksdbenum.h"
#include "permissions.h"
#include "privileges.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace demo {

namespace {

// The command as a page runs it, permission check included; its failure text or an empty text.
QString run(int command, const QVariantList& args)
{
    if (!KSGUI::checkUsersPermissions(command, QString()))
        return QStringLiteral("%1: Permission denied").arg(KSDbEnum::commandName(command));
    try {
        KSDbEnum::getInstance(); // wires the command table
        KSDbEnum::commandHandler(command)(args);
        return QString();
    } catch (const std::exception& e) {
        return QStringLiteral("%1: %2").arg(KSDbEnum::commandName(command), QString::fromUtf8(e.what()));
    }
}

bool userExists(const QString& name)
{
    QSqlQuery query(KSGUI::getDataBase());
    return query.exec(QStringLiteral("SELECT 1 FROM users WHERE username=%1").arg(KSGUI::sqlQuoted(name))) &&
           query.next();
}

QString userId(const QString& name)
{
    QSqlQuery query(KSGUI::getDataBase());
    if (query.exec(QStringLiteral("SELECT id FROM users WHERE username=%1").arg(KSGUI::sqlQuoted(name))) &&
        query.next())
        return query.value(0).toString();
    return QString();
}

// A role left from an earlier load of the demo catalogue (roles belong to the cluster, the
// database was made again) is dropped, so that the user command can make it afresh.
QString dropStaleRole(const QString& name)
{
    QSqlQuery query(KSGUI::getDataBase());
    if (!query.exec(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname=%1").arg(KSGUI::sqlQuoted(name))))
        return query.lastError().text();
    if (!query.next())
        return QString();
    const QString role = KSGUI::sqlRoleName(name);
    for (const QString& statement :
         {QStringLiteral("DROP OWNED BY %1").arg(role), QStringLiteral("DROP ROLE %1").arg(role)})
        if (!query.exec(statement))
            return QStringLiteral("%1: %2").arg(statement, query.lastError().text());
    return QString();
}

// A user an earlier load made keeps its roles; what they grant is brought to what the role
// commands grant now: secrets column by column, CREATEROLE for supervisors alone.
QString alignGrants(const QString& name)
{
    try {
        const unsigned char roles = KSGUI::catalogueRoleFlags(name);
        if (!KSGUI::limitSecretColumns(name, roles))
            return QStringLiteral("%1: the secret columns' grants failed").arg(name);
        QSqlQuery query(KSGUI::getDataBase());
        const QString attribute =
            (roles & KSGUI::Supervisor) ? QStringLiteral("CREATEROLE") : QStringLiteral("NOCREATEROLE");
        if (!query.exec(QStringLiteral("ALTER USER %1 WITH %2").arg(KSGUI::sqlRoleName(name), attribute)))
            return query.lastError().text();
        return QString();
    } catch (const std::exception& e) {
        return QStringLiteral("%1: %2").arg(name, QString::fromUtf8(e.what()));
    }
}

QString execute(const QString& statement)
{
    QSqlQuery query(KSGUI::getDataBase());
    return query.exec(statement) ? QString()
                                 : QStringLiteral("%1: %2").arg(statement, query.lastError().text());
}

} // namespace

QVector<DemoUser> demoUsers(const QString& suffix)
{
    const QString s = suffix;
    return {
        {QStringLiteral("ivanova") + s,
         QStringLiteral("Administrators"),
         QStringLiteral("Anna Ivanova"),
         QStringLiteral("ivanova%1@example.org").arg(s),
         KSDbEnum::AddToAdministrators,
         {QStringLiteral("Office")}},
        {QStringLiteral("petrov") + s,
         QStringLiteral("Maintainers"),
         QStringLiteral("Pavel Petrov"),
         QStringLiteral("petrov%1@example.org").arg(s),
         KSDbEnum::AddToMaintainers,
         {QStringLiteral("kestrova-media"), QStringLiteral("backup-ms2")}},
        {QStringLiteral("sidorov") + s,
         QStringLiteral("Supervisors"),
         QStringLiteral("Sergei Sidorov"),
         QStringLiteral("sidorov%1@example.org").arg(s),
         KSDbEnum::AddToSupervisors,
         {}},
        {QStringLiteral("smirnova") + s,
         QStringLiteral("Supervisors"),
         QStringLiteral("Svetlana Smirnova"),
         QStringLiteral("smirnova%1@example.org").arg(s),
         KSDbEnum::AddToAuditors,
         {}},
        {QStringLiteral("kuznetsov") + s,
         QStringLiteral("Nobody"),
         QStringLiteral("Konstantin Kuznetsov"),
         QStringLiteral("kuznetsov%1@example.org").arg(s),
         -1,
         {}},
    };
}

QString createDemoUsers(const QString& password, const QString& suffix)
{
    const QVector<DemoUser> users = demoUsers(suffix);
    for (const DemoUser& u : users) {
        if (userExists(u.name)) {
            const QString failure = alignGrants(u.name);
            if (!failure.isEmpty())
                return failure;
            continue;
        }
        QString failure = dropStaleRole(u.name);
        if (failure.isEmpty())
            failure = run(KSDbEnum::AddUser,
                          {u.name, u.group, u.fullName, QString(), QString(), QString(), u.email, password});
        if (u.command >= 0 && u.objects.isEmpty() && failure.isEmpty())
            failure = run(u.command, {u.name});
        for (const QString& object : u.objects)
            if (failure.isEmpty())
                failure = run(u.command, {u.name, object});
        if (!failure.isEmpty())
            return failure;
    }
    // The rows of the demo data that name users: the vault's method is open to the administrator
    // and the supervisor, who also owns the weekly report.
    QString failure;
    const QString ivanova = userId(users.at(0).name);
    const QString sidorov = userId(users.at(2).name);
    QSqlQuery linked(KSGUI::getDataBase());
    if (linked.exec(QStringLiteral("SELECT 1 FROM secret_methods_user_access_list")) && !linked.next())
        failure = run(KSDbEnum::AddUserMethodLink,
                      {QStringLiteral("Office vault"), QStringLiteral("Database password"),
                       QVariantList{ivanova.toInt(), sidorov.toInt()}});
    if (failure.isEmpty())
        failure = execute(
            QStringLiteral("UPDATE reports SET owner=%1 WHERE name='Weekly office report' AND owner=1")
                .arg(sidorov));
    return failure;
}

} // namespace demo
