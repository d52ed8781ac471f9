// Notifier re-emits every show call as one signal of the same kind, with the shorter overloads'
// defaults filled in, from QML as from native code and from any thread.
#include "notifier.h"

#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Signal = void (Notifier::*)(QString, QString, QVariantList);

struct Kind
{
    const char* name;
    Signal signal;
    std::function<void(QString, QString, QVariantList)> full;
    std::function<void(QString, QString)> two;
    std::function<void(QString)> one;
};

std::vector<Kind> kinds()
{
    Notifier* n = Notifier::getInstance();
    auto full = [n](void (Notifier::*slot)(QString, QString, QVariantList)) {
        return [n, slot](QString m, QString d, QVariantList c) { (n->*slot)(m, d, c); };
    };
    auto two = [n](void (Notifier::*slot)(QString, QString)) {
        return [n, slot](QString m, QString d) { (n->*slot)(m, d); };
    };
    auto one = [n](void (Notifier::*slot)(QString)) { return [n, slot](QString m) { (n->*slot)(m); }; };
    using F = void (Notifier::*)(QString, QString, QVariantList);
    using T = void (Notifier::*)(QString, QString);
    using O = void (Notifier::*)(QString);
    return {
        {"error", &Notifier::hasError, full(static_cast<F>(&Notifier::showError)),
         two(static_cast<T>(&Notifier::showError)), one(static_cast<O>(&Notifier::showError))},
        {"warning", &Notifier::hasWarning, full(static_cast<F>(&Notifier::showWarning)),
         two(static_cast<T>(&Notifier::showWarning)), one(static_cast<O>(&Notifier::showWarning))},
        {"info", &Notifier::hasInfo, full(static_cast<F>(&Notifier::showInfo)),
         two(static_cast<T>(&Notifier::showInfo)), one(static_cast<O>(&Notifier::showInfo))},
        {"assert", &Notifier::hasAssert, full(static_cast<F>(&Notifier::showAssert)),
         two(static_cast<T>(&Notifier::showAssert)), one(static_cast<O>(&Notifier::showAssert))},
    };
}

// Counts every signal of the notifier, so a call that emits a second kind is caught too.
struct AllSpies
{
    QSignalSpy error{Notifier::getInstance(), &Notifier::hasError};
    QSignalSpy warning{Notifier::getInstance(), &Notifier::hasWarning};
    QSignalSpy info{Notifier::getInstance(), &Notifier::hasInfo};
    QSignalSpy assertion{Notifier::getInstance(), &Notifier::hasAssert};
    QSignalSpy exitRequest{Notifier::getInstance(), &Notifier::hasExitRequest};
    QSignalSpy logoutRequest{Notifier::getInstance(), &Notifier::hasLogoutRequest};
    int total() const
    {
        return error.count() + warning.count() + info.count() + assertion.count() + exitRequest.count() +
               logoutRequest.count();
    }
};

} // namespace

TEST(Notifier, IsOneProcessWideObject)
{
    EXPECT_EQ(Notifier::getInstance(), Notifier::getInstance());
    EXPECT_EQ(Notifier::getInstance()->parent(), nullptr);
}

TEST(Notifier, EveryOverloadEmitsItsKindOnceWithDefaults)
{
    const QVariantList context{QStringLiteral("clients"), 7};
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        AllSpies all;
        QSignalSpy spy(Notifier::getInstance(), kind.signal);

        kind.full(QStringLiteral("m"), QStringLiteral("d"), context);
        kind.two(QStringLiteral("m2"), QStringLiteral("d2"));
        kind.one(QStringLiteral("m3"));

        ASSERT_EQ(spy.count(), 3);
        EXPECT_EQ(all.total(), 3);
        EXPECT_EQ(spy.at(0), (QVariantList{QStringLiteral("m"), QStringLiteral("d"), QVariant(context)}));
        EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("m2"));
        EXPECT_EQ(spy.at(1).at(1).toString(), QStringLiteral("d2"));
        EXPECT_TRUE(spy.at(1).at(2).toList().isEmpty());
        EXPECT_EQ(spy.at(2).at(0).toString(), QStringLiteral("m3"));
        // Empty, not null: the dialog shows no details line, QML sees "" rather than undefined.
        const QString details = spy.at(2).at(1).toString();
        EXPECT_TRUE(details.isEmpty());
        EXPECT_FALSE(details.isNull());
        EXPECT_TRUE(spy.at(2).at(2).toList().isEmpty());
    }
}

TEST(Notifier, RepeatedCallsAreNotMerged)
{
    QSignalSpy spy(Notifier::getInstance(), &Notifier::hasWarning);
    Notifier::getInstance()->showWarning(QStringLiteral("same"));
    Notifier::getInstance()->showWarning(QStringLiteral("same"));
    EXPECT_EQ(spy.count(), 2);
}

TEST(Notifier, ExitAndLogoutRequests)
{
    AllSpies all;
    Notifier::getInstance()->showExit();
    EXPECT_EQ(all.exitRequest.count(), 1);
    Notifier::getInstance()->showLogout();
    EXPECT_EQ(all.logoutRequest.count(), 1);
    EXPECT_EQ(all.total(), 2);
}

// Pages call the overloads by argument count, as the root context publishes the object.
TEST(Notifier, QmlCallsChooseOverloadByArgumentCount)
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("Notifier"), Notifier::getInstance());
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "QtObject { Component.onCompleted: {\n"
                      "  Notifier.showInfo('one');\n"
                      "  Notifier.showInfo('two', 'details');\n"
                      "  Notifier.showInfo('three', 'details', ['pools']);\n"
                      "  Notifier.showLogout();\n"
                      "} }",
                      QUrl());
    AllSpies all;
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    ASSERT_EQ(all.info.count(), 3);
    EXPECT_EQ(all.info.at(0).at(0).toString(), QStringLiteral("one"));
    EXPECT_FALSE(all.info.at(0).at(1).toString().isNull());
    EXPECT_EQ(all.info.at(1).at(1).toString(), QStringLiteral("details"));
    EXPECT_EQ(all.info.at(2).at(2).toList(), QVariantList{QStringLiteral("pools")});
    EXPECT_EQ(all.logoutRequest.count(), 1);
}

// A command run on a worker thread emits there; a receiver on the GUI thread gets it queued.
TEST(Notifier, CallFromWorkerThreadReachesGuiThreadReceiver)
{
    QObject receiver;
    QThread* deliveredOn = nullptr;
    QString message;
    QObject::connect(Notifier::getInstance(), &Notifier::hasError, &receiver,
                     [&](QString msg, QString, QVariantList) {
                         deliveredOn = QThread::currentThread();
                         message = msg;
                     });
    std::unique_ptr<QThread> worker(
        QThread::create([] { Notifier::getInstance()->showError(QStringLiteral("from worker")); }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    EXPECT_EQ(message, QStringLiteral("from worker"));
}
