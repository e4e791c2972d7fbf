/*
 * Reads JSON text in one forward pass into a flat tree of nodes, then answers lookups from it.
 * parse() numbers the nodes in document order, so the root is node 0; a container's children wait
 * on m_pending until its closing bracket, then move to m_children as one unbroken run. Value,
 * Array and Object are only a Document pointer with indexes, so they hold good until that Document
 * is parsed again or destroyed. Strings stay as offsets into the caller's bytes and are decoded on
 * each request. The first thing the reader does not take ends the whole parse.
 */
#include "lightjson.h"

#include <QJsonDocument>

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lightjson {

namespace {

// The root is at depth 0 and parseValue refuses any depth above this, which also bounds its
// recursion.
constexpr int kMostDepth = 128;
// 67,108,864 bytes, so every offset fits an int.
constexpr int kMostBytes = 64 * 1024 * 1024;
// 999,999,999,999,999 is below 2^53: such a number is exact as a double and cannot overflow the
// qint64 it is summed in.
constexpr int kMostDigits = 15;
// Keeps the search for repeated names in isNewKey short: a key is compared with 63 others at the
// most.
constexpr size_t kMostMembers = 64;

bool isContinuation(unsigned char p_byte)
{
    return (p_byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence of two or more bytes at p_at, or 0:
// no overlong forms, no surrogates, nothing past U+10FFFF (as QJsonDocument takes it).
int utf8Length(const unsigned char *p_at, int p_left)
{
    const unsigned char lead = p_at[0];
    int length = 0;
    // Only the second byte's range depends on the lead: E0 80 80 would be an overlong form, ED A0
    // 80 the surrogate U+D800, F4 90 80 80 the value U+110000.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so that p_at[1] is not read past the end.
    if (p_left < length || p_at[1] < low || p_at[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (!isContinuation(p_at[i]))
            return 0;
    return length;
}

int hexDigit(char p_c)
{
    if (p_c >= '0' && p_c <= '9')
        return p_c - '0';
    if (p_c >= 'a' && p_c <= 'f')
        return p_c - 'a' + 10;
    if (p_c >= 'A' && p_c <= 'F')
        return p_c - 'A' + 10;
    return -1;
}

// The code unit of the four hexadecimal digits at p_at, or -1.
int escapedUnit(const char *p_at)
{
    // Four bytes must be there to read: parseString checks that before it calls, and text() only
    // meets escapes parseString has passed.
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(p_at[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// Three bytes are enough, as a unit is at most 0xFFFF. For example 0xE9 gives C3 (0xC0 | 3) and A9
// (0x80 | 0x29).
void appendUtf8(QByteArray &p_out, int p_unit)
{
    if (p_unit < 0x80) {
        p_out += char(p_unit);
    } else if (p_unit < 0x800) {
        p_out += char(0xC0 | (p_unit >> 6));
        p_out += char(0x80 | (p_unit & 0x3F));
    } else {
        p_out += char(0xE0 | (p_unit >> 12));
        p_out += char(0x80 | ((p_unit >> 6) & 0x3F));
        p_out += char(0x80 | (p_unit & 0x3F));
    }
}

} // namespace

// Values in all (kMostValues): a program of 100,000 blocks has some 600,000; a document
// of many more small values is QJsonDocument's to refuse or read, and this reader's
// memory stays bounded.
bool Document::parse(const QByteArray &p_bytes, size_t p_mostValues)
{
    m_mostValues = p_mostValues;
    m_nodes.clear();
    m_children.clear();
    m_pending.clear();
    if (p_bytes.size() > kMostBytes)
        return false;
    m_data = p_bytes.constData();
    m_size = p_bytes.size();
    m_pos = 0;
    // About one value in every 24 bytes of a saved project.
    const size_t expected = std::min(size_t(m_size / 24 + 8), m_mostValues);
    m_nodes.reserve(expected);
    m_children.reserve(expected);
    skipSpace();
    // Only an object is taken as the root; an array or a bare value is refused before any node is
    // made.
    bool ok = m_pos < m_size && m_data[m_pos] == '{' && parseValue(0);
    if (ok) {
        skipSpace();
        // Anything but blanks after the root's closing brace refuses the document.
        ok = m_pos == m_size;
    }
    if (!ok) {
        // root() takes any node as a sign of success, so a half-read tree must not remain.
        m_nodes.clear();
        m_children.clear();
    }
    m_pending.clear();
    return ok;
}

void Document::skipSpace()
{
#ifdef __SSE2__
    // Saved projects are indented: a line break and its indent are passed sixteen
    // bytes at a time.
    const __m128i spaces = _mm_set1_epi8(' ');
    const __m128i breaks = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    const __m128i tabs = _mm_set1_epi8('\t');
    // The load takes a full sixteen bytes, so a shorter rest is left to the loop below.
    while (m_size - m_pos >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_data + m_pos));
        const __m128i blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, spaces), _mm_cmpeq_epi8(bytes, breaks)),
                                           _mm_or_si128(_mm_cmpeq_epi8(bytes, returns), _mm_cmpeq_epi8(bytes, tabs)));
        // One bit for each byte that is not blank. After a line break and eight spaces the lowest
        // set bit is 9, and the position moves by 9. The mask drops the upper bits set by the
        // inversion, without which sixteen blanks would look like a stop.
        const unsigned others = ~unsigned(_mm_movemask_epi8(blank)) & 0xFFFFu;
        if (others) {
            m_pos += __builtin_ctz(others);
            return;
        }
        m_pos += 16;
    }
#endif
    while (m_pos < m_size) {
        const unsigned char c = static_cast<unsigned char>(m_data[m_pos]);
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            return;
        ++m_pos;
    }
}

bool Document::parseValue(int p_depth)
{
    if (p_depth > kMostDepth || m_pos >= m_size || m_nodes.size() >= m_mostValues)
        return false;
    // The node is kept by index, since reading children can grow m_nodes and move it. It is added
    // before its children, which gives the document order.
    const int index = int(m_nodes.size());
    m_nodes.emplace_back();
    const char c = m_data[m_pos];
    switch (c) {
    case '"':
        m_nodes[size_t(index)].kind = String;
        return parseString(m_nodes[size_t(index)]);
    case 't':
        return parseLiteral("true", True);
    case 'f':
        return parseLiteral("false", False);
    case 'n':
        return parseLiteral("null", Null);
    case '{':
    case '[':
        break;
    // Any other character is tried as a number; one that starts none fails there for want of
    // digits.
    default:
        m_nodes[size_t(index)].kind = Number;
        return parseNumber(m_nodes[size_t(index)]);
    }

    const bool object = c == '{';
    const char close = object ? '}' : ']';
    const int begin = m_pos;
    // All open containers share m_pending. This one's children lie from mark upwards, and an inner
    // container cuts the list back to its own mark before it returns.
    const size_t mark = m_pending.size();
    ++m_pos;
    skipSpace();
    if (m_pos < m_size && m_data[m_pos] == close) {
        ++m_pos;
    } else {
        for (;;) {
            if (object) {
                if (m_pos >= m_size || m_data[m_pos] != '"')
                    return false;
                const int key = int(m_nodes.size());
                // Keys take nodes too and so count towards m_mostValues; the bound is tested by
                // the parseValue call for the member's value.
                m_nodes.emplace_back();
                m_nodes[size_t(key)].kind = String;
                if (!parseString(m_nodes[size_t(key)]) || !isNewKey(key, mark))
                    return false;
                // Pushed after isNewKey, or the key would be found equal to itself. Keys and
                // values alternate from here on, which isNewKey and Object::find rely on.
                m_pending.push_back(key);
                skipSpace();
                if (m_pos >= m_size || m_data[m_pos] != ':')
                    return false;
                ++m_pos;
                skipSpace();
            }
            const int child = int(m_nodes.size());
            if (!parseValue(p_depth + 1))
                return false;
            m_pending.push_back(child);
            skipSpace();
            if (m_pos >= m_size)
                return false;
            const char next = m_data[m_pos++];
            if (next == close)
                break;
            if (next != ',')
                return false;
            // Another member must follow a comma: in [1,] the bracket goes to parseValue, which
            // finds no digits and fails.
            skipSpace();
        }
    }
    // The reference is taken only now, when no more nodes are added that could move it.
    Node &node = m_nodes[size_t(index)];
    node.kind = object ? ObjectKind : ArrayKind;
    node.begin = begin;
    node.end = m_pos;
    node.first = int(m_children.size());
    node.count = int(m_pending.size() - mark);
    // Inner containers have stored their runs already, so runs never mix. {"a":[1,2]} has nodes 0
    // object, 1 key, 2 array, 3 and 4 numbers; m_children becomes 3, 4, 1, 2, the array having
    // first 0 and the object first 2, each with count 2.
    m_children.insert(m_children.end(), m_pending.begin() + std::ptrdiff_t(mark), m_pending.end());
    m_pending.resize(mark);
    return true;
}

bool Document::isNewKey(int p_key, size_t p_mark) const
{
    // Which of two members of one name QJsonDocument keeps depends on how it sorts
    // them: such objects, and keys with escapes or letters beyond ASCII, are left to it.
    const Node &key = m_nodes[size_t(p_key)];
    // Each member has two entries, so 128 of them mean that this key would start a 65th member.
    if (!key.plain || m_pending.size() - p_mark >= 2 * kMostMembers)
        return false;
    const int length = key.end - key.begin;
    for (size_t i = p_mark; i < m_pending.size(); i += 2) {
        const Node &other = m_nodes[size_t(m_pending[i])];
        if (other.end - other.begin == length && std::memcmp(m_data + other.begin, m_data + key.begin, size_t(length)) == 0)
            return false;
    }
    return true;
}

bool Document::parseString(Node &p_node)
{
    ++m_pos; // the opening quote
    p_node.begin = m_pos;
    const auto *bytes = reinterpret_cast<const unsigned char *>(m_data);
    while (m_pos < m_size) {
#ifdef __SSE2__
        // Plain ASCII goes sixteen bytes at a time, up to the first quote, backslash,
        // control character or byte beyond ASCII (below 0x20 as a signed byte).
        const __m128i quotes = _mm_set1_epi8('"');
        const __m128i backslashes = _mm_set1_epi8('\\');
        const __m128i lowest = _mm_set1_epi8(0x20);
        while (m_size - m_pos >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + m_pos));
            const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quotes), _mm_cmpeq_epi8(chunk, backslashes)),
                                               _mm_cmplt_epi8(chunk, lowest));
            const unsigned mask = unsigned(_mm_movemask_epi8(stops));
            if (mask) {
                m_pos += __builtin_ctz(mask);
                break;
            }
            m_pos += 16;
        }
        // The sixteen-byte steps can end exactly at the end of the input, where there is no byte
        // left to look at.
        if (m_pos >= m_size)
            break;
#endif
        const unsigned char c = bytes[m_pos];
        if (c == '"') {
            p_node.end = m_pos++;
            return true;
        }
        if (c < 0x20)
            return false;
        if (c < 0x80 && c != '\\') {
            ++m_pos;
            continue;
        }
        // Reached by a backslash or a byte beyond ASCII; from then on text() has to decode this
        // string.
        p_node.plain = false;
        if (c >= 0x80) {
            const int length = utf8Length(bytes + m_pos, m_size - m_pos);
            if (!length)
                return false;
            m_pos += length;
            continue;
        }
        if (m_pos + 1 >= m_size)
            return false;
        switch (m_data[m_pos + 1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            // Both bytes are passed together, so that an escaped quote does not end the string.
            m_pos += 2;
            continue;
        case 'u': {
            // The backslash, the u and four digits make six bytes.
            if (m_pos + 6 > m_size)
                return false;
            const int unit = escapedUnit(m_data + m_pos + 2);
            // Surrogates and NUL are left to QJsonDocument.
            if (unit <= 0 || (unit >= 0xD800 && unit <= 0xDFFF))
                return false;
            m_pos += 6;
            continue;
        }
        default:
            return false;
        }
    }
    return false;
}

bool Document::parseNumber(Node &p_node)
{
    int pos = m_pos;
    const bool negative = m_data[pos] == '-';
    if (negative)
        ++pos;
    const int digitsFrom = pos;
    // A zero ends the digits at once, so 012 stops before the 1 and is refused by the check on the
    // next character.
    if (pos < m_size && m_data[pos] == '0') {
        ++pos;
    } else {
        while (pos < m_size && m_data[pos] >= '0' && m_data[pos] <= '9')
            ++pos;
    }
    // No digits means a lone minus sign or a character that starts no value.
    const int digits = pos - digitsFrom;
    if (digits == 0 || digits > kMostDigits)
        return false;
    // Fractions, exponents and leading zeros are QJsonDocument's to read.
    if (pos < m_size) {
        const char next = m_data[pos];
        if (next == '.' || next == 'e' || next == 'E' || (next >= '0' && next <= '9'))
            return false;
    }
    qint64 number = 0;
    for (int i = digitsFrom; i < pos; ++i)
        number = number * 10 + (m_data[i] - '0');
    p_node.number = negative ? -number : number;
    m_pos = pos;
    return true;
}

bool Document::parseLiteral(const char *p_word, Kind p_kind)
{
    const int length = int(std::strlen(p_word));
    if (m_size - m_pos < length || std::memcmp(m_data + m_pos, p_word, size_t(length)) != 0)
        return false;
    // The last node is the one parseValue has just added for this word. What follows the word is
    // not looked at here: in [truex] the array fails on the x.
    m_nodes.back().kind = p_kind;
    m_pos += length;
    return true;
}

QString Document::text(const Node &p_node) const
{
    // ASCII bytes are the same in Latin-1, so they need no decoding.
    if (p_node.plain)
        return QString::fromLatin1(m_data + p_node.begin, p_node.end - p_node.begin);
    QByteArray utf8;
    // Decoding never lengthens the text: a six-byte escape gives at most three bytes, a two-byte
    // one gives one.
    utf8.reserve(p_node.end - p_node.begin);
    for (int i = p_node.begin; i < p_node.end;) {
        const char c = m_data[i];
        if (c != '\\') {
            utf8 += c;
            ++i;
            continue;
        }
        // Needs no bounds check, because parseString refused any string with an incomplete escape.
        const char escape = m_data[i + 1];
        i += 2;
        switch (escape) {
        case 'b':
            utf8 += '\b';
            break;
        case 'f':
            utf8 += '\f';
            break;
        case 'n':
            utf8 += '\n';
            break;
        case 'r':
            utf8 += '\r';
            break;
        case 't':
            utf8 += '\t';
            break;
        case 'u':
            appendUtf8(utf8, escapedUnit(m_data + i));
            i += 4;
            break;
        default: // '"', '\\' and '/' stand for themselves
            utf8 += escape;
            break;
        }
    }
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

bool Document::keyIs(const Node &p_node, const QString &p_key) const
{
    // Keys are plain (isNewKey).
    const int length = p_node.end - p_node.begin;
    if (length != p_key.size())
        return false;
    const QChar *key = p_key.constData();
    for (int i = 0; i < length; ++i)
        if (key[i].unicode() != ushort(static_cast<unsigned char>(m_data[p_node.begin + i])))
            return false;
    return true;
}

int Value::kind() const
{
    // -1 equals no Kind, so every is...() test but isUndefined() is false without a document, and
    // the getters behind them never follow the null pointer.
    return m_doc ? m_doc->m_nodes[size_t(m_node)].kind : -1;
}

bool Value::isNull() const { return kind() == Document::Null; }
bool Value::isBool() const { return kind() == Document::True || kind() == Document::False; }
bool Value::isDouble() const { return kind() == Document::Number; }
bool Value::isString() const { return kind() == Document::String; }
bool Value::isArray() const { return kind() == Document::ArrayKind; }
bool Value::isObject() const { return kind() == Document::ObjectKind; }

QString Value::toString() const
{
    return isString() ? m_doc->text(m_doc->m_nodes[size_t(m_node)]) : QString();
}

int Value::toInt(int p_default) const
{
    // The conversion goes through QJsonValue, so that numbers beyond the range of int are treated
    // by its rules.
    return isDouble() ? QJsonValue(m_doc->m_nodes[size_t(m_node)].number).toInt(p_default) : p_default;
}

double Value::toDouble(double p_default) const
{
    return isDouble() ? QJsonValue(m_doc->m_nodes[size_t(m_node)].number).toDouble(p_default) : p_default;
}

bool Value::toBool(bool p_default) const
{
    const int k = kind();
    return k == Document::True ? true : k == Document::False ? false : p_default;
}

Array Value::toArray() const
{
    if (!isArray())
        return Array();
    const Document::Node &node = m_doc->m_nodes[size_t(m_node)];
    return Array(m_doc, node.first, node.count);
}

Object Value::toObject() const
{
    if (!isObject())
        return Object();
    const Document::Node &node = m_doc->m_nodes[size_t(m_node)];
    return Object(m_doc, node.first, node.count);
}

QJsonValue Value::toJsonValue() const
{
    switch (kind()) {
    case Document::Null:
        return QJsonValue(QJsonValue::Null);
    case Document::False:
        return QJsonValue(false);
    case Document::True:
        return QJsonValue(true);
    case Document::Number:
        return QJsonValue(m_doc->m_nodes[size_t(m_node)].number);
    case Document::String:
        return QJsonValue(toString());
    case Document::ArrayKind:
    case Document::ObjectKind: {
        const Document::Node &node = m_doc->m_nodes[size_t(m_node)];
        // The container's own bytes, brackets included, are parsed again on each call. fromRawData
        // does not copy them.
        const QJsonDocument whole =
                QJsonDocument::fromJson(QByteArray::fromRawData(m_doc->m_data + node.begin, node.end - node.begin));
        return whole.isArray() ? QJsonValue(whole.array()) : QJsonValue(whole.object());
    }
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

Value Array::at(int p_index) const
{
    // A default Array has a count of 0, so its null document is never reached.
    if (p_index < 0 || p_index >= m_count)
        return Value();
    return Value(m_doc, m_doc->m_children[size_t(m_first + p_index)]);
}

int Object::find(const QString &p_key) const
{
    // Steps from key to key; the value's node index is the entry after the key's.
    for (int i = 0; i < m_count; i += 2) {
        const int key = m_doc->m_children[size_t(m_first + i)];
        if (m_doc->keyIs(m_doc->m_nodes[size_t(key)], p_key))
            return m_doc->m_children[size_t(m_first + i + 1)];
    }
    return -1;
}

Value Object::value(const QString &p_key) const
{
    const int node = find(p_key);
    return node < 0 ? Value() : Value(m_doc, node);
}

} // namespace lightjson
