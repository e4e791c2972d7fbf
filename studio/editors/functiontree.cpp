/*
 * Turns the API functions of the current controller type into a two-level tree of categories and
 * functions. The constructor has buildCategories pick the matching add functions and fill plain
 * structs, then copies these into model items. The example call is stored in the item under
 * Qt::UserRole, where onDoubleClicked finds it again and emits it. The controller type is read
 * while the tree is being built, so an existing tree does not follow a later change of type.
 */
#include "functiontree.h"

#include "commonhelper.h"

#include <QStandardItemModel>

FunctionTree::FunctionTree(int p_exampleIndex, QWidget *p_parent)
    : QTreeView(p_parent)
    , m_exampleIndex(p_exampleIndex)
    , m_model(new QStandardItemModel(this))
{
    QList<Category_t> categories;
    buildCategories(categories);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont treeFont = font();
    treeFont.setPixelSize(18);
    setFont(treeFont);
    for (int i = 0; i < categories.size(); ++i) {
        const Category_t &category = categories.at(i);
        auto *categoryItem = new QStandardItem(category.name);
        QList<QStandardItem *> rows;
        rows.reserve(category.functions.size());
        for (const Function_t &function : category.functions) {
            auto *item = new QStandardItem(function.name);
            item->setToolTip(function.help);
            // With index 1 and only a C example, the size 1 is not greater than 1, so value(0)
            // supplies the C text. For an empty list value(0) gives an empty string instead of
            // failing.
            const QString example = function.examples.size() > m_exampleIndex ? function.examples.at(m_exampleIndex)
                                                                               : function.examples.value(0);
            item->setData(example, Qt::UserRole);
            rows << item;
        }
        categoryItem->insertRows(0, rows);
        m_model->insertRow(i, categoryItem);
    }
    setModel(m_model);
    setHeaderHidden(true);
    connect(this, &QAbstractItemView::doubleClicked, this, &FunctionTree::onDoubleClicked);
}

void FunctionTree::onDoubleClicked(const QModelIndex &p_index)
{
    auto *model = qobject_cast<QStandardItemModel *>(this->model());
    if (!model)
        return;
    const QStandardItem *item = model->itemFromIndex(p_index);
    // A category with functions has children and carries no example, so a double click on it emits
    // nothing.
    if (!item || item->hasChildren())
        return;
    emit itemDoubleClicked(item->data(Qt::UserRole).toString());
}

QString FunctionTree::helpText(const QStringList &p_descriptionLines, const QStringList &p_parameters)
{
    QString text = QStringLiteral("\n");
    for (const QString &line : p_descriptionLines)
        text += line + QLatin1Char('\n');
    // Parameters are numbered from 1 in the order of the call's arguments, so the entry at index 1
    // is labelled 参数2 before translation.
    for (int i = 0; i < p_parameters.size(); ++i)
        text += tr("参数%1").arg(i + 1) + QStringLiteral(" : ") + p_parameters.at(i) + QLatin1Char('\n');
    return text;
}

namespace {
bool isLargeController(int p_type)
{
    return p_type == 4 || p_type == 14;
}
} // namespace

QString FunctionTree::sensorPortRange()
{
    return isLargeController(CommonHelper::instance()->controllerType()) ? QStringLiteral("(P1~P12)")
                                                                         : QStringLiteral("(P1~P5)");
}

QString FunctionTree::modulePortRange()
{
    return isLargeController(CommonHelper::instance()->controllerType()) ? QStringLiteral("(P2~P11)")
                                                                         : QStringLiteral("(P1~P4)");
}

void FunctionTree::buildCategories(QList<Category_t> &p_categories)
{
    const int type = CommonHelper::instance()->controllerType();
    using Builder = void (*)(Category_t &);
    struct TypeBuilders
    {
        Builder motion, soundLight, sensor, line;
    };
    // The default set stays in force for types without a case below, among them 2, 4 and 14.
    TypeBuilders builders{addMotionFunctions, addSoundLightFunctions, addSensorEntries, addLineEntries};
    switch (type) {
    case 7:
        builders = {addMotionFunctionsType7, addSoundLightFunctionsType7, addSensorEntries7, addLineEntries7};
        break;
    case 16:
        builders = {addMotionFunctionsType16, addSoundLightFunctionsType16, addSensorEntries16, addLineEntries16};
        break;
    case 19:
        builders = {addMotionFunctionsType19, addSoundLightFunctionsType19, addSensorEntries19, addLineEntries19};
        break;
    case 20:
        builders = {addMotionFunctionsType20, addSoundLightFunctionsType20, addSensorEntries20, nullptr};
        break;
    default:
        break;
    }
    const auto append = [&p_categories](const QString &p_name, Builder p_builder) {
        // The category is appended first and filled in place; the builder uses the reference only
        // during its call, before another append could move the element.
        p_categories.append(Category_t());
        p_categories.last().name = p_name;
        p_builder(p_categories.last());
    };
    append(tr("运动"), builders.motion);
    append(tr("声光"), builders.soundLight);
    append(tr("传感器"), builders.sensor);
    append(tr("数学"), addMathEntries);
    // Type 2 gets the AI category but not the advanced one, types 4 and 14 get both. That makes
    // six categories for type 2, seven for type 4 and four for type 20.
    if (type == 2 || isLargeController(type))
        append(QStringLiteral("AI"), addAiEntries);
    // Type 20 has a null line builder, and append calls its pointer unchecked, so the test has to
    // come first.
    if (builders.line)
        append(tr("巡线"), builders.line);
    if (isLargeController(type))
        append(tr("高级"), addAdvancedEntries);
}
