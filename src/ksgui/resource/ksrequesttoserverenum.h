#pragma once
// The server command catalogue, published to QML as the singleton type KSServ.
#include <QObject>

class KSRequestToServerEnum : public QObject
{
    Q_OBJECT
public:
    explicit KSRequestToServerEnum(QObject* parent = nullptr);

    static KSRequestToServerEnum* getInstance();
};
