#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QVariant>

// A value of a block as its array holds it: a text, a number, a truth value, or the
// raw array of a form that keeps one. Texts are kept as strings, so reading one
// copies nothing (a JSON value makes a new string each time it is read).
class ProgramValue
{
public:
    ProgramValue() = default;
    ProgramValue(const QJsonValue &p_value)
        : m_isText(p_value.isString()), m_text(m_isText ? p_value.toString() : QString()),
          m_value(m_isText ? QJsonValue() : p_value)
    {
    }
    ProgramValue(const QString &p_text) : m_isText(true), m_text(p_text) {}

    QJsonValue toJson() const { return m_isText ? QJsonValue(m_text) : m_value; }
    operator QJsonValue() const { return toJson(); }

    QJsonValue::Type type() const { return m_isText ? QJsonValue::String : m_value.type(); }
    bool isString() const { return m_isText; }
    bool isArray() const { return !m_isText && m_value.isArray(); }
    bool isDouble() const { return !m_isText && m_value.isDouble(); }
    bool isBool() const { return !m_isText && m_value.isBool(); }
    bool isNull() const { return !m_isText && m_value.isNull(); }

    // As QJsonValue reads: anything but a text gives an empty one.
    const QString &toString() const { return m_text; }
    QJsonArray toArray() const { return m_value.toArray(); }
    double toDouble(double p_default = 0) const { return m_value.toDouble(p_default); }
    int toInt(int p_default = 0) const { return m_value.toInt(p_default); }
    bool toBool(bool p_default = false) const { return m_value.toBool(p_default); }
    QVariant toVariant() const { return m_isText ? QVariant(m_text) : m_value.toVariant(); }

    friend bool operator==(const ProgramValue &p_a, const ProgramValue &p_b)
    {
        return p_a.m_isText == p_b.m_isText && p_a.m_text == p_b.m_text && p_a.m_value == p_b.m_value;
    }
    friend bool operator!=(const ProgramValue &p_a, const ProgramValue &p_b) { return !(p_a == p_b); }

private:
    bool m_isText = false;
    QString m_text;
    QJsonValue m_value;
};
