// kestrova-demo-users <catalogue host> <port> <database> <superuser>: makes the demo's users
// through the manager's user and role commands. The superuser's password is read from
// KSM_CATALOGUE_PASSWORD, never from the command line.
#include "demo_users.h"
#include "guiconfig.h"
#include "session.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: kestrova-demo-users <host> <port> <database> <superuser>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    GuiConfig::init(GuiConfig::ksm);
    KSGUI::SessionState& session = KSGUI::SessionState::instance();
    AuthData& auth = session.authRef();
    auth.db_host = QString::fromLocal8Bit(argv[1]);
    auth.db_port = QString::fromLocal8Bit(argv[2]);
    auth.db_name = QString::fromLocal8Bit(argv[3]);
    auth.username = QString::fromLocal8Bit(argv[4]);
    auth.super_user_name = auth.username;
    auth.password = qEnvironmentVariable("KSM_CATALOGUE_PASSWORD");
    auth.role_flags = KSGUI::User | KSGUI::SuperUser;
    auth.auth_ok = true;
    if (session.initDb() != KSGUI::DbInitSuccess) {
        std::fprintf(stderr, "demo-users: the catalogue did not open\n");
        return 1;
    }
    const QString failure = demo::createDemoUsers(QStringLiteral("demo"));
    session.closeConnections();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "demo-users: %s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
