#include "bandwidthtest.h"

#include "scenariosteps.h"

void BandwidthTest::operateBandwidth()
{
    scenario::CrudSteps steps;
    steps.className = QString::fromLatin1(metaObject()->className());
    steps.slotName = QStringLiteral("operateBandwidth");
    steps.add = QStringLiteral("addClientBandwidth");
    steps.get = QStringLiteral("getClientBandwidth");
    steps.update = QStringLiteral("updateClientBandwidth");
    steps.remove = QStringLiteral("deleteClientBandwidth");
    steps.keyName = QStringLiteral("bwId");
    scenario::runCrud(steps);
}
