#pragma once

#include <QObject>

// Lives from one press to the next; a pop-up that handled the click marks it so
// the gesture engine does not also treat the click as an argument click.
class EventContext : public QObject
{
    Q_OBJECT
public:
    explicit EventContext(QObject *p_parent) : QObject(p_parent) {}
    ~EventContext() override;

    // Deletes the current context and installs a new one owned by the pressed view.
    static EventContext *begin(QObject *p_view);
    static EventContext *current();

    bool consumed = false;
};
