// Which of the sibling applications has which feature, and the switches fixed for this program.
#include "guiconfig.h"

const QMap<int, QList<GuiConfig::App>> GuiConfig::features = [] {
    const QList<App> all{ksm, ksc, kskey, ksinit};
    const QList<App> managers{ksm, ksc};
    const QList<App> manager{ksm};
    QMap<int, QList<App>> table;
    for (int f : {0, 3, 7, 8, 10})
        table.insert(f, all);
    for (int f : {4, 5, 6})
        table.insert(f, managers);
    for (int f : {1, 2, 9, 11, 12, 13, 14, 15, 16})
        table.insert(f, manager);
    return table;
}();

bool GuiConfig::isFeatureAvailable(int feature, App app)
{
    return features.value(feature).contains(app);
}

bool GuiConfig::isDeveloperMode() const
{
    return false;
}

bool GuiConfig::isUsedMsAd() const
{
    return true;
}
