/*
 * Builds a column of three picture buttons from one table and reports each release as
 * zoomButtonClicked() with the zoom type of its row.
 */
#include "zoombuttons.h"

#include "commonhelper.h"

#include "zvbutton.h"

#include <QVBoxLayout>

namespace {

struct ZoomButtonRow
{
    const char *normal;
    const char *hover;
    const char *pressed;
    // Sent unchanged as the signal's argument, so it has to be a ZoomType value.
    int zoomType;
};

// Top to bottom; the middle button resets.
const ZoomButtonRow kButtons[] = {
    {":/zoomin_nol_40x40.png", ":/zoomin_hover_40x40.png", ":/zoomin_pre_40x40.png", ZoomButtons::ZoomIn},
    {":/zoomreset_nol_40x40.png", ":/zoomreset_hover_40x40.png", ":/zoomreset_pre_40x40.png", ZoomButtons::ZoomReset},
    {":/zoomout_nol_40x40.png", ":/zoomout_hover_40x40.png", ":/zoomout_pre_40x40.png", ZoomButtons::ZoomOut},
};

} // namespace

ZoomButtons::ZoomButtons(QWidget *p_parent) : QWidget(p_parent)
{
    // The style sheet below selects by this name, which keeps the background picture off the
    // buttons inside.
    setObjectName(QStringLiteral("ZoomButton_bg"));
    setStyleSheet(QStringLiteral(
        "QWidget#ZoomButton_bg {background: rgba(0,0,0,0%);border-image:url(:/code_zoom_bg_std.png); } "));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const ZoomButtonRow &row : kButtons) {
        auto *button = new zvButton(this);
        // A pressed button is usually hovered as well; the pressed rule comes last because the
        // later of two equally specific rules wins.
        button->setStyleSheet(
            QStringLiteral("QPushButton {background: rgba(0,0,0,0%); border-image:url(%1);}").arg(row.normal)
            + QStringLiteral("QPushButton:hover {border-image:url(%1);}").arg(row.hover)
            + QStringLiteral("QPushButton:pressed {border-image:url(%1);}").arg(row.pressed));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        const int type = row.zoomType;
        connect(button, &QPushButton::released, this, [this, type] { emit zoomButtonClicked(type); });
        layout->addWidget(button);
    }
}

void ZoomButtons::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not draw its style sheet background by itself once it has its
    // own paintEvent().
    CommonHelper::paintStyledBackground(this);
}
