#pragma once
// Which pool the backup system uses when another is unavailable: the writes of the pool
// substitution pages, each behind the session's permission on pool_substitution.
#include <QObject>
#include <QVariantList>

class PoolSubstitutions : public QObject
{
    Q_OBJECT
public:
    explicit PoolSubstitutions(QObject* parent = nullptr);

    // Whether the session may change substitutions.
    Q_INVOKABLE bool permitted() const;
    // Substitutes the pool by another; a refusal is shown and false returned, nothing written.
    Q_INVOKABLE bool add(int pool, int substitution);
    // Removes the substitutions of these ids in one statement.
    Q_INVOKABLE bool remove(const QVariantList& ids);
};
