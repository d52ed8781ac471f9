#include "ksdbenum.h"

KSDbEnum::KSDbEnum(QObject* parent) : QObject(parent) {}

KSDbEnum* KSDbEnum::getInstance()
{
    static KSDbEnum instance;
    return &instance;
}
