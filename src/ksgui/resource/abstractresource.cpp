#include "abstractresource.h"

AbstractResource::AbstractResource(QObject* parent) : QObject(parent) {}

bool AbstractResource::isReady()
{
    return !mTaken.test_and_set();
}

int AbstractResource::id() const
{
    return mId;
}

void AbstractResource::setId(int id)
{
    mId = id;
}
