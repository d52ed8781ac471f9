#include "authtest.h"

#include "authorizer.h"
#include "maintest.h"
#include "scenariolog.h"

#include <QDebug>
#include <QtTest/QtTest>

#include <unistd.h>

void AuthTest::AuthTest1()
{
    if (Authorizer::getInstance()->checkVersion(QStringLiteral("noServer")))
        QTest::qFail("Ping of server which doesn't exist", __FILE__, __LINE__);
    else
        sleep(1);
}

void AuthTest::AuthTest2()
{
    MainTest* runner = MainTest::getInstance();
    const QList<TestSequence> tests =
        runner->getTests(QString::fromLatin1(metaObject()->className()), QStringLiteral("AuthTest2"));
    runner->setSecs(1);
    for (const TestSequence& test : tests) {
        const QVariantList data = runner->getParams(test, QStringLiteral("auth"));
        if (data.size() < 3)
            QFAIL("A test of AuthTest2 needs an \"auth\" function with host, user and password");
        QString host = data.at(0).toString();
        if (host == MainTest::hostnameTag())
            host = runner->host();
        QString password = data.at(2).toString();
        if (password == MainTest::passwordTag())
            password = Authorizer::getInstance()->getDevPassword();
        Authorizer::getInstance()->auth({host, data.at(1).toString(), password});
        QVERIFY2(Authorizer::getInstance()->getAuth().auth_ok,
                 "Authorizer::getInstance()->getAuth().auth_ok");
        sleep(runner->pauseSeconds);
        if (runner->isClear()) {
            QVERIFY2(runner->resetDB(), "MainTest::getInstance()->resetDB()");
            sleep(runner->pauseSeconds);
        }
        qCDebug(lcScenario) << "";
    }
}
