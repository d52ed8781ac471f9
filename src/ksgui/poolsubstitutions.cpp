#include "poolsubstitutions.h"

#include "notifier.h"
#include "permissions.h"
#include "privilegetable.h"
#include "session.h"
#include "valuechecks.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

const QString table = QStringLiteral("pool_substitution");

bool refusedWithoutPermission(const PoolSubstitutions& s)
{
    if (s.permitted())
        return false;
    Notifier::getInstance()->showError(QObject::tr("Permission denied"), table, QVariantList());
    return true;
}

bool run(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement))
        return true;
    // The statement holds numbers only; its text helps whoever reads the error.
    Notifier::getInstance()->showError(query.lastError().text(), statement, QVariantList());
    return false;
}

QString poolName(QSqlQuery& query, int id)
{
    if (query.exec(QStringLiteral("SELECT pool_name FROM pool_list WHERE id = %1").arg(id)) && query.first())
        return query.value(0).toString();
    return QString::number(id);
}

} // namespace

PoolSubstitutions::PoolSubstitutions(QObject* parent) : QObject(parent) {}

bool PoolSubstitutions::permitted() const
{
    return KSGUI::checkUsersPermissions(KSGUI::CatalogueCommandCount, table);
}

bool PoolSubstitutions::add(int pool, int substitution)
{
    if (refusedWithoutPermission(*this))
        return false;
    if (pool <= 0 || substitution <= 0)
        return false;
    if (pool == substitution) {
        Notifier::getInstance()->showWarning(tr("Unable to substitute pool to itself"), QString(),
                                             QVariantList());
        return false;
    }
    QSqlQuery query(KSGUI::getDataBase());
    if (!run(query, QStringLiteral("select id from pool_substitution where pool = %1 and substitution = %2;")
                        .arg(pool)
                        .arg(substitution)))
        return false;
    if (query.first()) {
        Notifier::getInstance()->showWarning(tr("This substitution is used already: \n") +
                                                 poolName(query, pool) + QStringLiteral(" --> ") +
                                                 poolName(query, substitution),
                                             QString(), QVariantList());
        return false;
    }
    return run(query, QStringLiteral("INSERT INTO pool_substitution (pool, substitution) VALUES (%1, %2)")
                          .arg(pool)
                          .arg(substitution));
}

bool PoolSubstitutions::remove(const QVariantList& ids)
{
    if (refusedWithoutPermission(*this))
        return false;
    QStringList keys;
    for (const QVariant& id : ids)
        keys << QString::number(KSGUI::checkedKey(id, 1, KSGUI::keyMax, QObject::tr("Pool substitution id")));
    if (keys.isEmpty())
        return false;
    QSqlQuery query(KSGUI::getDataBase());
    return run(query, QStringLiteral("DELETE FROM pool_substitution WHERE id IN (%1)")
                          .arg(keys.join(QStringLiteral(" , "))));
}
