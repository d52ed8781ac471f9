#pragma once
// Running catalogue statements, and the reference files, for the tree tests.
#include "reference_file.h"
#include "session.h"
#include "tree_models.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace treetest {

inline void exec(const QString& statement)
{
    QSqlQuery q(KSGUI::getDataBase());
    ASSERT_TRUE(q.exec(statement)) << statement.toStdString() << ": " << q.lastError().text().toStdString();
}

// The tree in full against golden/<name>.txt.
inline ::testing::AssertionResult matchesGolden(const QAbstractItemModel& model, const QString& name)
{
    return ksmtest::matchesReference(QStringLiteral(KSM_TEST_SOURCE_DIR "/golden/%1.txt").arg(name),
                                     ksmtest::treeText(model, ksmtest::TreeText::Full));
}

} // namespace treetest
