#pragma once
// A resource that runs one command by number, without permission check or notification.
#include "abstractresource.h"

class KSResource : public AbstractResource
{
    Q_OBJECT
public:
    explicit KSResource(const QVariant& var = QVariant(), QObject* parent = nullptr);

public slots:
    QVariant get(const QVariant& var) override;
    QVariant post(const QVariant& var) override;
    bool update() override;
    void print() override;

private:
    QVariant mValue;
};
