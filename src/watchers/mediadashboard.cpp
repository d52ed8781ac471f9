#include "mediadashboard.h"

MediaDashboard::MediaDashboard(QObject* parent) : QObject(parent) {}
