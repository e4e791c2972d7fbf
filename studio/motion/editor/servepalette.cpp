/*
 * Lays out sixteen servo cards in a scene that scrolls sideways, and finds the card under a point
 * so that a drag can start from it. The cards belong to the scene, which the scroll area owns
 * after setWidget.
 */
#include "servepalette.h"

#include "serveview.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace actions {

namespace {
// Fits the last card: 20 + 96 * 15 = 1460, plus its width of 76 and a right margin of 20 gives
// 1556.
constexpr int kMinSceneWidth = 1556;
}

ServePalette::ServePalette(QWidget *p_parent) : QWidget(p_parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *strip = new QWidget(this);
    strip->setFixedHeight(12);
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("background-color: rgb(0,173,204);"));
    layout->addWidget(strip);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line{background: transparent;}"));
    m_scene = new QWidget;
    m_scene->setObjectName(QStringLiteral("ServePalette_scene"));
    m_scene->setAttribute(Qt::WA_StyledBackground);
    m_scene->setStyleSheet(QStringLiteral("QWidget#ServePalette_scene{background-color: rgb(229,250,255);}"));
    m_scene->resize(kMinSceneWidth, 140);
    for (int i = 0; i < 16; ++i) {
        auto *card = new ServeView(true, m_scene);
        card->setServe({i + 1, 0.0, true});
        card->setEditable(false);
        card->setDialVisible(false);
        card->setGeometry(20 + 96 * i, 20, 76, 100);
        m_cards << card;
    }
    m_scroll->setWidget(m_scene);
    layout->addWidget(m_scroll);
}

void ServePalette::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // The scroll area leaves its widget's size alone, so a palette 1800 wide must widen the scene
    // to 1800 itself; at 1200 the scene keeps 1556 and scrolls.
    m_scene->resize(qMax(kMinSceneWidth, width()), 140);
}

ServeView *ServePalette::servoAt(const QPoint &p_point) const
{
    // childAt gives the innermost widget, perhaps a label inside a card, so the loop climbs the
    // parents until it meets a card or the palette.
    QWidget *child = childAt(p_point);
    while (child && child != this) {
        if (auto *card = qobject_cast<ServeView *>(child))
            return card;
        child = child->parentWidget();
    }
    return nullptr;
}

}  // namespace actions
