#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

class CodeBlock;

// One value of a block as the generators read it: a text, a nested block or
// stack, or anything else (which has no text).
class CodeValue
{
public:
    CodeValue() {}
    CodeValue(const QString &p_text) : m_kind(Text), m_text(p_text) {}
    explicit CodeValue(const CodeBlock *p_block) : m_kind(p_block ? List : Other), m_block(p_block) {}
    // A text owned elsewhere that outlives the value and every copy of it: not copied.
    static CodeValue borrowed(const QString &p_text)
    {
        CodeValue value;
        value.m_kind = BorrowedText;
        value.m_borrowed = &p_text;
        return value;
    }

    bool isString() const { return m_kind == Text || m_kind == BorrowedText; }
    // A text of its own, which a cleared value lets go.
    bool ownsText() const { return m_kind == Text; }
    bool isArray() const { return m_kind == List; }
    // The text; empty for anything else.
    const QString &toString() const { return m_kind == BorrowedText ? *m_borrowed : m_text; }
    // The block or stack; an empty one for anything else.
    const CodeBlock &toArray() const;

private:
    enum Kind { Other, Text, BorrowedText, List };

    Kind m_kind = Other;
    QString m_text;
    union {
        const CodeBlock *m_block = nullptr; // List (or Other)
        const QString *m_borrowed;          // BorrowedText
    };
};

// Values a rule builds for a call.
using CodeList = QVector<CodeValue>;

// A view of values owned elsewhere: a block's arguments, or a list a rule built
// for the call it is making. Valid as long as what it views.
class CodeArgs
{
public:
    CodeArgs() = default;
    CodeArgs(const CodeList &p_list) : m_data(p_list.constData()), m_size(p_list.size()) {}
    CodeArgs(const CodeValue *p_data, int p_size) : m_data(p_data), m_size(p_size) {}

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // A missing value past the end, as a JSON array reads.
    const CodeValue &at(int p_index) const { return p_index >= 0 && p_index < m_size ? m_data[p_index] : none(); }
    const CodeValue *begin() const { return m_data; }
    const CodeValue *end() const { return m_data + m_size; }
    CodeList toList() const { return CodeList(begin(), end()); }

    static const CodeValue &none();

private:
    const CodeValue *m_data = nullptr;
    int m_size = 0;
};

// One array of the program: a block (opcode, id, then its arguments) or a stack
// of blocks. The opcode and its catalogue id are looked up once, when built.
class CodeBlock
{
public:
    CodeBlock() = default;
    CodeBlock(const CodeValue *p_elements, int p_size, const QString &p_opcode, int p_id)
        : m_elements(p_elements), m_size(p_size), m_opcode(&p_opcode), m_id(p_id) {}

    const QString &opcode() const { return m_opcode ? *m_opcode : CodeArgs::none().toString(); }
    int id() const { return m_id; }
    // The values after the opcode and the id.
    CodeArgs args() const { return m_size > 2 ? CodeArgs(m_elements + 2, m_size - 2) : CodeArgs(); }
    // Every value, for a stack.
    CodeArgs elements() const { return CodeArgs(m_elements, m_size); }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    static const CodeBlock &empty();

private:
    const CodeValue *m_elements = nullptr;
    int m_size = 0;
    // The first value's text, owned with the values (or a text that lives as long).
    const QString *m_opcode = nullptr;
    int m_id = -1;
};

// One top-level script: its stack (top block first) and the scene position of
// its top block, used for ordering.
struct CodeScript
{
    const CodeBlock *blocks = nullptr;
    QPointF position;

    QString topOpcode() const;
};
