#include "model.h"

Model::Model(QObject* parent) : QObject(parent) {}
