#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;

// The program-name field of the editors' tool bar. The shell puts its own field in
// (with the program-slot list of the controllers that have one); without it a plain
// line edit serves.
class ProgramNameField : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<ProgramNameField *(QWidget *p_parent)>;

    explicit ProgramNameField(QWidget *p_parent = nullptr)
        : QWidget(p_parent)
    {
    }

    virtual QString text() const = 0;
    // 1 the free-text page, any other value the slot list.
    virtual void setPage(int p_page) = 0;
    virtual void updateForController() = 0;

    static ProgramNameField *create(QWidget *p_parent);
    static void setFactory(Factory p_factory);
};
