/*
 * Builds a framed panel with a title, a list of picture tiles, a restart hint, two buttons and a
 * floating close button. Each tile is a list item that carries its type number under kTypeRole,
 * with an ItemWidget laid over it for the picture and texts. currentType and setCurrentType
 * translate between the list's selection and those numbers. Confirming or double-clicking emits
 * controllerChanged, cancelling or closing emits closeButtonClicked; the panel neither closes nor
 * stores anything itself, so the receiver reads currentType and acts.
 */
#include "controllerselector.h"

#include "itemdelegate.h"
#include "itemwidget.h"
#include "makebuttonstylesheet.h"
#include "zvbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace {
// The list's height, the icon size, the style sheet, the item hints and the close button are all
// derived from these two, so a change here moves them together.
constexpr int kTileWidth = 170;
constexpr int kTileHeight = 240;
}

// The list is built once and lives until the program ends, so the returned reference stays valid.
// Its order is the order of the tiles, but the type is not the row: type 19 sits in row 2.
const QList<ControllerSelector::Item> &ControllerSelector::ensureItems()
{
    static const QList<Item> items = {
        {1, QStringLiteral("RK 404"), QStringLiteral(":/cs_ctrl_icon_brontel_4.png"), QString()},
        {2, QStringLiteral("RK 404s"), QStringLiteral(":/cs_ctrl_icon_brontel_7.png"), QString()},
        {19, QStringLiteral("VD 704"), QStringLiteral(":/cs_ctrl_icon_vd704.png"), QString()},
    };
    return items;
}

QSize ControllerSelector::iconSize()
{
    const QSize size(kTileWidth, kTileHeight);
    qDebug() << "iconSize: " << size;
    return size;
}

ControllerSelector::ControllerSelector(QWidget *p_parent)
    : QWidget(p_parent)
{
    ensureItems();
    setObjectName(QStringLiteral("ControllerSelector"));
    // The selector names this one object, so the transparent background is not inherited by the
    // child widgets.
    setStyleSheet(QStringLiteral("QWidget#ControllerSelector{background-color: rgba(0, 0, 0, 0%);}"));

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("ControllerSelector_bg"));
    background->setStyleSheet(QStringLiteral(
        "QWidget#ControllerSelector_bg{border-width:60px;border-image:url(:/cs_bg.png) 60px 60px 60px 60px "
        "stretch stretch;}"));
    outer->addWidget(background);

    auto *layout = new QVBoxLayout(background);
    // The margins equal the 60 pixel border of the background image, which keeps the contents
    // inside the frame.
    layout->setContentsMargins(60, 60, 60, 60);
    layout->setSpacing(15);

    auto *titleRow = new QHBoxLayout();
    auto *title = new QLabel(tr("选择控制器"), background);
    title->setObjectName(QStringLiteral("ControllerSelector_title"));
    QFont f = title->font();
    f.setPixelSize(24);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(title, 8);
    layout->addLayout(titleRow, 20);

    m_list = new QListWidget(background);
    m_list->setMinimumHeight(kTileHeight + 40);
    layout->addWidget(m_list, 90);

    m_restartHint = new QLabel(tr("切换控制器后，需要重启软件"), background);
    m_restartHint->setStyleSheet(QStringLiteral("color:rgb(255,0,0);"));
    m_restartHint->setMaximumHeight(20);
    layout->addWidget(m_restartHint, 0);
    layout->addWidget(createButtonRow(background), 10);

    // The close button is a child of the panel but in no layout, so resizeEvent has to place it in
    // the corner.
    m_closeButton = new zvButton(this);
    // A fifth of the tile width: 170 * 0.2 gives a side of 34 pixels.
    const int side = int(kTileWidth * 0.2);
    m_closeButton->setFixedSize(side, side);
    m_closeButton->setStyleSheet(makeButtonStyleSheet(QStringLiteral(":/simu_close_nol.png"),
                                                      QStringLiteral(":/simu_close_hov.png"),
                                                      QStringLiteral(":/simu_close_hov.png"),
                                                      QStringLiteral("rgb(0,0,0)")));
    // This lowers only the minimum; the maximum of 34 set by setFixedSize stays.
    m_closeButton->setMinimumSize(30, 30);
    connect(m_closeButton, &QPushButton::released, this, &ControllerSelector::closeButtonClicked);

    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(QListView::LeftToRight);
    m_list->setResizeMode(QListView::Adjust);
    // Icon mode lets items be dragged about by default; Static pins the tiles in their places.
    m_list->setMovement(QListView::Static);
    m_list->setItemDelegate(new ItemDelegate(m_list));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setIconSize(iconSize());
    m_list->setStyleSheet(
        QStringLiteral("QListView{border:none;}")
        + QStringLiteral("QListView::item {border-image:url(:/cs_item_nol.png);min-width: %1px; min-height:%2px;  "
                         "margin: 5px; }")
              .arg(kTileWidth)
              .arg(kTileHeight)
        + QStringLiteral("QListView::item:selected {border-image:url(:/cs_item_pre.png); color:rgb(0,0,0)}"));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ControllerSelector::onItemDoubleClicked);
    fillList();
}

QWidget *ControllerSelector::createButtonRow(QWidget *p_parent)
{
    auto *row = new QWidget(p_parent);
    auto *layout = new QHBoxLayout(row);
    // Equal stretches of 30 on both sides keep the two buttons centred, and the equal factors of
    // 20 give them the same share of the row.
    layout->addStretch(30);
    auto *ok = new zvButton(row);
    ok->setText(tr("确定"));
    ok->setObjectName(QStringLiteral("ControllerSelector_ok"));
    connect(ok, &QPushButton::released, this, &ControllerSelector::controllerChanged);
    layout->addWidget(ok, 20);
    layout->addSpacing(10);
    auto *cancel = new zvButton(row);
    cancel->setText(tr("取消"));
    cancel->setObjectName(QStringLiteral("ControllerSelector_cancel"));
    connect(cancel, &QPushButton::released, this, &ControllerSelector::closeButtonClicked);
    layout->addWidget(cancel, 20);
    layout->addStretch(30);
    return row;
}

void ControllerSelector::fillList()
{
    for (const Item &model : ensureItems()) {
        // Constructing the item with the list as parent appends it and makes the list its owner.
        auto *item = new QListWidgetItem(m_list);
        // The text stays empty because the name is shown by the tile widget above the item.
        item->setData(Qt::DisplayRole, QString());
        item->setData(kTypeRole, model.type);
        auto *tile = new ItemWidget(m_list);
        // Without this the tile would take the mouse presses itself, and the list beneath could
        // neither select the item nor report a double click.
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        tile->setFields(model.type, model.name, model.icon, model.description);
        // Ten pixels more than the tile, 180 by 250, which matches the 5 pixel margin on each side
        // in the style sheet.
        item->setSizeHint(QSize(kTileWidth + 10, kTileHeight + 10));
        m_list->setItemWidget(item, tile);
    }
}

int ControllerSelector::currentType() const
{
    // The list makes its first tile current when it takes the focus, without selecting it:
    // only a tile the user sees chosen counts.
    const QListWidgetItem *item = m_list->currentItem();
    return item && item->isSelected() ? item->data(kTypeRole).toInt() : 0;
}

// Looks for the row whose stored type matches, so setCurrentType(19) selects row 2. A type without
// a tile, such as 6, leaves the selection as it was.
void ControllerSelector::setCurrentType(int p_type)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(kTypeRole).toInt() == p_type) {
            m_list->setCurrentRow(row);
            m_list->scrollToItem(item, QAbstractItemView::EnsureVisible);
            return;
        }
    }
}

void ControllerSelector::onItemDoubleClicked(QListWidgetItem *p_item)
{
    // The press has already selected the tile, so receivers find it through currentType and the
    // item need not be passed on.
    Q_UNUSED(p_item);
    emit controllerChanged();
}

void ControllerSelector::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // Keeps the button 30 pixels from the right edge: in a panel 700 wide, a 34 pixel button goes
    // to x = 636.
    m_closeButton->move(width() - m_closeButton->width() - 30, 20);
}
