/*
 * Checks and cleans cadastral-number values in plain fields and grid cells.
 * ClassifyCadastralNumber derives a shape code from the count of ":" and the lengths of the parts,
 * and KeepCadastralChars strips every character a number cannot contain. CheckCadastralNumberField
 * joins the two: it compares the code with the expected kind and builds a field- or cell-worded
 * finding from the tables here. It then writes that finding through WriteProtocol and returns the
 * cleaned value. kKindNames is indexed by the CadastralNumberKind values, so its row order must
 * follow that enum.
 */
#include "xmlexport/cadastral_number.h"

#include "xmlexport/protocol.h"
#include "xmlexport/texts.h"

#include <QStringList>

namespace t = xmlexport_texts;
using t::quoted;
using t::u;

namespace {

// The kind's name in two grammatical forms. The nominative is used after t::kRequired; the
// genitive follows t::kNotMatchingFormat.
struct KindNames {
    const char* nominative;
    const char* genitive;
};

// Row i names kind i of CadastralNumberKind; namesOf indexes it directly.
const KindNames kKindNames[] = {
    {"кадастровый район", "кадастрового района"},
    {"кадастровый квартал", "кадастрового квартала"},
    {"кадастровый номер земельного участка", "кадастрового номера земельного участка"},
    {"обозначение образуемого земельного участка или части",
     "обозначения образуемого земельного участка или части"},
    {"кадастровый номер объекта недвижимости", "кадастрового номера объекта недвижимости"},
    {"кадастровый номер помещения", "кадастрового номера помещения"},
};

KindNames namesOf(int kind)
{
    // A kind outside 0..5 gets empty names, so its messages end right after the fixed words.
    if (kind < 0 || kind > 5)
        return {"", ""};
    return kKindNames[kind];
}

// The findings for a shape that does not match the expected kind; the value
// is quoted after the opening words and the required kind named at the end.
struct MismatchFinding {
    const char* code;
    const char* opening;  // followed by the quoted value
    const char* after;    // followed by ". Требуется: " and the kind's name
};

// Matched by the code that ClassifyCadastralNumber returns. A bare digit means the value has
// another kind's shape; that digit followed by "1" means a part of the wrong length. Codes with no
// entry, such as "6" or "61", produce no mismatch finding.
const MismatchFinding kMismatchFindings[] = {
    {"0", "введен кадастровый район ", ""},
    {"1", "введен кадастровый квартал ", ""},
    {"2", "введен кадастровый номер земельного участка ", ""},
    {"3", "введено обозначение образуемого земельного участка или части ", ""},
    {"4", "введен кадастровый номер объекта недвижимости ", ""},
    {"5", "введен кадастровый номер помещения ", ""},
    {"01", "введен кадастровый район, при этом значение ",
     " не соответствует формату кадастрового района ХХ:ХХ"},
    {"11", "введен кадастровый квартал, при этом значение ",
     " не соответствует формату кадастрового квартала ХХ:ХХ:ХХХХХХХ"},
    {"21", "введен кадастровый номер земельного участка, при этом значение ",
     " не соответствует формату кадастрового номера земельного участка ХХ:ХХ:ХХХХХХХ:N"},
    {"31", "введено обозначение образуемого земельного участка или части, при этом значение ",
     " не соответствует формату ХХ:ХХ:ХХХХХХХ:N/Обозначение"},
    {"41", "введен кадастровый номер объекта недвижимости, при этом значение ",
     " не соответствует формату ХХ:ХХ:ХХХХХХХ:N:NОН"},
    {"51", "введен кадастровый номер помещения, при этом значение ",
     " не соответствует формату ХХ:ХХ:ХХХХХХХ:N:NОН:Nпом"},
};

// A realty number given in the shape of a parcel number.
const MismatchFinding kRealtyAsParcel = {
    "21", "введен кадастровый номер ОН в формате номера земельного участка, при этом значение ",
    " не соответствует формату кадастрового номера земельного участка ХХ:ХХ:ХХХХХХХ:N"};

// Allowed length of part i of the value split at ":": parts 0 and 1 exactly 2 characters, part 2
// six or seven, parts 3 to 5 at least one. Every character counts, not only digits.
bool partLengthFits(int part, qsizetype length)
{
    if (part <= 1)
        return length == 2;
    if (part == 2)
        return length == 6 || length == 7;
    if (part <= 5)
        return length >= 1;
    return false;  // six ":" and more: no rule for part 6
}

}  // namespace

QString KeepCadastralChars(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(':') || c == QLatin1Char('/') ||
            c == QLatin1Char('(') || c == QLatin1Char(')'))
            kept += c;
    }
    return kept;
}

QString ClassifyCadastralNumber(const QString& value, int expectedKind)
{
    const qsizetype colons = value.count(QLatin1Char(':'));
    if (colons == 0)
        return QStringLiteral("-1");
    // The short form of a designation: nothing cadastral before the only ":".
    if (colons == 1 && KeepCadastralChars(value.left(value.indexOf(QLatin1Char(':')) + 1)) == QLatin1String(":"))
        return QStringLiteral("3");

    const int k = expectedKind;
    // Expected ":" count per kind: 1, 2, 3 and 4 for kinds 0 to 3, then 4 and 5 for kinds 4 and 5.
    const qsizetype expectedColons = k <= 3 ? k + 1 : k;
    // b is the kind the value is read as. It is the expected kind when the count matches;
    // otherwise it is the count minus one for up to four ":", and the count itself above that.
    // Example: when a parcel (2) is expected, "77:01:0001001:15" has 3 ":" and reads as 2,
    // "77:01:0001001" reads as 1, and five ":" read as 5.
    qsizetype b = colons == expectedColons ? k : (colons <= 4 ? colons - 1 : colons);
    const QStringList parts = value.split(QLatin1Char(':'));
    // Four ":" with a fifth part containing "зу" in any letter case count as a designation, before
    // any length is checked.
    if (b == 4 && parts.size() > 4 && parts[4].contains(QStringLiteral("зу"), Qt::CaseInsensitive))
        return QStringLiteral("3");

    // Parts 0 to last are length-checked, where last is b+1 for b of 0 or 1 and b otherwise.
    // Example: when a quarter is expected, "77:1:0001001" reads as 1 and part 1 has length 1, so
    // the result is "11". For b = 2 the fourth part is not checked.
    const qsizetype last = b <= 1 ? b + 1 : b;
    for (qsizetype i = 0; i <= last && i < parts.size(); ++i) {
        if (!partLengthFits(int(i), parts[i].size()))
            return QString::number(b) + QLatin1Char('1');
    }
    return QString::number(b);
}

QString CheckCadastralNumberField(const QString& value, int expectedKind, const QString& caption, int row,
                                  const QString& tableCaption, bool saveMode, bool writeFindings, bool strict,
                                  int /*unused*/)
{
    const KindNames names = namesOf(expectedKind);
    // A row of -1 marks a plain field; any other row gives cell wording and prints the row number.
    const bool isCell = row != -1;

    // certain selects the "wrong" wording, otherwise the "doubt" wording, whose marker strict mode
    // replaces later.
    auto message = [&](bool certain, const QString& finding) {
        QString text;
        if (isCell) {
            text = u(certain ? t::kTableWrong : t::kTableDoubt) + quoted(tableCaption) + u(t::kInSection) +
                   quoted(ProtocolSectionName) + u(t::kInField) + quoted(caption) + u(t::kOfRow) +
                   QString::number(row) + QLatin1Char(' ');
        } else {
            text = u(certain ? t::kFieldWrong : t::kFieldDoubt) + quoted(caption) + u(t::kInSection) +
                   quoted(ProtocolSectionName) + QStringLiteral(", ");
        }
        return text + finding;
    };
    // Severity is the only argument that differs between calls: 0 is used for errors and -1 for
    // doubts.
    auto write = [&](const QString& text, int severity) {
        WriteProtocol(false, text, ProtocolFreeText, severity, false, !saveMode, QString(), false, saveMode, false,
                      -1, ProtocolDerived);
    };

    const QString code = ClassifyCadastralNumber(value, expectedKind);
    // pending holds at most one shape finding. It is written after the foreign-character finding,
    // so that finding appears first in the protocol.
    QString pending;
    bool pendingIsError = false;
    QString cleaned = value;

    // Without any ":" the value stays uncleaned. The finding is certain and counts as an error
    // even without strict.
    if (code == QLatin1String("-1")) {
        pending = message(true, u(t::kEnteredValue) + quoted(value) + u(t::kNotMatchingFormat) +
                                    u(names.genitive));
        pendingIsError = true;
    } else {
        if (code == QLatin1String("3") || code == QLatin1String("31")) {
            // Keep a designation's own letters: only the number part is cleaned.
            const QString trimmed = value.trimmed();
            const qsizetype lastColon = trimmed.lastIndexOf(QLatin1Char(':'));
            // Example: "77:01 :0001001:ЗУ1" becomes "77:01:0001001:ЗУ1". Only the text up to and
            // including the last ":" loses foreign characters.
            cleaned = KeepCadastralChars(trimmed.left(lastColon + 1)) + trimmed.mid(lastColon + 1);
        } else {
            // Letters, spaces and every other foreign character are dropped here; for example,
            // "77:01 " becomes "77:01".
            cleaned = KeepCadastralChars(value);
        }
        // This finding is always a doubt; strict does not raise it.
        if (cleaned != value && writeFindings)
            write(message(false, u(t::kEnteredValue) + quoted(value) + u(t::kForeignChars) + cleaned), -1);

        // Any code other than the bare expected digit is a mismatch. This includes the expected
        // digit followed by "1", which reports a wrong part length through the table.
        if (code != QString::number(expectedKind)) {
            const bool realty = expectedKind == CadastralRealty || expectedKind == CadastralPremises;
            const MismatchFinding* finding = nullptr;
            // A realty or premises field accepts a plain parcel shape ("2") without any finding. A
            // parcel shape with a wrong part length ("21") gets its own wording.
            if (realty && code == QLatin1String("21")) {
                finding = &kRealtyAsParcel;
            } else if (!(realty && code == QLatin1String("2"))) {
                for (const auto& f : kMismatchFindings)
                    if (code == QLatin1String(f.code))
                        finding = &f;
            }
            // With no entry there is no finding; the value is still cleaned and returned.
            if (finding)
                pending = message(false, u(finding->opening) + quoted(cleaned) + u(finding->after) +
                                             u(t::kRequired) + u(names.nominative));
        }
    }

    // Only CadastralRealty gets this note; CadastralPremises does not.
    if (!pending.isEmpty() && expectedKind == CadastralRealty)
        pending += u(t::kNoteRealtyNumber);
    if (!pending.isEmpty() && writeFindings) {
        if (strict) {
            // Strict mode swaps the doubt marker for the certain marker and writes with severity
            // 0, so every shape finding becomes an error.
            pending.replace(u(t::kDoubtMarker), u(t::kCertainMarker));
            write(pending, 0);
        } else {
            write(pending, pendingIsError ? 0 : -1);
        }
    }
    // For code "-1" this is the unchanged input; otherwise it is the cleaned text, whether or not
    // findings were written.
    return cleaned;
}
