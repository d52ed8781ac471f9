#include "moduleparametersparser.h"

ModuleParametersParser::ModuleParametersParser(QObject* parent) : QObject(parent) {}
