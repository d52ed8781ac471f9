// kestrova-demo-login <server host> <user>, the password on standard input: one login and logout
// through the session object, printing whether the session opened. The password stays off the
// command line, where any user's ps would show it.
#include "authorizer.h"
#include "guiconfig.h"
#include "notifier.h"

#include <QApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: kestrova-demo-login <server host> <user> (password on standard input)\n");
        return 2;
    }
    std::string password;
    std::getline(std::cin, password);
    QApplication app(argc, argv);
    GuiConfig::init(GuiConfig::ksm);
    const QString host = QString::fromLocal8Bit(argv[1]);
    const QString user = QString::fromLocal8Bit(argv[2]);
    auto show = [](const char* kind) {
        return [kind](const QString& message, const QString& details) {
            std::fprintf(stderr, "demo-login: %s: %s %s\n", kind, message.toLocal8Bit().constData(),
                         details.toLocal8Bit().constData());
        };
    };
    QObject::connect(Notifier::getInstance(), &Notifier::hasAssert, show("assertion"));
    QObject::connect(Notifier::getInstance(), &Notifier::hasError, show("error"));
    QObject::connect(Notifier::getInstance(), &Notifier::hasWarning, show("warning"));

    Authorizer* authorizer = Authorizer::getInstance();
    int status = 1;
    QObject::connect(authorizer, &Authorizer::loggedIn, [&] {
        std::printf("demo-login: session opened for %s on %s (%s)\n", user.toLocal8Bit().constData(),
                    host.toLocal8Bit().constData(), authorizer->getUserRole().toLocal8Bit().constData());
        status = 0;
    });
    QObject::connect(authorizer, &Authorizer::failed, [](int code) {
        std::printf("demo-login: login failed: %s\n", resultCodeText(code).toLocal8Bit().constData());
    });
    authorizer->auth({host, user, QString::fromStdString(password)});
    // The alive timeout arrives on a thread of its own; give it time to end before leaving.
    QEventLoop wait;
    QTimer::singleShot(500, &wait, &QEventLoop::quit);
    wait.exec();
    authorizer->logOut();
    return status;
}
