#pragma once
// A client created, read, changed, its password reset, and deleted.
#include <QMetaType>
#include <QObject>

class ClientsTest : public QObject
{
    Q_OBJECT
public:
    explicit ClientsTest(QObject* parent = nullptr) : QObject(parent) {}
    ClientsTest(const ClientsTest&) : QObject(nullptr) {}

private slots:
    void operateClients();
};

Q_DECLARE_METATYPE(ClientsTest)
