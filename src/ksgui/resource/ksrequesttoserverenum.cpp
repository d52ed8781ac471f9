#include "ksrequesttoserverenum.h"

KSRequestToServerEnum::KSRequestToServerEnum(QObject* parent) : QObject(parent) {}

KSRequestToServerEnum* KSRequestToServerEnum::getInstance()
{
    static KSRequestToServerEnum instance;
    return &instance;
}
