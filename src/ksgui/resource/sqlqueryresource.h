#pragma once
// A catalogue look-up for QML: runs its SQL text on the main catalogue connection and answers
// single values, columns and row positions out of the result.
#include "abstractresource.h"

#include <QSqlQuery>
#include <QString>

#include <memory>

class SqlQueryResource : public AbstractResource
{
    Q_OBJECT
public:
    explicit SqlQueryResource(const QString& query, QObject* parent = nullptr);
    ~SqlQueryResource() override;

public slots:
    QVariant get(const QVariant& var) override;
    QVariant post(const QVariant& var) override;
    bool update() override;
    void print() override;

private:
    QVariant valueOf(const QString& column);
    QStringList columnValues(const QString& column);
    int rowOf(const QString& column, const QString& value);
    QVariant valueWhere(const QString& column, const QString& value, const QString& resultColumn);

    std::unique_ptr<QSqlQuery> mQuery;
    const QString mQueryText;
};
