#pragma once
// Id-addressed SQL look-ups and command runs for QML pages.
#include <QObject>

class ResourceContainer : public QObject
{
    Q_OBJECT
public:
    explicit ResourceContainer(QObject* parent = nullptr);
};
