/*
 * Edits the steps of one model page as rows of cards, with a servo palette below to drag from.
 * showPage builds a StepView for each step, and these views are the working copy: edits stay in
 * them until commit writes them back to the page at m_currentPage, so commit has to run before the
 * views are replaced. Adding or removing cards posts a relayout, which places them and fills
 * m_rows, from which insertionIndex turns a point into a step position. A drag passes through
 * press, move and release, with m_insertTarget holding the card that shows the drop marker.
 */
#include "actioneditor.h"

#include "actionchannel.h"
#include "actiondragwidget.h"
#include "servepalette.h"
#include "serveview.h"
#include "stepmessageview.h"
#include "stepview.h"
#include "trtext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace actions {

namespace {

constexpr int kFirstX = 20;
constexpr int kFirstY = 20;
constexpr int kGap = 20;
// Right edge a card may not pass unless it is the first in its row; a drop marker is not counted.
constexpr int kRowLimit = 1556;
constexpr int kContentWidth = 1652;
constexpr int kCardHeight = 160;
constexpr int kServeWidth = 96;
constexpr int kNewStepTime = 500;

QString tr_(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

}  // namespace

ActionEditor::ActionEditor(QWidget *p_parent) : QWidget(p_parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line{background: transparent;}"));
    m_content = new QWidget;
    // The scroll area leaves its widget's size alone by default, so relayout sets it to fit the
    // rows.
    m_content->resize(kContentWidth, kFirstY);
    m_scroll->setWidget(m_content);
    layout->addWidget(m_scroll);
    m_palette = new ServePalette(this);
    m_palette->setFixedHeight(162);
    layout->addWidget(m_palette);

    m_dragLabel = new ActionDragWidget(this);
    m_dragLabel->hide();
    // Stands in for a new step while a drag is past the last card. It is never put in m_steps, so
    // commit does not write it and stepAt does not find it.
    m_placeholder = new StepView(m_content);
    m_placeholder->hide();
    StepMessageView::instance()->hide();

    m_scroll->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_scroll, &QWidget::customContextMenuRequested, this, &ActionEditor::contextMenuSlot);
    m_menu = new QMenu(this);
    m_delServeAction = m_menu->addAction(tr_("k_del_serve"), this, &ActionEditor::onDelServe);
    m_deleteAction = m_menu->addAction(tr_("k_delete"), this, &ActionEditor::onDelStep);
    m_insertAction = m_menu->addAction(tr_("k_insert"), this, &ActionEditor::onInsert);
    m_copyAction = m_menu->addAction(tr_("k_copy"), this, &ActionEditor::onCopy);
    m_pasteAction = m_menu->addAction(tr_("k_paste"), this, &ActionEditor::onPaste);
}

ActionEditor::~ActionEditor()
{
    StepMessageView::release();
}

// Builds no cards: showPage or setPage has to follow. The model stays the caller's, and the old
// one is disconnected so that its row changes no longer shift m_currentPage.
void ActionEditor::setModel(ActionModel *p_model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = p_model;
    if (!m_model)
        return;
    // The views belong to the page at m_currentPage: keep that index on its page when pages
    // before it come or go, and drop the views of a page that goes, so that no commit writes
    // them into another page.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int p_first, int p_last) {
                if (m_currentPage >= p_first && m_currentPage <= p_last) {
                    clearView();
                    // Has to come after clearView, which sets the index to 0. At -1, commit writes
                    // nothing.
                    m_currentPage = -1;
                }
            });
    // The list may already show a page that stays while the rows go; its index moves after.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int p_first, int p_last) {
        // With page 5 shown and rows 1 to 2 removed, the index becomes 5 - 2 = 3.
        if (m_currentPage > p_last)
            m_currentPage -= p_last - p_first + 1;
        else if (m_currentPage >= p_first)
            m_currentPage = -1;
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int p_first, int p_last) {
        // A row inserted at the shown page's own index pushes that page back too: with page 2
        // shown, one row inserted at 2 makes it 3.
        if (m_currentPage >= 0 && p_first <= m_currentPage)
            m_currentPage += p_last - p_first + 1;
    });
}

// Deletes the cards without writing them back, so edits worth keeping need a commit first.
void ActionEditor::clearView()
{
    m_selectedStep = nullptr;
    m_selectedServe = nullptr;
    m_highlighted = nullptr;
    m_insertTarget = nullptr;
    m_placeholderShown = false;
    m_placeholder->removeMarker();
    m_placeholder->hide();
    if (StepMessageView::exists())
        StepMessageView::instance()->detach();
    qDeleteAll(m_steps);
    m_steps.clear();
    // With the cards gone, a commit at this index would write an empty step list to page 0, so the
    // callers here set their own index straight after.
    m_currentPage = 0;
    relayout();
}

// An index out of range falls back to page 0. Without a model or pages the view stays empty.
// Unsaved edits of the previous page are lost here, which is why setPage commits first.
void ActionEditor::showPage(int p_index)
{
    clearView();
    m_currentPage = p_index;
    if (m_model && !m_model->pages.isEmpty()) {
        const int index = p_index >= 0 && p_index < m_model->pages.size() ? p_index : 0;
        m_currentPage = index;
        const QList<ActionModel::ActionStep_t> &steps = m_model->pages.at(index)->steps;
        for (int i = 0; i < steps.size(); ++i) {
            StepView *view = createStepView(steps.at(i));
            view->setNumber(i + 1);
            m_steps << view;
        }
    }
    relayout();
}

void ActionEditor::setPage(int p_index)
{
    if (!m_model || p_index < 0 || p_index >= m_model->pages.size())
        p_index = 0;
    // Runs while m_currentPage and the cards still belong to the old page.
    commit();
    showPage(p_index);
}

// Replaces the page's whole step list with what the cards hold, in card order. An index without a
// page, such as -1 after the shown page was removed, makes it do nothing.
void ActionEditor::commit()
{
    if (!m_model || m_currentPage < 0 || m_currentPage >= m_model->pages.size())
        return;
    QList<ActionModel::ActionStep_t> steps;
    for (StepView *view : qAsConst(m_steps)) {
        ActionModel::ActionStep_t step;
        view->step(step);
        steps << step;
    }
    m_model->pages.at(m_currentPage)->steps = steps;
}

void ActionEditor::appendStep(const ActionModel::ActionStep_t &p_step)
{
    // A step without servos is dropped silently.
    if (!p_step.serves.isEmpty())
        insertStepView(m_steps.size(), p_step);
}

void ActionEditor::highlightStep(int p_index)
{
    // Comes before the range check, so an index such as -1 just switches the highlight off.
    clearHighlight();
    if (p_index < 0 || p_index >= m_steps.size())
        return;
    m_highlighted = m_steps.at(p_index);
    m_highlighted->setPlaying(true);
}

void ActionEditor::clearHighlight()
{
    if (m_highlighted)
        m_highlighted->setPlaying(false);
    m_highlighted = nullptr;
}

// The card starts with number 0 and belongs to no list; the caller adds it to m_steps and numbers
// it.
StepView *ActionEditor::createStepView(const ActionModel::ActionStep_t &p_step)
{
    auto *view = new StepView(m_content);
    view->setStep(0, p_step);
    connect(view, &StepView::dataChanged, this, &ActionEditor::onStepDataChanged);
    connect(view, &StepView::serveRotateChanged, this, &ActionEditor::serveRotateChanged);
    view->show();
    return view;
}

void ActionEditor::insertStepView(int p_index, const ActionModel::ActionStep_t &p_step)
{
    StepView *view = createStepView(p_step);
    // The bound also covers the -1 that indexOf gives for a card not in the list: the step then
    // goes to the front.
    m_steps.insert(qBound(0, p_index, m_steps.size()), view);
    postRelayout();
    renumber();
    emit dataChanged();
}

// Forgets the pointers to the card before deleting it, as later mouse and menu handlers use them.
// It emits nothing; dataChanged is left to the callers.
void ActionEditor::deleteStepView(StepView *p_view)
{
    if (m_highlighted == p_view)
        clearHighlight();
    if (m_selectedStep == p_view) {
        m_selectedStep = nullptr;
        m_selectedServe = nullptr;
    }
    if (m_insertTarget == p_view)
        m_insertTarget = nullptr;
    if (m_menuStep == p_view)
        m_menuStep = nullptr;
    m_steps.removeOne(p_view);
    delete p_view;
    postRelayout();
    renumber();
}

void ActionEditor::renumber()
{
    for (int i = 0; i < m_steps.size(); ++i)
        m_steps.at(i)->setNumber(i + 1);
}

// The layout runs later from the event loop, so the calling handler finishes before cards move.
// Until then a new card has no place, and m_rows describes the previous layout.
void ActionEditor::postRelayout()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kRelayoutEvent)));
}

bool ActionEditor::event(QEvent *p_event)
{
    if (p_event->type() == kRelayoutEvent) {
        relayout();
        return true;
    }
    return QWidget::event(p_event);
}

void ActionEditor::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    relayout();
}

void ActionEditor::onUpdateSizeTimeout()
{
    relayout();
}

// Fills rows from the left and starts a new one when the next card would pass kRowLimit. With
// cards 400 wide, three go at x 20, 440 and 860; for the fourth x is 1280, and 400 exceeds 1556 -
// 1280 = 276, so it goes to x 20, y 200.
void ActionEditor::relayout()
{
    m_rows.clear();
    QList<StepView *> cards = m_steps;
    if (m_placeholderShown)
        cards << m_placeholder;
    int x = kFirstX;
    int y = kFirstY;
    QList<StepView *> row;
    for (StepView *card : qAsConst(cards)) {
        const QSize size = card->sizeHint();
        // A card showing the drop marker is judged 96 narrower, so that hovering does not throw it
        // into the next row. At x 1080 there is room for 476: a marked card 496 wide counts as 400
        // and stays.
        const int decisionWidth = card->markerShown() ? size.width() - kServeWidth : size.width();
        // The check for an empty row lets a card wider than the limit have a row to itself and
        // keeps empty rows out of m_rows, where insertionIndex calls first() on each row.
        if (!row.isEmpty() && decisionWidth > kRowLimit - x) {
            m_rows << row;
            row.clear();
            x = kFirstX;
            y += kCardHeight + kGap;
        }
        card->setGeometry(x, y, size.width(), size.height());
        // setGeometry sends no resize event when the size is unchanged, so one is posted for every
        // card. The event queue deletes it.
        QCoreApplication::postEvent(card, new QResizeEvent(size, size));
        row << card;
        x += size.width() + kGap;
    }
    if (!row.isEmpty())
        m_rows << row;
    // One row ends at 20 + 160 = 180, which makes the content 200 high; with no cards it is 40.
    const int bottom = m_rows.isEmpty() ? kFirstY : y + kCardHeight;
    m_content->resize(kContentWidth, bottom + kGap);
}

// Takes a point in m_content's coordinates and relies on the rows of the last relayout. Within a
// row the answer is the first card that starts to the right of the point: with cards at x 20, 440
// and 860, a point in the gap at x 430 gives index 1, between the first two.
int ActionEditor::insertionIndex(const QPoint &p_point) const
{
    if (m_rows.isEmpty())
        return 0;
    const QRect first = m_rows.first().first()->geometry();
    if (p_point.y() < first.top())
        return 0;
    const QRect last = m_rows.last().first()->geometry();
    if (p_point.y() > last.bottom())
        return m_steps.size();
    for (const QList<StepView *> &row : m_rows) {
        const QRect span = row.first()->geometry();
        if (p_point.y() < span.top() || p_point.y() > span.bottom())
            continue;
        if (p_point.x() < span.left())
            return qMax(0, m_steps.indexOf(row.first()));
        if (p_point.x() > row.last()->geometry().right())
            return m_steps.indexOf(row.last()) + 1;
        for (StepView *card : row) {
            if (card->geometry().left() > p_point.x())
                return m_steps.indexOf(card);
        }
    }
    return m_steps.size();
}

StepView *ActionEditor::stepAt(const QPoint &p_global) const
{
    for (StepView *view : m_steps) {
        // Mapping through each card takes the scroll position into account.
        if (view->rect().contains(view->mapFromGlobal(p_global)))
            return view;
    }
    return nullptr;
}

// Null clears the selection. The placeholder may be selected too during a drag, so the release
// code has to deselect it before it is hidden.
void ActionEditor::selectStep(StepView *p_step)
{
    if (m_selectedStep && m_selectedStep != p_step)
        m_selectedStep->setSelected(false);
    m_selectedStep = p_step;
    if (m_selectedStep)
        m_selectedStep->setSelected(true);
}

// Replaces the angle of a freshly dropped servo by the one the controller reports. Without a link
// or a usable reply the card keeps the value it has.
void ActionEditor::refreshServeAngle(StepView *p_step, int p_serve)
{
    ActionChannel *channel = ActionChannel::instance();
    if (!channel->isLinked())
        return;
    const QByteArray reply = channel->readServe(p_serve, 1000);
    int id = 0;
    float angle = 0;
    if (!ActionChannel::parseServeReply(reply, id, angle) || id < 1 || id > 15)
        return;
    // The card is looked up by the id in the reply, not by the one asked for, and may be absent
    // from this step.
    if (ServeView *card = p_step->servoView(id))
        card->setValue(angle);
}

void ActionEditor::showExists(StepView *p_step, int p_serve)
{
    p_step->showMessage(tr_("k_serve") + QStringLiteral(" %1 ").arg(p_serve) + tr_("k_existed"));
}

void ActionEditor::mousePressEvent(QMouseEvent *p_event)
{
    // 1 means pressed, 2 moved since the press, 3 released. The servo is looked up only at the
    // first move, so a plain click never starts a drag.
    m_dragState = 1;
    m_draggedServe = nullptr;
    p_event->accept();
}

void ActionEditor::mouseMoveEvent(QMouseEvent *p_event)
{
    if (m_dragState == 1) {
        m_dragState = 2;
        // A drop needs a page to be stored in, so with none yet one is requested first.
        if (m_model && m_model->pages.isEmpty())
            emit addPage(QString());
        // Looked up once per drag. If the first move is not over a palette servo, this stays null
        // and the rest of the drag does nothing.
        m_draggedServe = m_palette->servoAt(m_palette->mapFromGlobal(p_event->globalPos()));
        if (m_draggedServe)
            m_dragLabel->setImage(m_draggedServe->grab());
    }
    if (m_dragState == 2 && m_draggedServe)
        dragMove(p_event->globalPos());
}

// Three cases: over a step the marker goes into that card, past the last step into the
// placeholder, and anywhere else there is no target, so a release there adds nothing.
void ActionEditor::dragMove(const QPoint &p_global)
{
    m_dragLabel->moveTo(mapFromGlobal(p_global) - QPoint(m_dragLabel->width() / 2, m_dragLabel->height() / 2));
    m_dragLabel->raise();
    if (StepView *step = stepAt(p_global)) {
        selectStep(step);
        // Takes the marker off the card the pointer has left, so that two cards do not show one.
        if (m_insertTarget && m_insertTarget != step)
            m_insertTarget->removeMarker();
        if (step->addServe(m_draggedServe, true)) {
            m_insertTarget = step;
            m_placeholderShown = false;
            m_placeholder->removeMarker();
            m_placeholder->hide();
        } else {
            // The step already has this servo. Without a target, the release leaves the step as it
            // is.
            m_insertTarget = nullptr;
            showExists(step, m_draggedServe->serveId());
        }
        postRelayout();
        return;
    }
    const QPoint point = m_content->mapFromGlobal(p_global);
    bool pastLast = m_steps.isEmpty();
    if (!pastLast) {
        const QRect last = m_steps.last()->geometry();
        // To the right of the last card the point may be up to 10 pixels above its top; below the
        // card any x will do.
        pastLast = (point.x() > last.right() && point.y() >= last.top() - 10) || point.y() > last.bottom();
    }
    if (m_placeholderShown && m_placeholder->geometry().contains(point))
        pastLast = true;
    if (pastLast) {
        if (m_insertTarget && m_insertTarget != m_placeholder)
            m_insertTarget->removeMarker();
        if (!m_placeholderShown) {
            // Begins with no servos and the number after the last step. It is done only on first
            // showing, so later moves do not reset it.
            m_placeholder->setStep(m_steps.size() + 1, {kNewStepTime, 0, {}});
            m_placeholderShown = true;
            m_placeholder->show();
        }
        m_placeholder->addServe(m_draggedServe, true);
        m_insertTarget = m_placeholder;
        selectStep(m_placeholder);
    } else {
        m_placeholderShown = false;
        m_placeholder->removeMarker();
        m_placeholder->hide();
        if (m_insertTarget)
            m_insertTarget->removeMarker();
        m_insertTarget = nullptr;
    }
    postRelayout();
}

// Called only with a dragged servo set, and before mouseReleaseEvent clears the drag state it
// reads.
void ActionEditor::dragRelease(const QPoint &p_global)
{
    if (!m_insertTarget || !m_insertTarget->markerShown())
        return;
    const int id = m_draggedServe->serveId();
    if (m_insertTarget == m_placeholder) {
        const QPoint inside = m_placeholder->mapFromGlobal(p_global);
        // Letting go outside the placeholder cancels the drop. It is about to be hidden, so it
        // must not stay selected.
        if (!m_placeholder->rect().contains(inside)) {
            if (m_selectedStep == m_placeholder)
                m_selectedStep = nullptr;
            return;
        }
        // The placeholder is reused by later drags, so the step becomes a new card that takes over
        // only its duration and the dragged servo.
        ActionModel::ActionStep_t step;
        step.duration = m_placeholder->duration();
        step.serves << ActionModel::Serve_t{id, 0.0, true};
        if (m_selectedStep == m_placeholder)
            m_selectedStep = nullptr;
        insertStepView(m_steps.size(), step);
        // Valid at once, as insertStepView has just added the card at the end; only its layout is
        // still to come.
        StepView *added = m_steps.last();
        selectStep(added);
        refreshServeAngle(added, id);
        return;
    }
    StepView *target = m_insertTarget;
    target->addServe(m_draggedServe, false);
    emit dataChanged();
    refreshServeAngle(target, id);
}

void ActionEditor::mouseReleaseEvent(QMouseEvent *p_event)
{
    const QPoint global = p_event->globalPos();
    if (m_dragState == 2) {
        if (m_draggedServe)
            dragRelease(global);
    } else if (m_scroll->rect().contains(m_scroll->mapFromGlobal(global))) {
        // A click on the palette keeps the step its double-click adds servos to.
        StepView *step = stepAt(global);
        selectStep(step);
        m_selectedServe = step ? step->servoViewAt(global) : nullptr;
        ActionChannel *channel = ActionChannel::instance();
        // A click on a step but beside its servo cards sends the step as it now stands in the
        // view, edits included, to the linked controller.
        if (step && !m_selectedServe && channel->isLinked()) {
            ActionModel::ActionStep_t data;
            step->step(data);
            channel->sendStep(data);
        }
    }
    // From here on clicks and drags are treated alike. This has to follow dragRelease, which still
    // needs m_insertTarget and m_draggedServe.
    m_dragState = 3;
    if (m_insertTarget)
        m_insertTarget->removeMarker();
    m_insertTarget = nullptr;
    m_draggedServe = nullptr;
    m_placeholderShown = false;
    m_placeholder->removeMarker();
    m_placeholder->hide();
    if (m_selectedStep == m_placeholder)
        m_selectedStep = nullptr;
    m_dragLabel->hide();
    // Keeps some step selected whenever there is one, so that a double-click on the palette has a
    // step to add to.
    if (!m_selectedStep && !m_steps.isEmpty())
        selectStep(m_steps.last());
    postRelayout();
}

// Qt delivers the first click's press and release before this, and that release selects the last
// step if none was. So a missing selection normally means that the page has no steps.
void ActionEditor::mouseDoubleClickEvent(QMouseEvent *p_event)
{
    ServeView *card = m_palette->servoAt(m_palette->mapFromGlobal(p_event->globalPos()));
    if (!card || !m_selectedStep)
        return;
    if (m_selectedStep->addServe(card, false))
        emit dataChanged();  // an added servo is a change to save like any other
    else
        showExists(m_selectedStep, card->serveId());
    postRelayout();
}

void ActionEditor::wheelEvent(QWheelEvent *p_event)
{
    qDebug() << Q_FUNC_INFO << p_event->angleDelta();
    QWidget::wheelEvent(p_event);
}

void ActionEditor::contextMenuSlot(const QPoint &p_point)
{
    if (m_model && m_model->pages.isEmpty())
        emit addPage(QString());
    // Kept in global coordinates because the menu's slots run after this returns and map the point
    // into m_content themselves.
    m_menuPoint = m_scroll->mapToGlobal(p_point);
    m_menuStep = stepAt(m_menuPoint);
    if (m_menuStep)
        selectStep(m_menuStep);
    // The selected servo may belong to another step clicked earlier. Only when it is in the step
    // under the pointer does the menu offer to delete the servo instead of the step.
    const bool serveSelected = m_menuStep && m_selectedServe && m_menuStep->serveViews().contains(m_selectedServe);
    m_delServeAction->setVisible(m_menuStep && serveSelected);
    m_deleteAction->setVisible(m_menuStep && !serveSelected);
    m_insertAction->setVisible(true);
    m_copyAction->setVisible(m_menuStep != nullptr);
    m_pasteAction->setVisible(!m_clipboard.serves.isEmpty());
    m_menu->popup(m_menuPoint);
}

void ActionEditor::onDelServe(bool)
{
    if (!m_selectedStep || !m_selectedServe)
        return;
    StepView *step = m_selectedStep;
    step->removeServe(m_selectedServe);
    m_selectedServe = nullptr;
    postRelayout();
    emit dataChanged();
    // A step that has lost its last servo goes too. The local pointer is used because
    // deleteStepView clears m_selectedStep.
    if (step->serveViews().isEmpty()) {
        deleteStepView(step);
        m_selectedStep = nullptr;
    }
}

void ActionEditor::onDelStep(bool)
{
    if (!m_selectedStep)
        return;
    deleteStepView(m_selectedStep);
    emit dataChanged();
}

void ActionEditor::onInsert(bool)
{
    ActionModel::ActionStep_t step;
    step.duration = kNewStepTime;
    step.serves << ActionModel::Serve_t{1, 0.0, true};
    // On a card the new step takes that card's index and pushes it back: on the third card it is
    // inserted at 2 and becomes step 3. On free space the pointer's position decides.
    if (m_menuStep && m_selectedStep)
        insertStepView(m_steps.indexOf(m_selectedStep), step);
    else
        insertStepView(insertionIndex(m_content->mapFromGlobal(m_menuPoint)), step);
}

void ActionEditor::onCopy(bool)
{
    // clearView leaves the clipboard alone, so a step copied on one page can be pasted into
    // another.
    if (m_selectedStep)
        m_selectedStep->step(m_clipboard);
}

void ActionEditor::onPaste(bool)
{
    if (m_clipboard.serves.isEmpty())
        return;
    // As with inserting, a paste on a card goes in front of it, and one on free space goes where
    // the menu was opened.
    if (m_menuStep) {
        if (m_selectedStep)
            insertStepView(m_steps.indexOf(m_selectedStep), m_clipboard);
        return;
    }
    insertStepView(insertionIndex(m_content->mapFromGlobal(m_menuPoint)), m_clipboard);
}

void ActionEditor::onStepDataChanged()
{
    // Only announces the edit; the model receives it at the next commit.
    emit dataChanged();
}

}  // namespace actions
