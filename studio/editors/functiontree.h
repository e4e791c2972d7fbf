#pragma once

#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QTreeView>
#include <QVector>

class QStandardItemModel;

// The API help tree beside the C and Python editors: the robot API functions of the
// current controller type in categories; a function's tool tip is its help, a double
// click hands out its example call.
class FunctionTree : public QTreeView
{
    Q_OBJECT

public:
    struct Function_t
    {
        QString name;
        QString help;
        // [0] the C example, [1] where present the Python one.
        QStringList examples;
    };
    struct Category_t
    {
        QString name;
        QVector<Function_t> functions;
    };

    // p_exampleIndex: 0 in the C editor, 1 in the Python editor.
    explicit FunctionTree(int p_exampleIndex, QWidget *p_parent = nullptr);

    int exampleIndex() const { return m_exampleIndex; }

    // The categories of the current controller type, in display order.
    static void buildCategories(QList<Category_t> &p_categories);
    static QString helpText(const QStringList &p_descriptionLines, const QStringList &p_parameters);
    static QString sensorPortRange();
    static QString modulePortRange();

    static void addMotionFunctions(Category_t &p_category);
    static void addMotionFunctionsType7(Category_t &p_category);
    static void addMotionFunctionsType16(Category_t &p_category);
    static void addMotionFunctionsType19(Category_t &p_category);
    static void addMotionFunctionsType20(Category_t &p_category);
    static void addSoundLightFunctions(Category_t &p_category);
    static void addSoundLightFunctionsType7(Category_t &p_category);
    static void addSoundLightFunctionsType16(Category_t &p_category);
    static void addSoundLightFunctionsType19(Category_t &p_category);
    static void addSoundLightFunctionsType20(Category_t &p_category);
    static void addSensorEntries(Category_t &p_category);
    static void addSensorEntries7(Category_t &p_category);
    static void addSensorEntries16(Category_t &p_category);
    static void addSensorEntries19(Category_t &p_category);
    static void addSensorEntries20(Category_t &p_category);
    static void addLineEntries(Category_t &p_category);
    static void addLineEntries7(Category_t &p_category);
    static void addLineEntries16(Category_t &p_category);
    static void addLineEntries19(Category_t &p_category);
    static void addMathEntries(Category_t &p_category);
    static void addAiEntries(Category_t &p_category);
    static void addAdvancedEntries(Category_t &p_category);

signals:
    void itemDoubleClicked(const QString &p_code);

public slots:
    void onDoubleClicked(const QModelIndex &p_index);

private:
    int m_exampleIndex;
    QStandardItemModel *m_model;
};
