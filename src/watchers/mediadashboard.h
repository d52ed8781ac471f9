#pragma once
// The figures of one media server for the servers page.
#include <QObject>

class MediaDashboard : public QObject
{
    Q_OBJECT
public:
    explicit MediaDashboard(QObject* parent);
};
