#pragma once
// The demo's users, made the way an installation gets its users: through the manager's own user
// and role commands, run by the catalogue superuser. Their catalogue rights are thus exactly
// those the role commands grant, also for users an earlier load made.
#include <QString>
#include <QStringList>
#include <QVector>

namespace demo {

struct DemoUser
{
    QString name;
    QString group; // notification group
    QString fullName;
    QString email;
    int command;         // the role command, or -1 for a plain user
    QStringList objects; // the client groups or media servers of the role
};

// Every name gets `suffix` appended (tests share one cluster, where roles are global).
QVector<DemoUser> demoUsers(const QString& suffix = QString());

// Creates the users on the session's catalogue as the logged-in superuser session, each with
// `password`, gives them their roles and the demo rows that name them. A user that the catalogue
// has already keeps its roles and password; its grants are brought to those of its roles.
// Returns the first failure's text, or an empty text.
QString createDemoUsers(const QString& password, const QString& suffix = QString());

} // namespace demo
