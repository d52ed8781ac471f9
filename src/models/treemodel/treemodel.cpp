#include "treemodel.h"

TreeModel::TreeModel(QObject* parent) : QObject(parent) {}
