#pragma once
// The SQL table model that the table pages bind to.
#include <QObject>

class Model : public QObject
{
    Q_OBJECT
public:
    explicit Model(QObject* parent);
};
