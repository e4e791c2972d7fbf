/*
 * Shows one page of an ActionModel as step views the user can edit, and holds those edits in the
 * views for the time being. MainWidget sets the model first, shows a page by its index, and calls
 * commit before it saves or plays, because both of these read the model and not the views.
 * Recorded steps come in through appendStep, and playback marks its step through highlightStep.
 * Changes go out as signals, which MainWidget turns into the modified flag, a new page or angles
 * for the robot.
 */
#pragma once

#include "actionmodel.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class QScrollArea;

namespace actions {

class ActionDragWidget;
class ServePalette;
class ServeView;
class StepView;

// The steps of one page as cards flowing in rows, above the servo palette. Servos are
// dragged from the palette onto steps or past the last one; the views are written back
// into the model's page only by commit.
class ActionEditor : public QWidget
{
    Q_OBJECT
public:
    // Must stay between QEvent::User (1000) and QEvent::MaxUser (65535), so that it cannot collide
    // with Qt's own event types.
    static constexpr int kRelayoutEvent = 1117;

    explicit ActionEditor(QWidget *p_parent = nullptr);
    ~ActionEditor() override;

    void setModel(ActionModel *p_model);
    void clearView();
    void showPage(int p_index);
    void setPage(int p_index);
    void commit();
    void appendStep(const ActionModel::ActionStep_t &p_step);
    void highlightStep(int p_index);
    void clearHighlight();

    int currentPage() const { return m_currentPage; }
    // Copies the list but not the views: changing the copy has no effect here, yet its pointers
    // refer to the editor's own widgets.
    QList<StepView *> stepViews() const { return m_steps; }
    StepView *selectedStep() const { return m_selectedStep; }
    ServePalette *palette() const { return m_palette; }
    QWidget *content() const { return m_content; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QMenu *menu() const { return m_menu; }
    StepView *placeholder() const { return m_placeholder; }

signals:
    void addPage(QString p_pageName);
    void dataChanged();
    void serveRotateChanged(int serveId, int p_angle);

public slots:
    void contextMenuSlot(const QPoint &p_point);
    // The defaulted bool lets QAction::triggered connect to the slot directly and lets code call
    // it with no argument.
    void onDelStep(bool p_checked = false);
    void onDelServe(bool p_checked = false);
    void onInsert(bool p_checked = false);
    void onCopy(bool p_checked = false);
    void onPaste(bool p_checked = false);
    void onUpdateSizeTimeout();
    void onStepDataChanged();

protected:
    bool event(QEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    void mouseDoubleClickEvent(QMouseEvent *p_event) override;
    void wheelEvent(QWheelEvent *p_event) override;

private:
    StepView *createStepView(const ActionModel::ActionStep_t &p_step);
    void insertStepView(int p_index, const ActionModel::ActionStep_t &p_step);
    void deleteStepView(StepView *p_view);
    void renumber();
    void postRelayout();
    void relayout();
    int insertionIndex(const QPoint &p_contentPoint) const;
    StepView *stepAt(const QPoint &p_global) const;
    void selectStep(StepView *p_step);
    void refreshServeAngle(StepView *p_step, int p_serve);
    void showExists(StepView *p_step, int p_serve);
    void dragMove(const QPoint &p_global);
    void dragRelease(const QPoint &p_global);

    ActionModel *m_model = nullptr;
    // Starts at -1, the value ActionList also reports when no row is current.
    int m_currentPage = -1;
    QScrollArea *m_scroll;
    QWidget *m_content;
    QList<StepView *> m_steps;
    QList<QList<StepView *>> m_rows;
    // A plain pointer, not a QPointer: it does not turn null by itself when the view is destroyed,
    // so whatever deletes a step must reset it.
    StepView *m_selectedStep = nullptr;
    ServeView *m_selectedServe = nullptr;
    StepView *m_insertTarget = nullptr;
    StepView *m_placeholder;
    bool m_placeholderShown = false;
    StepView *m_highlighted = nullptr;
    ServePalette *m_palette;
    int m_dragState = 0;
    ServeView *m_draggedServe = nullptr;
    ActionDragWidget *m_dragLabel;
    ActionModel::ActionStep_t m_clipboard;
    QPoint m_menuPoint;
    StepView *m_menuStep = nullptr;
    QMenu *m_menu;
    QAction *m_delServeAction;
    QAction *m_deleteAction;
    QAction *m_insertAction;
    QAction *m_copyAction;
    QAction *m_pasteAction;
};

}  // namespace actions
