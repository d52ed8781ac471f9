#include "ksresource.h"

#include "cataloguelog.h"
#include "ksdbenum.h"
#include "ksrequesttoserverenum.h"

#include <QDebug>

KSResource::KSResource(const QVariant& var, QObject* parent) : AbstractResource(parent)
{
    if (!var.toList().isEmpty())
        post(var);
}

QVariant KSResource::post(const QVariant& var)
{
    QVariantList args = var.toList();
    if (args.isEmpty()) {
        qCWarning(lcCatalogue) << "KSResource::post:"
                               << "!args.isEmpty()";
        return QVariant();
    }
    const int command = args.takeFirst().toInt();
    // Numbers outside both catalogues are refused here rather than by the catalogues' assertions.
    if (command < 0 || command == KSDbEnum::Count || command > 340) {
        mValue = QVariant();
        return mValue;
    }
    try {
        if (command > KSDbEnum::GetPolicyExtraSchedule)
            mValue = KSRequestToServerEnum::commandStringHandler(command)(args);
        else
            mValue = KSDbEnum::commandHandler(command)(args);
    } catch (const std::exception&) {
        mValue = QVariant();
    }
    return mValue;
}

QVariant KSResource::get(const QVariant&)
{
    return mValue;
}

bool KSResource::update()
{
    qCWarning(lcCatalogue) << "KSResource::update is not supported";
    return false;
}

void KSResource::print() {}
