#pragma once

#include "codegentest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <QtTest>

namespace codegen_test {

// The per-family table slots both generator tests run: each row's block is
// rendered by the test's generator and compared with the row's column of its language.
class FamilyTableTest : public QObject
{
    Q_OBJECT
public:
    explicit FamilyTableTest(const char *p_column) : m_column(p_column) {}

protected:
    // The generator's text of one block, in the form the rows write it.
    virtual QString rendered(const QJsonArray &p_block) = 0;

private slots:
    void control_data() { addColumns(); addControlRows(); }
    void control() { check(); }
    void data_data() { addColumns(); addDataRows(); }
    void data() { check(); }
    void motion_data() { addColumns(); addMotionRows(); }
    void motion() { check(); }
    void patrol_data() { addColumns(); addPatrolRows(); }
    void patrol() { check(); }
    void sensors_data() { addColumns(); addSensorRows(); }
    void sensors() { check(); }
    void display_data() { addColumns(); addDisplayRows(); }
    void display() { check(); }
    void recognition_data() { addColumns(); addRecognitionRows(); }
    void recognition() { check(); }
    void machineLearning_data() { addColumns(); addMachineLearningRows(); }
    void machineLearning() { check(); }
    void moduleR3_data() { addColumns(); addModuleR3Rows(); }
    void moduleR3() { check(); }
    void moduleR9_data() { addColumns(); addModuleR9Rows(); }
    void moduleR9() { check(); }
    void moduleJ4_data() { addColumns(); addModuleJ4Rows(); }
    void moduleJ4() { check(); }
    void moduleAiPatrol_data() { addColumns(); addModuleAiPatrolRows(); }
    void moduleAiPatrol() { check(); }
    void mendedFaults_data() { addColumns(); addFaultRows(); }
    void mendedFaults() { check(); }

private:
    void check()
    {
        QFETCH(QString, block);
        const QString expected = *static_cast<QString *>(QTest::qData(m_column, qMetaTypeId<QString>()));
        const QJsonArray array = QJsonDocument::fromJson(block.toUtf8()).array();
        QVERIFY2(!array.isEmpty(), qPrintable(block));
        QCOMPARE(rendered(array), expected);
    }

    const char *m_column;
};

} // namespace codegen_test
