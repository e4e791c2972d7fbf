/*
 * Finds parts of a humanoid editor, sends clicks to its tables, answers a modal message box and
 * builds step data, so that tests can drive the editor as a user would. The finders search the
 * editor's children afresh on every call and return null when there is no match. The message box
 * helper must be called before the action that opens the box.
 */
#pragma once

#include "actionmodel.h"
#include "commonhelper.h"
#include "editactionstoolbar.h"
#include "editactionwindow.h"
#include "humaneditor.h"
#include "humanoidactionedits.h"
#include "humanoidrobotlink.h"
#include "servegroupbase.h"

#include <QApplication>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

// Helpers for driving the humanoid editor through its views.
namespace editorfixture {

// The editor's parts are its children.
template <class Editor>
editActionWindow *formOf(const Editor &p_editor)
{
    // Editor is a smart or raw pointer to the editor, hence the arrow; the template keyword is
    // needed because its type is not known until instantiation.
    return p_editor->template findChild<editActionWindow *>();
}

template <class Editor>
editactionstoolbar *toolBarOf(const Editor &p_editor)
{
    return p_editor->template findChild<editactionstoolbar *>();
}

template <class Editor>
ServeGroupBase *serveGroupOf(const Editor &p_editor)
{
    return p_editor->template findChild<ServeGroupBase *>();
}

template <class Editor>
QUndoStack *undoStackOf(const Editor &p_editor)
{
    return p_editor->template findChild<QUndoStack *>();
}

template <class Editor>
HumanoidRobotLink *linkOf(const Editor &p_editor)
{
    return p_editor->template findChild<HumanoidRobotLink *>();
}

inline QPoint cellCentre(QTableWidget *p_table, int p_row, int p_column)
{
    // The rectangle is in viewport coordinates, so the point suits events sent to the viewport, as
    // clickCell does.
    return p_table->visualItemRect(p_table->item(p_row, p_column)).center();
}

inline void clickCell(QTableWidget *p_table, int p_row, int p_column)
{
    QTest::mouseClick(p_table->viewport(), Qt::LeftButton, {}, cellCentre(p_table, p_row, p_column));
}

// Closes the next modal message box once it shows, keeping its text.
inline void closeNextMessageBox(QString *p_text)
{
    // The timer fires from the event loop that the modal box itself runs, while the caller is
    // still blocked. p_text must stay alive until then.
    QTimer::singleShot(0, [p_text] {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (p_text)
                    *p_text = box->text();
                box->accept();
                return;
            }
            // Polls about every 10 ms, 50 times at most, and lets events run so that the box can
            // appear.
            QTest::qWait(10);
        }
    });
}

inline actions::ActionModel::ActionStep_t stepWith(const QList<QPair<int, double>> &p_values, int p_duration = 500)
{
    // Servos not named keep their defaults, and ids absent from the default step are ignored: {{3,
    // 40}} with 700 gives servo 3 at 40 and a 700 ms step.
    actions::ActionModel::ActionStep_t step = HumanoidActionEdits::defaultStep();
    step.duration = p_duration;
    for (const auto &value : p_values) {
        for (actions::ActionModel::Serve_t &serve : step.serves) {
            if (serve.Id == value.first)
                serve.Value = value.second;
        }
    }
    return step;
}

}  // namespace editorfixture
