#pragma once
// What the three mail proxies share: the source check and the status of a source row.
#include "abstracttreemodel.h"
#include "exceptions.h"
#include "modelslog.h"
#include "notifier.h"

#include <QDebug>

template <class Variant> bool mailSourceMatches(QAbstractItemModel* model)
{
    if (qobject_cast<Variant*>(model))
        return true;
    const QString message =
        KSGUI::assertText(QStringLiteral("filterAcceptsRow"), QStringLiteral("model"), __FILE__, __LINE__);
    qCCritical(lcModels).noquote() << message;
    Notifier::getInstance()->showAssert(message);
    return false;
}

inline int chosenStatus(QAbstractItemModel* model, const QModelIndex& index)
{
    const CustomType* cell = cellOf(model->data(index, Qt::UserRole + 1));
    return cell ? cell->status() : 0;
}
