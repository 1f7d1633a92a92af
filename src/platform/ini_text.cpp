/*
 * Converts between the bytes of an INI file and a flat map from key paths to text. ParseIniText
 * pulls logical lines out with readLine, turns "[...]" lines into a section prefix, and splits
 * other lines at their first unquoted "=". It decodes the key with unescapedKey and the value with
 * unescapedParts, and partText then resolves the "@" forms. IniText goes the other way: it groups
 * entries into sections by the first step of their path and encodes keys with escapeKey and values
 * with escapeValue. Each encoder is built so that its decoder gives back the same text.
 */
#include "platform/ini_text.h"

#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace {

bool isIniSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The characters at which readLine must stop scanning a run of plain bytes and decide what to do.
bool isIniSpecial(char c) { return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\'; }

// Returns -1 for anything but a hex digit, so callers test the sign, never the value.
int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The next logical line from pos: leading blanks skipped, a ";" comment line
// skipped whole, a quoted part or a backslash letting a line run on. Sets
// equalsPos to the first "=" outside quotes (or -1); false at the end.
bool readLine(QByteArrayView data, qsizetype& pos, qsizetype& lineStart, qsizetype& lineLen, qsizetype& equalsPos)
{
    // The line ends before an unquoted newline or ";", or at the end of the data; pos is left on
    // that character, which the next call skips as a leading blank.
    const qsizetype size = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    // Newlines count as blanks here, so empty lines between entries never produce a line of length
    // zero.
    while (lineStart < size && isIniSpace(data[lineStart]))
        ++lineStart;
    qsizetype i = lineStart;
    while (i < size) {
        char ch = data[i];
        // Runs of plain bytes are skipped in one go; reaching the end inside such a run ends the
        // line there.
        while (!isIniSpecial(ch)) {
            if (++i == size)
                goto done;
            ch = data[i];
        }
        ++i;
        if (ch == '=') {
            // Only the first unquoted "=" counts, so "a=b=c" has the key "a" and the value "b=c".
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < size) {
                // The escaped byte is taken whatever it is, so an escaped quote, ";" or newline
                // neither toggles quotes nor ends the line; a CR LF or LF CR pair after the
                // backslash is consumed as one break.
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else {  // ';'
            // A ";" as the very first character makes the whole line a comment: skip to its end
            // and the blanks after, and start the line afresh where the next one begins.
            if (i == lineStart + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isIniSpace(data[i]))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLen = i - lineStart;
    // False both at the end of the data and when only a comment was left, which ends the parse.
    return lineLen > 0;
}

// "%XX" and "%UXXXX" stand for a character, "\" for "/".
QString unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    QString result;
    result.reserve(decoded.size());
    const qsizetype size = decoded.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded[i];
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // A "%" as the last character has no digits after it and is kept as it is.
        if (ch != u'%' || i == size - 1) {
            result += ch;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded[first] == u'U') {
            ++first;
            digits = 4;
        }
        char16_t value = 0;
        // Too few characters left, or a non-hex digit, keeps the "%" literally and carries on with
        // the next character, so "%G1" stays "%G1".
        bool ok = first + digits <= size;
        for (int d = 0; ok && d < digits; ++d) {
            const int v = hexValue(decoded[first + d].unicode());
            ok = v >= 0;
            value = char16_t(value * 16 + v);
        }
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(value);
        // Skips the "%", the "U" if any, and the digits: "%41" gives "A", "%U0416" gives U+0416.
        i = first + digits;
    }
    return result;
}

void escapeKey(const QString& key, QByteArray& out)
{
    static const char kHex[] = "0123456789ABCDEF";
    // Works on UTF-16 units, so a character outside the BMP comes out as two "%U" escapes, which
    // unescapedKey reads back unit by unit.
    for (const QChar qc : key) {
        const char16_t ch = qc.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHex[ch / 16];
            // Uppercase hex of the unit: a space becomes "%20".
            out += kHex[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(ch >> shift) & 0xF];
        }
    }
}

void chopTrailingBlanks(QString& s, qsizetype limit)
{
    // Never chops below limit, so blanks that came from escapes such as "\t" survive.
    while (s.size() > limit && (s.back() == u' ' || s.back() == u'\t'))
        s.chop(1);
}

// The parts of a value: backslash escapes resolved, quotes removed, blanks
// around unquoted parts dropped; more than one part where a comma stands
// outside quotes.
QStringList unescapedParts(QByteArrayView str)
{
    static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                       {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList parts;
    QString current;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    bool inQuotes = false;
    bool currentQuoted = false;
    bool cutShort = false;  // an escape cut off by the end: its blanks stay
    // Length of current up to which blanks are protected; it moves up after each escape and each
    // skip of blanks, so only literal blanks after the last one can be trimmed.
    qsizetype chopLimit = 0;
    const qsizetype size = str.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < size && (str[i] == ' ' || str[i] == '\t'))
            ++i;
        chopLimit = current.size();
    };
    skipBlanks();
    while (i < size) {
        const char ch = str[i];
        if (ch == '\\') {
            if (++i >= size) {
                cutShort = true;
                break;
            }
            const char code = str[i++];
            bool known = false;
            for (const auto& escape : kEscapes)
                if (code == escape[0]) {
                    current += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            if (known) {
                chopLimit = current.size();
                continue;
            }
            // Octal starts with its first digit: "\101" is 1*64+0*8+1 = 65, "A". A "\x" without a
            // hex digit after it is dropped, and the next character is read as usual.
            if ((code == 'x' && i < size && hexValue(str[i]) >= 0) || (code >= '0' && code <= '7')) {
                // The digits run on as far as they go; the value wraps at 16 bits.
                const bool hex = code == 'x';
                char16_t value = hex ? 0 : char16_t(code - '0');
                while (i < size) {
                    const int digit = hex ? hexValue(str[i]) : (str[i] >= '0' && str[i] <= '7' ? str[i] - '0' : -1);
                    if (digit < 0)
                        break;
                    value = char16_t(value * (hex ? 16 : 8) + digit);
                    ++i;
                }
                current += QChar(value);
            } else if (code == 'x' && i >= size) {
                cutShort = true;
                break;
            } else if ((code == '\n' || code == '\r') && i < size) {
                // A line continued on the next one.
                const char next = str[i];
                if ((next == '\n' || next == '\r') && next != code)
                    ++i;
            }
            // Any other escaped character is dropped.
            chopLimit = current.size();
        } else if (ch == '"') {
            ++i;
            currentQuoted = true;
            // Closing a quote skips the blanks after it; a quoted part is never trimmed
            // afterwards.
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (ch == ',' && !inQuotes) {
            // Ends a part; the next part starts with its leading blanks skipped.
            if (!currentQuoted)
                chopTrailingBlanks(current, chopLimit);
            parts.append(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            // A literal run stops at the next backslash, quote or comma; a comma inside quotes
            // comes back here as a one-byte run and stays in the text.
            while (j < size && str[j] != '\\' && str[j] != '"' && str[j] != ',')
                ++j;
            current += fromUtf8(str.sliced(i, j - i));
            i = j;
        }
    }
    // A value cut off inside an escape keeps its trailing blanks as they are.
    if (!currentQuoted && !cutShort)
        chopTrailingBlanks(current, chopLimit);
    parts.append(current);
    return parts;
}

// The text a stored part stands for; nothing for "@Invalid()". A part that
// Qt would read as serialised data ("@Variant(", "@DateTime(", "@Rect(" ...)
// keeps its text.
std::optional<QString> partText(const QString& s)
{
    if (!s.startsWith(u'@'))
        return s;
    if (s.startsWith(QLatin1String("@@")))
        return s.sliced(1);
    if (s.endsWith(u')')) {
        if (s.startsWith(QLatin1String("@String(")))
            return s.sliced(8).chopped(1);
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(s.sliced(11).chopped(1).toLatin1());
        if (s == QLatin1String("@Invalid()"))
            return std::nullopt;
    }
    return s;
}

void escapeValue(const QString& value, QByteArray& out)
{
    // A leading "@" is doubled and a text holding a NUL is wrapped, so that
    // the text never reads as one of the "@" forms.
    QString text = value;
    // The wrapped form starts with "@" but is not doubled, so partText reads it back as "@String("
    // and strips the wrapper.
    if (text.contains(QChar::Null))
        text = QStringLiteral("@String(") + text + u')';
    else if (text.startsWith(u'@'))
        text.prepend(u'@');

    QString escaped;
    escaped.reserve(text.size() + 8);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // After a numeric escape a hex digit would be read as part of it.
        if (escapeNextIfDigit && hexValue(ch) >= 0) {
            escaped += QStringLiteral("\\x") + QString::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0': escaped += QLatin1String("\\0"); escapeNextIfDigit = true; break;
        case '\a': escaped += QLatin1String("\\a"); break;
        case '\b': escaped += QLatin1String("\\b"); break;
        case '\f': escaped += QLatin1String("\\f"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        case '\v': escaped += QLatin1String("\\v"); break;
        case '"':
        case '\\':
            escaped += u'\\';
            escaped += qc;
            break;
        default:
            if (ch <= 0x1F) {
                // Other control characters get lowercase hex, e.g. 0x1B as "\x1b".
                escaped += QStringLiteral("\\x") + QString::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                escaped += qc;
            }
        }
    }
    // Quotes keep ";", "," and "=" from ending the line, splitting the value or ending the key,
    // and keep outer spaces from being trimmed on reading.
    if (needsQuotes || escaped.startsWith(u' ') || escaped.endsWith(u' ')) {
        escaped.prepend(u'"');
        escaped += u'"';
    }
    out += escaped.toUtf8();
}

}  // namespace

QMap<QString, QString> ParseIniText(QByteArrayView data)
{
    QMap<QString, QString> values;
    QString section;
    // A UTF-8 byte order mark at the start is skipped.
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype lineStart = 0, lineLen = 0, equalsPos = -1;
    while (readLine(data, pos, lineStart, lineLen, equalsPos)) {
        const QByteArrayView line = data.sliced(lineStart, lineLen);
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            const QByteArray name = (close == -1 ? line.sliced(1) : line.sliced(1, close - 1)).toByteArray().trimmed();
            // "[General]" in any case is the top level with no prefix; "[%General]" is a real
            // section, named with the spelling after the "%".
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = unescapedKey(name) + u'/';
            continue;
        }
        if (equalsPos == -1)
            continue;  // a comment or a damaged line
        // The key is the trimmed bytes before the "="; equalsPos counts from the start of the
        // data, hence the subtraction of lineStart.
        const QByteArray key = line.first(equalsPos - lineStart).toByteArray().trimmed();
        const QStringList parts = unescapedParts(line.sliced(equalsPos - lineStart + 1));
        const QString path = section + unescapedKey(key);
        if (parts.size() == 1) {
            // A later line for the same path replaces an earlier one, and "@Invalid()" removes
            // what an earlier line set.
            if (const std::optional<QString> text = partText(parts.front()))
                values.insert(path, *text);
            else
                values.remove(path);
            continue;
        }
        QStringList texts;
        for (const QString& part : parts)
            texts.append(partText(part).value_or(QString()));
        values.insert(path, texts.join(u','));
    }
    return values;
}

QByteArray IniText(const QMap<QString, QString>& values)
{
    // Section name -> its lines; the first step of a path names the section.
    QMap<QString, QByteArray> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        // Only the first step names the section; further steps stay in the key and are written
        // with "\", so "S/b/c" becomes "b\c" under "[S]".
        const QString section = slash == -1 ? QString() : it.key().first(slash);
        QByteArray& lines = sections[section];
        escapeKey(slash == -1 ? it.key() : it.key().sliced(slash + 1), lines);
        lines += '=';
        escapeValue(it.value(), lines);
        lines += '\n';
    }
    QByteArray text;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        // A blank line separates sections; the first gets none.
        if (!text.isEmpty())
            text += '\n';
        QByteArray name;
        escapeKey(it.key(), name);
        if (name.isEmpty())
            text += "[General]\n";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            text += "[%General]\n";
        else
            text += '[' + name + "]\n";
        text += it.value();
    }
    return text;
}
