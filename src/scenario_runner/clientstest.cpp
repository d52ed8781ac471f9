#include "clientstest.h"

#include "scenariosteps.h"

void ClientsTest::operateClients()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateClients");
    steps.add = QStringLiteral("addClient");
    steps.get = QStringLiteral("getClientSettings");
    steps.update = QStringLiteral("updateClientSettings");
    steps.remove = QStringLiteral("deleteClient");
    steps.keyName = QStringLiteral("clientId");
    steps.blankAfterExec = false;
    // The password is reset whatever the fill option says.
    steps.afterUpdate = [](const TestSequence&, const QVariant& key) {
        scenario::runCatalogue(QStringLiteral("resetClientPassword"), {key});
        scenario::stepPause();
    };
    scenario::runCrud(steps);
}
