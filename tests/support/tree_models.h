#pragma once
// What the tree tests share: Qt's model checker on a tree, and a tree read back as text, one
// line per row, for inline expectations and reference files. The text works on a tree and on a
// proxy over one: it reads the cells through the roles col0 to col9. Header only: the tests that
// use it link the tree models.
#include "abstracttreemodel.h"

#include <QAbstractItemModelTester>
#include <QStringList>

namespace ksmtest {

// Checks the model at every signal for as long as it lives; the first broken rule ends the test.
inline void watchModel(QAbstractItemModel* model)
{
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
}

enum class TreeText {
    Names,          // column-0 text
    NamesAndStatus, // column-0 text, then "[status]"
    Full,           // every cell's text, " | " between them, then "#id type status"
};

inline void treeText(const QAbstractItemModel& model, const QModelIndex& parent, int depth, TreeText what,
                     QStringList& out)
{
    constexpr int firstRole = Qt::UserRole + 1; // col0
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex i = model.index(r, 0, parent);
        const CustomType* first = cellOf(model.data(i, firstRole));
        QStringList cells{first ? first->text() : QString()};
        if (what == TreeText::Full) {
            for (int role = firstRole + 1; role < firstRole + 10; ++role) {
                const CustomType* cell = cellOf(model.data(i, role));
                if (!cell)
                    break;
                cells << cell->text().simplified();
            }
            while (cells.size() > 1 && cells.last().isEmpty())
                cells.removeLast();
        }
        QString line = QString(depth * 2, QLatin1Char(' ')) + cells.join(QStringLiteral(" | "));
        if (what == TreeText::NamesAndStatus)
            line += QStringLiteral(" [%1]").arg(first ? first->status() : 0);
        else if (what == TreeText::Full && first)
            line += QStringLiteral("  #%1 type %2 status %3")
                        .arg(first->id())
                        .arg(first->type())
                        .arg(first->status());
        out << line;
        treeText(model, i, depth + 1, what, out);
    }
}

inline QStringList treeText(const QAbstractItemModel& model, TreeText what = TreeText::Names)
{
    QStringList out;
    treeText(model, QModelIndex(), 0, what, out);
    return out;
}

} // namespace ksmtest
