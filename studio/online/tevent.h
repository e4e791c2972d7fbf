#pragma once

#include <QEvent>

// A custom event carrying one value; posted with QCoreApplication::postEvent.
template <typename T>
class TEvent : public QEvent
{
public:
    TEvent(int p_type, T p_value) : QEvent(QEvent::Type(p_type)), m_value(std::move(p_value)) {}

    const T &value() const { return m_value; }

private:
    T m_value;
};
