/*
 * Shows the sensors a port can take as icons and hands back the id of the chosen one. A static
 * table of rows is turned once into a process-wide map of translated names and icon paths, which
 * the list and sensorTypeName() both read. A caller builds the dialog, then calls setSensors(),
 * setCurrentType() and exec(), and reads currentType() after an accepted result. Each list item
 * carries its sensor id under kTypeRole, so the order of the icons is free of the ids.
 */
#include "sensorselector.h"
#include "windowshape.h"

#include "makebuttonstylesheet.h"
#include "trtext.h"
#include "widgetmover.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One sensor as plain constants; firstKey and secondKey are text keys looked up in
// initSensorTypes(), and secondKey is null for a name of one part.
struct SensorRow
{
    int id;
    const char *firstKey;
    const char *secondKey;
    const char *icon;
};

// The ids have gaps and are used as map keys, not as positions. An id listed for a port below
// needs a row here, or its icon appears without name and picture.
const SensorRow kSensorRows[] = {
    {1, "k_sensor_type_infraRed", nullptr, ":/ss_icon_infraRed.png"},
    {2, "k_sensor_type_gray", nullptr, ":/ss_icon_gray.png"},
    {3, "k_sensor_type_intrg_gray", nullptr, ":/ss_icon_5_gray.png"},
    {4, "k_sensor_type_touch", nullptr, ":/ss_icon_touch.png"},
    {5, "k_sensor_type_light", "k_sensor_type_light_2", ":/ss_icon_light.png"},
    {6, "k_sensor_type_temperature", "k_sensor_type_temperature_2", ":/ss_icon_temperature.png"},
    {7, "k_sensor_type_volume", "k_sensor_type_volume_2", ":/ss_icon_volume.png"},
    {8, "k_sensor_type_flame", "k_sensor_type_flame_2", ":/ss_icon_flame.png"},
    {12, "k_sensor_type_magnetic", "k_sensor_type_magnetic_2", ":/ss_icon_magnetic.png"},
    {15, "k_sensor_type_ultrasonic", "k_sensor_type_ultrasonic_2", ":/ss_icon_ultrasonic.png"},
    {20, "k_sensor_type_temp_humidity", "k_sensor_type_temp_humidity_2", ":/ss_icon_humidity.png"},
};

// The order here is the order of the icons. Port 5 alone offers 3, and it leaves out 6, 15 and 20,
// which the other ports have.
const QList<int> kPortFiveSensors = {1, 2, 4, 5, 7, 8, 12, 3};
const QList<int> kPortSensors = {1, 2, 4, 5, 7, 8, 12, 6, 20, 15};

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised. All selectors share the one map.
QMap<int, SensorSelector::SensorType> &sensorTypes()
{
    static QMap<int, SensorSelector::SensorType> types;
    return types;
}

QPushButton *dialogButton(const QString &p_text, const QString &p_style, QWidget *p_parent)
{
    auto *button = new QPushButton(p_text, p_parent);
    QFont font = button->font();
    font.setPixelSize(18);
    button->setFont(font);
    button->setMinimumHeight(30);
    button->setStyleSheet(p_style);
    return button;
}

} // namespace

SensorSelector::SensorSelector(QWidget *p_parent)
    : QDialog(p_parent)
{
    new WidgetMover(this);
    // The map is filled here, so sensorTypeName() has names to give only after a first selector
    // has been built.
    initSensorTypes();
    setWindowTitle(tr("传感器选择"));
    resize(558, 538);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("SensorSelector_bg"));
    // The colour shows where the picture is missing from the resources.
    background->setStyleSheet(QStringLiteral(
        "QWidget#SensorSelector_bg{border-image:url(:/ss_bg.png); background-color: rgb(255, 244, 236);}"));
    WindowShape::keepOpaque(this, background);
    outer->addWidget(background);
    auto *layout = new QVBoxLayout(background);
    layout->setContentsMargins(60, 40, 60, 60);
    layout->setSpacing(5);

    m_list = new QListWidget(background);
    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(QListView::LeftToRight);
    m_list->setResizeMode(QListView::Adjust);
    // Icon mode would otherwise let the user drag the icons about.
    m_list->setMovement(QListView::Static);
    m_list->setStyleSheet(QStringLiteral("QListView{border:none;icon-size: 80px 80px;}")
                          + QStringLiteral("QListView::item {border-image:url(:/ss_item_nol.png); min-width: 95px; "
                                           "min-height:95px;margin: 5px; }QListView::item:selected "
                                           "{border-image:url(:/ss_item_pre.png); color:rgb(0,0,0)}"));
    // A double click accepts at once, with the same result as selecting an icon and pressing the
    // OK button.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &SensorSelector::onItemDoubleClicked);
    layout->addWidget(m_list);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(40);
    buttons->addStretch(3);
    QPushButton *cancel = dialogButton(tr("取消"),
                                       makeButtonStyleSheet(QStringLiteral(":/upgrade_cancel_nol.png"),
                                                            QStringLiteral(":/upgrade_cancel_nol.png"),
                                                            QStringLiteral(":/upgrade_cancel_pre.png"),
                                                            QStringLiteral("rgb(255,115,25)")),
                                       background);
    cancel->setObjectName(QStringLiteral("SensorSelector_cancel"));
    connect(cancel, &QPushButton::released, this, &SensorSelector::onCancelButtonRelease);
    buttons->addWidget(cancel, 2);
    QPushButton *ok = dialogButton(tr("确定"),
                                   makeButtonStyleSheet(QStringLiteral(":/upgrade_ok_nol.png"),
                                                        QStringLiteral(":/upgrade_ok_nol.png"),
                                                        QStringLiteral(":/upgrade_ok_pre.png"),
                                                        QStringLiteral("rgb(255,255,255)")),
                                   background);
    ok->setObjectName(QStringLiteral("SensorSelector_ok"));
    connect(ok, &QPushButton::released, this, &SensorSelector::onOkButtonRelease);
    buttons->addWidget(ok, 2);
    buttons->addStretch(3);
    layout->addLayout(buttons);
}

// Looks the texts up on the first call only; later calls find the map filled and return, so the
// names stay as they were first read.
void SensorSelector::initSensorTypes()
{
    QMap<int, SensorType> &types = sensorTypes();
    if (!types.isEmpty())
        return;
    TRText *texts = TRText::instance();
    for (const SensorRow &row : kSensorRows) {
        // The line break is added even without a second key, so names of one part and of two parts
        // take up the same number of lines and a value set below them sits at the same height.
        QString name = texts->text(QString::fromLatin1(row.firstKey)) + QLatin1Char('\n');
        if (row.secondKey)
            name += texts->text(QString::fromLatin1(row.secondKey));
        types.insert(row.id, SensorType{row.id, name, QString::fromLatin1(row.icon)});
    }
}

QList<int> SensorSelector::sensorsOfPort(int p_portId)
{
    // Only the number 5 is special; any other port number, even one that does not exist, gets the
    // general list.
    return p_portId == 5 ? kPortFiveSensors : kPortSensors;
}

// Replaces the whole list, and the selection goes with the old items. Call it before
// setCurrentType(), which searches the items made here.
void SensorSelector::setSensors(int p_portId)
{
    m_list->clear();
    const QMap<int, SensorType> &types = sensorTypes();
    for (int id : sensorsOfPort(p_portId)) {
        // An id without a row in the map gives a default SensorType, not a failure.
        const SensorType type = types.value(id);
        // Passing m_list as parent appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(QIcon(type.icon), type.name, m_list);
        item->setData(kTypeRole, id);
    }
}

// Selects the item by its stored id and scrolls it into view. An id that is not offered, such as
// the 0 of a port that never had a sensor, changes nothing.
void SensorSelector::setCurrentType(int p_id)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(kTypeRole).toInt() == p_id) {
            m_list->setCurrentRow(row);
            m_list->scrollToItem(item);
            return;
        }
    }
}

// Returns 0 when no item is current; no row of the table uses that id.
int SensorSelector::currentType() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(kTypeRole).toInt() : 0;
}

// An unknown id gives an empty string, and value() does not add an entry for it.
QString SensorSelector::sensorTypeName(int p_id)
{
    return sensorTypes().value(p_id).name;
}

void SensorSelector::onOkButtonRelease()
{
    accept();
}

void SensorSelector::onCancelButtonRelease()
{
    reject();
}

void SensorSelector::onItemDoubleClicked(QListWidgetItem *)
{
    accept();
}
