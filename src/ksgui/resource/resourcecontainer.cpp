#include "resourcecontainer.h"

ResourceContainer::ResourceContainer(QObject* parent) : QObject(parent) {}
