/*
 * Inserts a row with fixed texts through KSGUI::simpleInsert and selects it again by the id that
 * call returned, to show that both columns arrived unchanged.
 */
#include "kscommontest.h"

#include "resource/sqlqueryresource.h"
#include "sqlbuilders.h"

#include <QtTest/QtTest>

void KSCommonTest::simpleInsertTest()
{
    const QString hostname = QStringLiteral("hostname982hfue85t8thg");
    const QString message = QStringLiteral("messagealskdjf984jf4o9f");
    const int id = KSGUI::simpleInsert(QStringLiteral("task_log"),
                                       {{QStringLiteral("hostname"), KSGUI::sqlQuoted(hostname)},
                                        {QStringLiteral("message"), KSGUI::sqlQuoted(message)}},
                                       QString());
    // QVERIFY2 leaves the function when it fails, so the select below is built only with a
    // positive id.
    QVERIFY2(id > 0, "id > 0");
    SqlQueryResource clientResource(
        QStringLiteral("select hostname, message from task_log where record_id = %1;").arg(id));
    QVERIFY2(clientResource.get(QStringLiteral("hostname")).toString() == hostname,
             "clientResource.get(\"hostname\").toString() == hostname");
    QVERIFY2(clientResource.get(QStringLiteral("message")).toString() == message,
             "clientResource.get(\"message\").toString() == message");
}
