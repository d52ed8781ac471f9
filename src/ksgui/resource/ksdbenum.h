#pragma once
// The catalogue command catalogue, published to QML as the singleton type KSDb.
#include <QObject>

class KSDbEnum : public QObject
{
    Q_OBJECT
public:
    explicit KSDbEnum(QObject* parent = nullptr);

    static KSDbEnum* getInstance();
};
