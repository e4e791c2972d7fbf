/*
 * Shows one button per palette category and overlays a trash picture on the whole column when
 * asked. A click emits categoryChanged(), or closes the palette if its category is already open,
 * while onCatagoryChanged() takes a selection made elsewhere without emitting. Both keep
 * m_currentIndex and the checked button in step. A new controller type rebuilds the buttons from
 * CommandList.
 */
#include "zvblockwidget.h"

#include "blockpalette.h"
#include "canvascontext.h"
#include "canvasshell.h"
#include "scriptspane.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "language.h"
#include "paletteresources.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFont buttonFont()
{
    QFont font;
    const QStringList families = QFontDatabase().families();
    // The first installed family wins; if neither is found, the application's default font stays
    // and only its size is set.
    for (const QString &family : {QStringLiteral("Microsoft YaHei"), QStringLiteral("微软雅黑")}) {
        if (families.contains(family)) {
            font = QFont(family);
            break;
        }
    }
    font.setPixelSize(Language::instance()->languageId() == 4 ? 18 : 20);
    return font;
}

QString buttonStyle(const CommandList::Category &p_category)
{
    const QColor c = p_category.color;
    // arg() with two strings fills the placeholders by rank, so %3 receives the second one, the
    // colour. The checked rule swaps the picture, turns the text white and moves it 12 px left,
    // from 50 to 38.
    return QStringLiteral("QToolButton{background:url(%1);padding-left:50px;border:none;background-repeat:no-repeat;"
                          "color:%3;}")
               .arg(p_category.normalIcon,
                    QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()))
           + QString(31, QLatin1Char(' '))
           + QStringLiteral("QToolButton:checked{background:url(%1);padding-left:38px;color:rgb(255,255,255);}")
                 .arg(p_category.pressedIcon);
}

} // namespace

ZVBlockWidget::ZVBlockWidget(QWidget *p_parent) : QWidget(p_parent)
{
    initPaletteResources();
    setObjectName(QStringLiteral("ZVBlockWidget"));
    setupUi();
    // The label is a child outside the layout, which lets it lie over the buttons. It has to exist
    // before the first resizeEvent(), which uses it unchecked.
    m_trash = new QLabel(this);
    m_trash->setObjectName(QStringLiteral("trash"));
    m_trash->hide();
    styleTrash();
    connect(CommonHelper::instance(), &CommonHelper::controllerTypeChanged, this,
            &ZVBlockWidget::onControllerTypeChanged);
}

ZVBlockWidget::~ZVBlockWidget() = default;

void ZVBlockWidget::setPalette(BlockPalette *p_palette)
{
    m_palette = p_palette;
}

void ZVBlockWidget::setupUi()
{
    const QList<CommandList::Category> &categories = CommandList::instance()->categories();
    // The first category's picture sets the size of all buttons, so it is measured before
    // rebuildButtons() runs. With no category or an unreadable picture the 158 x 56 default stays.
    if (!categories.isEmpty()) {
        const QPixmap icon(categories.first().normalIcon);
        if (!icon.isNull())
            m_buttonSize = icon.size();
    }
    auto *outer = new QHBoxLayout();
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(this);
    m_buttonLayout = new QVBoxLayout(inner);
    m_buttonLayout->setSpacing(5);
    rebuildButtons();
    inner->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    outer->addWidget(inner);
    setLayout(outer);
}

void ZVBlockWidget::clearButtons()
{
    // takeAt() passes ownership of the layout item, and deleting that item does not delete its
    // widget, hence the two deletes. For the closing spacer widget() is null, which delete
    // accepts.
    while (QLayoutItem *item = m_buttonLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_buttons.clear();
}

void ZVBlockWidget::rebuildButtons()
{
    clearButtons();
    CommandList *lists = CommandList::instance();
    // Set before categories() is read, so that the list matches the controller. It also lets
    // onControllerTypeChanged() recognise a type that is already shown.
    lists->setType(CommonHelper::instance()->controllerType());
    const QFont font = buttonFont();
    for (const CommandList::Category &category : lists->categories()) {
        auto *button = new QToolButton();
        // The name sits on the category's picture right of its symbol (the style's 50 px): a long
        // name takes a smaller font rather than run off the picture.
        QFont fitted = font;
        // With the default width this leaves 158 - 50 - 4 = 104 px. The font shrinks a pixel at a
        // time down to 12, and a name still too wide at 12 keeps that size.
        const int room = m_buttonSize.width() - 50 - 4;
        while (fitted.pixelSize() > 12 && QFontMetrics(fitted).horizontalAdvance(category.name) > room)
            fitted.setPixelSize(fitted.pixelSize() - 1);
        button->setFont(fitted);
        button->setText(category.name);
        button->setCheckable(true);
        button->setMinimumWidth(170);
        button->setStyleSheet(buttonStyle(category));
        m_buttonLayout->addWidget(button);
        button->setMinimumSize(m_buttonSize);
        m_buttons.append(button);
        connect(button, &QToolButton::clicked, this, &ZVBlockWidget::btnClicked);
    }
    // The expanding spacer takes the spare height, so the buttons stay together at the top.
    m_buttonLayout->addItem(new QSpacerItem(20, 10000, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void ZVBlockWidget::uncheckAll()
{
    for (QToolButton *button : qAsConst(m_buttons))
        button->setChecked(false);
}

void ZVBlockWidget::btnClicked()
{
    // The index is -1 when the sender is not one of the current buttons.
    const int index = m_buttons.indexOf(qobject_cast<QToolButton *>(sender()));
    if (index < 0)
        return;
    // A checkable button has already toggled itself when clicked() arrives, so the checked states
    // are cleared here and set again explicitly below.
    uncheckAll();
    if (index == m_currentIndex) {
        BlockPalette *palette = m_palette;
        if (palette && palette->isVisible()) {
            ScriptsPane *canvas = palette->canvas();
            // The shell is asked to close the palette first; it is hidden directly only without a
            // canvas or when the shell returns false. m_currentIndex stays, so the next click on
            // this button finds the palette hidden and emits the category again.
            if (!canvas || !canvas->context().shell().showBlockPalette(false))
                palette->hide();
            uncheckAll();
            return;
        }
        emit categoryChanged(index);
        m_buttons[index]->setChecked(true);
        return;
    }
    // Emitted before m_currentIndex changes: a directly connected slot still reads the previous
    // category from currentIndex().
    emit categoryChanged(index);
    m_currentIndex = index;
    m_buttons[index]->setChecked(true);
}

void ZVBlockWidget::onCatagoryChanged(int p_index)
{
    if (p_index == -1 || p_index == m_currentIndex)
        return;
    uncheckAll();
    // value() gives null for an index out of range, so no button is checked then, though the index
    // is still stored.
    if (QToolButton *button = m_buttons.value(p_index))
        button->setChecked(true);
    m_currentIndex = p_index;
}

void ZVBlockWidget::onControllerTypeChanged(int p_type)
{
    if (p_type == CommandList::instance()->type())
        return;
    rebuildButtons();
}

void ZVBlockWidget::styleTrash()
{
    m_trash->setStyleSheet(QStringLiteral("QLabel#trash{background: rgba(0,0,0, 30%); background-repeat:no-repeat;  "
                                          "background-position: center center;}")
                           + QStringLiteral("QLabel#trash{background-image: url(%1);}")
                                 .arg(m_trashOpen ? QStringLiteral(":/open.png") : QStringLiteral(":/close.png")));
}

void ZVBlockWidget::showTrash(bool p_open)
{
    // The style sheet is set again only when the open state changes, which spares repeated calls
    // the cost of restyling.
    if (p_open != m_trashOpen) {
        m_trashOpen = p_open;
        styleTrash();
    }
    m_trash->show();
    m_trash->raise();
}

void ZVBlockWidget::hideTrash()
{
    m_trash->hide();
}

void ZVBlockWidget::paintEvent(QPaintEvent *)
{
    // A QWidget subclass does not paint its style sheet background by itself; drawing PE_Widget
    // makes it appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ZVBlockWidget::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // No layout manages the trash label, so it is stretched over the column by hand.
    m_trash->resize(size());
}
