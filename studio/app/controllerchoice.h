#pragma once

#include <QString>

#include <functional>

class QWidget;

// The tool bar's controller choice: the chooser preselecting the current type, the stored
// choice (it takes effect at the next start) and the restart question when it changed.
class ControllerChoice
{
public:
    // The restart question; tests replace it.
    static void setRestartQuestion(const std::function<bool()> &p_question);
    // The chooser run; returns the chosen type or 0 for no choice. Tests replace it.
    static void setChooser(const std::function<int(int)> &p_chooser);

    // The More menu's entry for the type, "选择控制器(display name)".
    static QString entryText(int p_type);
    // Writes the choice and answers whether a restart is due.
    static bool store(int p_current, int p_chosen);

    // Chooses, stores and restarts when the user agrees; p_parent parents the question.
    void run(QWidget *p_parent);

private:
    static int choose(int p_preselect);
    static bool askRestart(QWidget *p_parent);
};
