#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <vector>

// A quick reader for the plain JSON that project files are made of. It takes only
// what it can read exactly as QJsonDocument does: UTF-8 that is well formed, whole
// numbers of up to 15 digits, the usual escapes, a nesting of at most 128, objects of
// at most 64 members whose names are ASCII, without escapes, each once, and at most
// 4,194,304 values in all. Any other document is refused, and its reader goes to
// QJsonDocument instead.
//
// Its values read as QJsonValue's do (a missing one is undefined, a text asked for
// as a number gives the default, and so on); texts are decoded when asked for, and
// an array or object as a whole is handed over as QJsonDocument reads it.
namespace lightjson {

class Document;

class Array;
class Object;

class Value
{
public:
    Value() = default;

    bool isUndefined() const { return !m_doc; }
    bool isNull() const;
    bool isBool() const;
    bool isDouble() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    QString toString() const;
    int toInt(int p_default = 0) const;
    double toDouble(double p_default = 0) const;
    bool toBool(bool p_default = false) const;
    Array toArray() const;
    Object toObject() const;
    // The value as QJsonDocument reads it.
    QJsonValue toJsonValue() const;

private:
    friend class Array;
    friend class Object;
    friend class Document;
    Value(const Document *p_doc, int p_node) : m_doc(p_doc), m_node(p_node) {}
    int kind() const;

    const Document *m_doc = nullptr;
    int m_node = -1;
};

class Array
{
public:
    Array() = default;
    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // Undefined past the end, as QJsonArray::at.
    Value at(int p_index) const;
    Value first() const { return at(0); }

private:
    friend class Value;
    Array(const Document *p_doc, int p_first, int p_count) : m_doc(p_doc), m_first(p_first), m_count(p_count) {}

    const Document *m_doc = nullptr;
    int m_first = 0;
    int m_count = 0;
};

class Object
{
public:
    Object() = default;
    bool contains(const QString &p_key) const { return find(p_key) >= 0; }
    // Undefined when there is no member of that name.
    Value value(const QString &p_key) const;

private:
    friend class Value;
    Object(const Document *p_doc, int p_first, int p_count) : m_doc(p_doc), m_first(p_first), m_count(p_count) {}
    int find(const QString &p_key) const;

    const Document *m_doc = nullptr;
    int m_first = 0;
    int m_count = 0; // members: a key and a value each
};

class Document
{
public:
    static constexpr size_t kMostValues = size_t(1) << 22;

    // False, with nothing read, for a document this reader leaves to QJsonDocument
    // (which may still take it, or refuse it). p_bytes must outlive the document.
    // p_mostValues bounds the values in all (tests take a smaller bound).
    bool parse(const QByteArray &p_bytes, size_t p_mostValues = kMostValues);
    Value root() const { return m_nodes.empty() ? Value() : Value(this, 0); }

private:
    friend class Value;
    friend class Array;
    friend class Object;

    enum Kind : std::uint8_t { Null, False, True, Number, String, ArrayKind, ObjectKind };
    struct Node
    {
        Kind kind = Null;
        bool plain = true;   // a text of ASCII without escapes
        int begin = 0;       // texts: between the quotes; arrays and objects: the brackets included
        int end = 0;
        int first = 0;       // arrays and objects: their children in m_children
        int count = 0;
        qint64 number = 0;
    };

    bool parseValue(int p_depth);
    bool isNewKey(int p_key, size_t p_mark) const;
    bool parseString(Node &p_node);
    bool parseNumber(Node &p_node);
    bool parseLiteral(const char *p_word, Kind p_kind);
    void skipSpace();
    QString text(const Node &p_node) const;
    bool keyIs(const Node &p_node, const QString &p_key) const;

    const char *m_data = nullptr;
    int m_size = 0;
    int m_pos = 0;
    size_t m_mostValues = kMostValues;
    std::vector<Node> m_nodes;
    std::vector<int> m_children;
    std::vector<int> m_pending; // children of the arrays and objects still open
};

// The value as QJsonDocument reads it, for readers that take either kind of value.
inline QJsonValue jsonValueOf(const QJsonValue &p_value)
{
    return p_value;
}

inline QJsonValue jsonValueOf(const Value &p_value)
{
    return p_value.toJsonValue();
}

} // namespace lightjson
