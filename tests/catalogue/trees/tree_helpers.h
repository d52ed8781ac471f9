#pragma once
// Reading a tree model back as text, and running catalogue statements, for the tree tests.
#include "abstracttreemodel.h"
#include "session.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace treetest {

// One line per node: indentation by depth, column-0 text, then "[status]" when asked.
inline void dump(const AbstractTreeModel& model, const QModelIndex& parent, int depth, bool status,
                 QStringList& out)
{
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex i = model.index(r, 0, parent);
        QString line = QString(depth * 2, QLatin1Char(' ')) + model.getText(i, 0);
        if (status)
            line += QStringLiteral(" [%1]").arg(model.getStatus(i));
        out << line;
        dump(model, i, depth + 1, status, out);
    }
}

inline QStringList dump(const AbstractTreeModel& model, bool status = false)
{
    QStringList out;
    dump(model, QModelIndex(), 0, status, out);
    return out;
}

inline void exec(const QString& statement)
{
    QSqlQuery q(KSGUI::getDataBase());
    ASSERT_TRUE(q.exec(statement)) << statement.toStdString() << ": " << q.lastError().text().toStdString();
}

} // namespace treetest
