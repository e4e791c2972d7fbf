/*
 * Keeps motion pages as a flat, one-column list model and converts them to and from JSON. Pages
 * are heap objects owned by the model, while steps and their servo entries are held by value
 * inside a page. Only pages are rows, so a change made directly to a step raises no model signal.
 * Reading replaces the whole content inside a model reset, and numbers are held to fixed limits as
 * they come in, so later arithmetic can rely on them.
 */
#include "actionmodel.h"

#include "trtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <functional>

namespace actions {

namespace {

// Ends a model reset on every way out of read and write.
class ResetGuard
{
public:
    explicit ResetGuard(std::function<void()> p_end) : m_end(std::move(p_end)) {}
    ~ResetGuard() { m_end(); }

private:
    std::function<void()> m_end;
};

// No servo number, time or count of a real document comes near these; within them a
// reader's arithmetic on one value (an angle in hundredths, in servo steps, as a float;
// a move and its hold added) stays within an int.
constexpr int kLargestInt = 1000000000;
// In hundredths this limit is 100000000, and two values of kLargestInt add up to 2000000000; both
// stay below an int's 2147483647.
constexpr double kLargestAngle = 1000000.0;

// A whole number as the document gives it (not one, or beyond an int: 0), held to the
// range its readers can take.
int intOf(const QJsonObject &p_object, const char *p_key)
{
    // A missing key also gives 0; 1500000000 fits an int but is cut to 1000000000.
    return qBound(-kLargestInt, p_object.value(QLatin1String(p_key)).toInt(0), kLargestInt);
}

// An angle in degrees, held to the range its readers can take.
double angleOf(const QJsonObject &p_object, const char *p_key)
{
    const double angle = p_object.value(QLatin1String(p_key)).toDouble(0.0);
    // NaN is tested first because it compares false with both limits, so clamping has no meaning
    // for it.
    return std::isnan(angle) ? 0.0 : qBound(-kLargestAngle, angle, kLargestAngle);
}

}  // namespace

ActionModel::ActionModel(QObject *p_parent) : QAbstractItemModel(p_parent) {}

ActionModel::~ActionModel()
{
    deletePages();
}

QModelIndex ActionModel::index(int p_row, int p_column, const QModelIndex &) const
{
    // Rows are not checked here: row 99 of an empty model still gets an index that counts as
    // valid. That is why data and setData compare the row with the page count themselves.
    return createIndex(p_row, p_column);
}

QModelIndex ActionModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int ActionModel::rowCount(const QModelIndex &) const
{
    return pages.size();
}

int ActionModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ActionModel::data(const QModelIndex &p_index, int p_role) const
{
    const int row = p_index.row();
    if (row < 0 || row >= pages.size())
        return QVariant();
    switch (p_role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return pages.at(row)->name;
    case Qt::DecorationRole:
        // The decoration is text, not an icon: row 0 gives "1".
        return QString::number(row + 1);
    default:
        return QVariant();
    }
}

bool ActionModel::setData(const QModelIndex &p_index, const QVariant &p_value, int p_role)
{
    if (p_role != Qt::EditRole || !p_index.isValid() || p_index.row() < 0 || p_index.row() >= pages.size())
        return false;
    pages.at(p_index.row())->name = p_value.toString();
    // An empty role list tells views that any role may have changed.
    emit dataChanged(p_index, p_index, {});
    return true;
}

Qt::ItemFlags ActionModel::flags(const QModelIndex &p_index) const
{
    if (!p_index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractItemModel::flags(p_index) | Qt::ItemIsEditable;
}

bool ActionModel::insertRows(int p_row, int p_count, const QModelIndex &)
{
    // The range is announced before the pages exist, as Qt requires, and exactly as passed in.
    // Callers must therefore give a row from 0 to the page count and a count of at least 1.
    beginInsertRows(QModelIndex(), p_row, p_row + p_count - 1);
    for (int i = 0; i < p_count; ++i) {
        auto *page = new ActionPage_t;
        // The number comes from the page count, not the row: a page inserted at the top of three
        // is numbered 4. After removals a number can occur twice.
        page->name = TRText::instance()->text(QStringLiteral("k_action")) + QString::number(pages.size() + 1);
        pages.insert(qBound(0, p_row, pages.size()), page);
    }
    endInsertRows();
    return true;
}

bool ActionModel::removeRows(int p_row, int p_count, const QModelIndex &)
{
    beginRemoveRows(QModelIndex(), p_row, p_row + p_count - 1);
    for (int i = 0; i < p_count; ++i) {
        // Later pages move down after each take, so the same row is taken every time. Pointers to
        // a removed page are dead from here on.
        if (p_row >= 0 && p_row < pages.size())
            delete pages.takeAt(p_row);
    }
    endRemoveRows();
    return true;
}

void ActionModel::clear()
{
    beginResetModel();
    deletePages();
    endResetModel();
}

// Raises no signals itself, so clear and read call it inside a model reset; the destructor needs
// none.
void ActionModel::deletePages()
{
    qDeleteAll(pages);
    pages.clear();
}

bool ActionModel::read(const QByteArray &p_bytes)
{
    beginResetModel();
    ResetGuard guard([this] { endResetModel(); });
    // The old pages go before the new bytes are parsed, so a refused read leaves the model empty.
    deletePages();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(p_bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        errorString = error.errorString();
        return false;
    }
    // A top-level array parses without error but gives an empty object here, and is then refused
    // for lacking "actions".
    const QJsonObject top = document.object();
    // A version given as text reads as 0 and passes.
    if (top.contains(QLatin1String("version")) && top.value(QLatin1String("version")).toInt(0) > 1) {
        errorString = TRText::instance()->text(QStringLiteral("k_please_upgrade_the_software"));
        return false;
    }
    if (!top.contains(QLatin1String("actions"))) {
        errorString = TRText::instance()->text(QStringLiteral("k_action_file_is_damaged"));
        return false;
    }

    // If "actions" is present but is not an array, this is empty and the read succeeds with no
    // pages.
    const QJsonArray actionArray = top.value(QLatin1String("actions")).toArray();
    for (const QJsonValue &pageValue : actionArray) {
        const QJsonObject object = pageValue.toObject();
        auto *page = new ActionPage_t;
        // Appended before it is filled, so the model owns the page from the start.
        pages.append(page);
        page->name = object.value(QLatin1String("name")).toString();
        page->nextPage = intOf(object, "nextpage");
        page->exitPage = intOf(object, "exitpage");
        page->repeatTimes = intOf(object, "repeattimes");
        page->rate = intOf(object, "rate");
        const QJsonArray stepArray = object.value(QLatin1String("steps")).toArray();
        for (const QJsonValue &stepValue : stepArray) {
            const QJsonObject stepObject = stepValue.toObject();
            ActionStep_t step;
            step.duration = intOf(stepObject, "duration");
            step.waitTime = intOf(stepObject, "waittime");
            const QJsonArray serveArray = stepObject.value(QLatin1String("serves")).toArray();
            for (const QJsonValue &serveValue : serveArray) {
                const QJsonObject serveObject = serveValue.toObject();
                Serve_t serve;
                serve.Id = intOf(serveObject, "Id");
                serve.Value = angleOf(serveObject, "Value");
                // A missing flag, or a number in place of true, reads as false.
                serve.enabled = serveObject.value(QLatin1String("enabled")).toBool(false);
                step.serves.append(serve);
            }
            page->steps.append(step);
        }
    }
    // errorString is not cleared on success, so it has meaning only after a false return.
    return true;
}

void ActionModel::write(QByteArray &p_bytes)
{
    // No page changes here, yet attached views see a reset and lose their selection and current
    // index.
    beginResetModel();
    ResetGuard guard([this] { endResetModel(); });

    QJsonArray pageArray;
    for (const ActionPage_t *page : qAsConst(pages)) {
        QJsonArray stepArray;
        for (const ActionStep_t &step : page->steps) {
            QJsonArray serveArray;
            for (const Serve_t &serve : step.serves) {
                serveArray.append(QJsonObject{{QStringLiteral("Id"), serve.Id},
                                              {QStringLiteral("Value"), serve.Value},
                                              {QStringLiteral("enabled"), serve.enabled}});
            }
            stepArray.append(QJsonObject{{QStringLiteral("duration"), step.duration},
                                         {QStringLiteral("waittime"), step.waitTime},
                                         {QStringLiteral("serves"), serveArray}});
        }
        pageArray.append(QJsonObject{{QStringLiteral("name"), page->name},
                                     {QStringLiteral("nextpage"), page->nextPage},
                                     {QStringLiteral("exitpage"), page->exitPage},
                                     {QStringLiteral("repeattimes"), page->repeatTimes},
                                     {QStringLiteral("rate"), page->rate},
                                     {QStringLiteral("steps"), stepArray}});
    }
    // read refuses versions above 1, so raising this number means raising that check too.
    // QJsonObject sorts its keys, so their order here does not affect the bytes.
    const QJsonObject top{{QStringLiteral("version"), 1}, {QStringLiteral("actions"), pageArray}};
    p_bytes.clear();
    p_bytes.append(QJsonDocument(top).toJson(QJsonDocument::Indented));
}

}  // namespace actions
