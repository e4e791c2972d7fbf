/*
 * Shows a picture of the body with a value field for each servo on both sides and coloured lines
 * from the fields to the joints. A resize fits the picture into the panel, converts the lines to
 * pixels, spreads their outer ends and puts the fields there; painting then uses that stored
 * layout. The number-to-field map is filled during placement, so setData and setRobotInfo reach
 * the fields only after the first resize. Both cut the forwarding of value changes while they
 * write, so that values set by code are not reported as edits.
 */
#include "humanservegroup.h"

#include "humanoidresources.h"

#include "propertieswidget.h"
#include "serveedit.h"
#include "actionchannel.h"

#include <QPainter>

namespace {

// The picture's own size, used for the layout also when it is not available.
constexpr int kPictureWidth = 1668;
constexpr int kPictureHeight = 1042;
constexpr int kEditWidth = 160;
constexpr int kEditHeight = 50;
// One field height plus a gap of 4, so neighbouring anchors are at least 54 pixels apart.
constexpr int kAnchorStep = kEditHeight + 4;

const QColor kOrange(252, 107, 18);
const QColor kGreen(146, 213, 11);
const QColor kBlue(1, 160, 226);

// The first point is the outer end, where the field is attached, and the last one is the spot on
// the body that gets the dot.
struct LeaderRow {
    int serveId;
    QColor colour;
    QVector<QPoint> points;  // in an 800 x 500 design space over the picture
};

// Rows run from top to bottom and pair by index with rightRows: the same heights, mirrored about x
// = 400, so 202 here is 598 there. buildLeaders measures this side and moves both, so a height
// changed in one list must change in the other.
const QList<LeaderRow> &leftRows()
{
    static const QList<LeaderRow> rows = {
        {18, kOrange, {{374, 33}, {400, 33}, {400, 68}}},
        {12, kGreen, {{202, 74}, {346, 74}, {356, 84}, {356, 170}}},
        {14, kGreen, {{202, 117}, {289, 117}, {294, 122}, {294, 170}}},
        {16, kGreen, {{202, 220}, {229, 220}, {234, 215}, {234, 170}}},
        {10, kBlue, {{202, 260}, {305, 260}, {356, 225}}},
        {8, kBlue, {{202, 302}, {356, 302}}},
        {6, kBlue, {{202, 353}, {356, 353}}},
        {4, kBlue, {{202, 404}, {356, 404}}},
        {2, kBlue, {{202, 470}, {356, 470}}},
    };
    return rows;
}

const QList<LeaderRow> &rightRows()
{
    static const QList<LeaderRow> rows = {
        {17, kOrange, {{426, 33}, {400, 33}, {400, 68}}},
        {11, kGreen, {{598, 74}, {454, 74}, {444, 84}, {444, 170}}},
        {13, kGreen, {{598, 117}, {511, 117}, {506, 122}, {506, 170}}},
        {15, kGreen, {{598, 220}, {571, 220}, {566, 215}, {566, 170}}},
        {9, kBlue, {{598, 260}, {495, 260}, {444, 225}}},
        {7, kBlue, {{598, 302}, {444, 302}}},
        {5, kBlue, {{598, 353}, {444, 353}}},
        {3, kBlue, {{598, 404}, {444, 404}}},
        {1, kBlue, {{598, 470}, {444, 470}}},
    };
    return rows;
}

// Moves only the outer end. The line's other end stays, so a level first line becomes slanted.
void setAnchorY(HumanServeGroup::Leader &p_leader, int p_y)
{
    QLine &first = p_leader.lines.first();
    first.setP1(QPoint(first.x1(), p_y));
}

int anchorY(const HumanServeGroup::Leader &p_leader)
{
    return p_leader.lines.first().y1();
}

}  // namespace

HumanServeGroup::HumanServeGroup(QWidget *p_parent)
    : ServeGroupBase(p_parent), m_bodyPixmap(humanoidPicture(QStringLiteral(":/action/action-human.png"))),
      m_properties(new PropertiesWidget(this))
{
    setObjectName(QStringLiteral("HumanServeGroup"));
    setStyleSheet(QStringLiteral("QFrame#HumanServeGroup{background-color: rgb(255, 255, 255);border-radius: 8px;}"));
    // Creates one field per side for each row, which relies on both lists having the same length.
    // The fields have no servo number yet; placeEdits assigns it.
    for (int i = 0; i < leftRows().size(); ++i) {
        for (QList<ServeEdit *> *column : {&m_leftEdits, &m_rightEdits}) {
            auto *edit = new ServeEdit(this);
            connect(edit, &ServeEdit::motorValueChange, this, &HumanServeGroup::internalMotorValueChange);
            connect(edit, &ServeEdit::undo, this, &ServeGroupBase::undo);
            connect(edit, &ServeEdit::redo, this, &ServeGroupBase::redo);
            column->append(edit);
        }
    }
    setForwarding(true);
    m_properties->move(5, 5);
    m_properties->hide();
}

// The fields report to internalMotorValueChange, and this one link passes it on to the base class
// signal, so cutting it silences all the fields at once. Each cut needs a matching call with true.
void HumanServeGroup::setForwarding(bool p_on)
{
    if (p_on)
        connect(this, &HumanServeGroup::internalMotorValueChange, this, &ServeGroupBase::motorValueChange,
                Qt::UniqueConnection);
    else
        disconnect(this, &HumanServeGroup::internalMotorValueChange, this, &ServeGroupBase::motorValueChange);
}

void HumanServeGroup::setData(const actions::ActionModel::ActionStep_t &p_step)
{
    setForwarding(false);
    for (const actions::ActionModel::Serve_t &serve : p_step.serves) {
        // A servo without a field is skipped, and a field whose servo is missing from the step
        // keeps its old value.
        if (ServeEdit *edit = m_editsById.value(serve.Id)) {
            edit->setValue(serve.Value);
            edit->setEnabled(serve.enabled);
        }
    }
    setForwarding(true);
}

// Forwarding stays on here, unlike in setData, so changes the fields report while being set to 0
// are passed on.
void HumanServeGroup::reset()
{
    for (ServeEdit *edit : m_leftEdits + m_rightEdits)
        edit->setValue(0.0);
}

// Shows measured angles through setRealValue, leaving the set values alone. A servo without a
// position in p_info keeps what it showed, while one with a position is enabled, even if setData
// had disabled it.
void HumanServeGroup::setRobotInfo(const actions::RobotInfo_t &p_info)
{
    setForwarding(false);
    for (auto it = m_editsById.cbegin(); it != m_editsById.cend(); ++it) {
        if (!p_info.positions.contains(it.key()))
            continue;
        int status = 0;
        const float angle = actions::ActionChannel::positionToAngle(p_info.positions.value(it.key()), status);
        it.value()->setRealValue(double(angle), status);
        it.value()->setEnabled(true);
    }
    m_properties->setProperties(p_info.sensors);
    setForwarding(true);
}

void HumanServeGroup::setEnabled(bool p_on)
{
    // Disabling the panel disables its fields too; on enabling it again, Qt leaves those disabled
    // that were switched off individually.
    QWidget::setEnabled(p_on);
}

void HumanServeGroup::resizeEvent(QResizeEvent *p_event)
{
    ServeGroupBase::resizeEvent(p_event);
    const int w0 = m_bodyPixmap.isNull() ? kPictureWidth : m_bodyPixmap.width();
    const int h0 = m_bodyPixmap.isNull() ? kPictureHeight : m_bodyPixmap.height();
    const int panelWidth = width();
    const int panelHeight = height();
    int drawnWidth;
    int drawnHeight;
    // Fits the picture with its proportions kept and 40 pixels free at both ends of the tighter
    // direction. A 1000 x 500 panel is wider in proportion than a 1668 x 1042 picture, so the
    // height becomes 420, the width 672 and the corner (164, 40).
    if (double(panelWidth) / panelHeight < double(w0) / h0) {
        drawnWidth = panelWidth - 80;
        drawnHeight = int((panelWidth - 80) * h0 / double(w0));
    } else {
        drawnHeight = panelHeight - 80;
        drawnWidth = int((panelHeight - 80) * w0 / double(h0));
    }
    m_imageRect = QRect(int((panelWidth - drawnWidth) * 0.5), int((panelHeight - drawnHeight) * 0.5), drawnWidth,
                        drawnHeight);
    // The order matters: the leaders are computed from m_imageRect, and the fields are placed at
    // the leaders' spread anchors.
    buildLeaders();
    placeEdits();
}

void HumanServeGroup::buildLeaders()
{
    m_leftMarkers.clear();
    m_rightMarkers.clear();
    const int x0 = m_imageRect.x();
    const int y0 = m_imageRect.y();
    const int w = m_imageRect.width();
    const int h = m_imageRect.height();
    // Scales from the 800 x 500 design space. With the picture at (164, 40) and 672 x 420 in size,
    // the design point (202, 74) lands on (333, 102).
    auto toPixel = [=](const QPoint &p_design) {
        return QPoint(x0 + int(w * p_design.x() / 800.0), y0 + int(h * p_design.y() / 500.0));
    };
    auto build = [&](const QList<LeaderRow> &p_rows, QList<Leader> &p_out) {
        for (const LeaderRow &row : p_rows) {
            Leader leader;
            leader.colour = row.colour;
            leader.serveId = row.serveId;
            // Each pair of neighbouring points makes one line, so four points give three.
            for (int i = 0; i + 1 < row.points.size(); ++i)
                leader.lines.append(QLine(toPixel(row.points[i]), toPixel(row.points[i + 1])));
            p_out.append(leader);
        }
    };
    build(leftRows(), m_leftMarkers);
    build(rightRows(), m_rightMarkers);

    // Spread the anchors so that the fields do not overlap; position 3 stays put.
    for (int i = 2; i >= 0; --i) {
        // Works upwards from the fixed row so that each row is compared with a neighbour already
        // moved. With a picture height of 420 at y = 40, rows 0 to 3 start at 67, 102, 138 and
        // 224: row 2 stays, row 1 moves to 84 and row 0 to 30.
        if (anchorY(m_leftMarkers[i + 1]) - anchorY(m_leftMarkers[i]) < kAnchorStep) {
            const int y = anchorY(m_leftMarkers[i + 1]) - kAnchorStep;
            setAnchorY(m_leftMarkers[i], y);
            setAnchorY(m_rightMarkers[i], y);
        }
    }
    for (int i = 4; i < m_leftMarkers.size(); ++i) {
        // The rows below the fixed one are pushed downwards in the same way, from the nearest
        // outwards.
        if (anchorY(m_leftMarkers[i]) - anchorY(m_leftMarkers[i - 1]) < kAnchorStep) {
            const int y = anchorY(m_leftMarkers[i - 1]) + kAnchorStep;
            setAnchorY(m_leftMarkers[i], y);
            setAnchorY(m_rightMarkers[i], y);
        }
    }
}

void HumanServeGroup::placeEdits()
{
    for (int i = 0; i < m_leftMarkers.size(); ++i) {
        const Leader &left = m_leftMarkers[i];
        ServeEdit *edit = m_leftEdits[i];
        edit->setId(left.serveId);
        // Runs on each resize; inserting the same number again simply replaces the entry with the
        // same field.
        m_editsById.insert(left.serveId, edit);
        edit->setColor(left.colour);
        const QPoint anchor = left.lines.first().p1();
        // A left field ends at its anchor and is centred on it vertically: the anchor (333, 84)
        // puts its corner at (173, 59). Right fields start at their anchor instead.
        edit->setGeometry(anchor.x() - kEditWidth, anchor.y() - kEditHeight / 2, kEditWidth, kEditHeight);
    }
    for (int i = 0; i < m_rightMarkers.size(); ++i) {
        const Leader &right = m_rightMarkers[i];
        ServeEdit *edit = m_rightEdits[i];
        edit->setId(right.serveId);
        m_editsById.insert(right.serveId, edit);
        edit->setColor(right.colour);
        const QPoint anchor = right.lines.first().p1();
        edit->setGeometry(anchor.x(), anchor.y() - kEditHeight / 2, kEditWidth, kEditHeight);
    }
}

void HumanServeGroup::paintEvent(QPaintEvent *p_event)
{
    ServeGroupBase::paintEvent(p_event);
    // Before the first resize there is no layout to draw.
    if (m_leftMarkers.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture is scaled into the rectangle and drawn first, so that the lines and dots lie on
    // top of it.
    painter.drawPixmap(m_imageRect, m_bodyPixmap);
    painter.save();
    for (const QList<Leader> *markers : {&m_leftMarkers, &m_rightMarkers}) {
        for (const Leader &leader : *markers) {
            painter.setPen(QPen(leader.colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(leader.colour);
            painter.drawLines(leader.lines);
            // Marks the body end with a filled dot of radius 4; the brush set above fills it in
            // the row's colour.
            painter.drawEllipse(leader.lines.last().p2(), 4, 4);
        }
    }
    painter.restore();
}
