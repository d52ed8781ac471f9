#pragma once
// Partner systems, export rules and import rules: each created, read back and compared with
// its parameters, changed, compared again and removed; the rules' partner system goes after each
// test function.
#include "maintest.h"

#include <QMetaType>
#include <QObject>

class ExportImportTest : public QObject
{
    Q_OBJECT
public:
    explicit ExportImportTest(QObject* parent = nullptr) : QObject(parent) {}
    ExportImportTest(const ExportImportTest&) : QObject(nullptr) {}

private slots:
    void operateEISystemList();
    void operateExportRules();
    void operateImportRules();
    void cleanup();

private:
    // The partner system a rule test added and cleanup has not removed yet (0: none).
    unsigned systemId = 0;
    bool systemAdded = false;

    void addSystem(const TestSequence& test);
    void removeSystem();
};

Q_DECLARE_METATYPE(ExportImportTest)
