/*
 * Decides whether a sub-record field can be calculated and composes its text from the other fields
 * of the sub-record. DialogCalculationFor picks the case from the target's key or from its
 * Highlight value. ComposeDialogText then walks the fields in definition order and passes each
 * text or cell to Append, which cleans it, drops a lone "-" and joins the rest with ", ". The two
 * document cases take whole field texts of source kinds. The highlighted case flattens texts to
 * one line and adds table cells row by row.
 */
#include "editor/commands/dialog_calculate.h"

#include "definition/field_kinds.h"

#include "app/utilities/text_helpers.h"

namespace {
const QString kPrintPrefix = QStringLiteral("NotXML_");
const QString kNameKey = QStringLiteral("NotXML_ИДДНаимДокумента");
const QString kRequisitesKey = QStringLiteral("NotXML_ИДДРеквДокумента");
// The table of plans never feeds a highlighted field.
const QString kPlansTable = QStringLiteral("Position/Plans");

// Keys left out of a composition: the name case drops one issue-organ key, and the requisites case
// drops the document code and two name keys.
bool Excluded(DialogCalculation what, const QString& key)
{
    if (what == DialogCalculation::DocumentName)
        return key == QLatin1String("Document/IssueOrgan&Document/DocI3:IssueOrgan");
    return key == QLatin1String("InputData/Documents/Document/CodeDocument")
           || key == QLatin1String("InputData/Documents/Document/Name")
           || key == QLatin1String("Input_Data/Documents/Document/Name");
}

// The kinds "Таблица", "Исправить", "Обзор", "ГалочкаНет" and "ГалочкаДа" give no part to the
// document cases; every other kind, including an empty one, does.
bool DocumentSourceKind(const QString& kind)
{
    for (const char* k : {"Таблица", "Исправить", "Обзор", "ГалочкаНет", "ГалочкаДа"}) {
        if (kind == QString::fromUtf8(k))
            return false;
    }
    return true;
}

// The part is taken by value so it can be cleaned in place, and the accumulated text is trimmed
// only at a join. For example, text "A " and part "B\nC" with oneLine become "A, B C".
void Append(QString& text, QString part, bool oneLine)
{
    part = CleanFieldText(part, false);
    if (part == QLatin1String("-"))
        return;
    // A multi-line box gives its line breaks as LF alone: each break of
    // any form is one blank.
    if (oneLine) {
        // The CRLF pair is replaced first so it becomes one blank rather than two; lone CR or LF
        // are handled after it.
        part.replace(QLatin1String("\r\n"), QLatin1String(" "));
        part.replace(QLatin1Char('\n'), QLatin1Char(' '));
        part.replace(QLatin1Char('\r'), QLatin1Char(' '));
    }
    if (part.isEmpty())
        return;
    text = text.isEmpty() ? part : text.trimmed() + QStringLiteral(", ") + part;
}
}  // namespace

DialogCalculation DialogCalculationFor(const FieldDefinition& target)
{
    if (target.FieldKey == kNameKey)
        return DialogCalculation::DocumentName;
    if (target.FieldKey == kRequisitesKey)
        return DialogCalculation::DocumentRequisites;
    bool ok = false;
    // Only a trimmed Highlight that parses as the integer 1 qualifies: " 1 " and "01" do, while
    // "", "2" or "yes" fall through to Refused.
    if (target.Highlight.trimmed().toInt(&ok) == 1 && ok)
        return DialogCalculation::Highlighted;
    return DialogCalculation::Refused;
}

bool CalculationNeedsQuestion(const QString& currentValue)
{
    const QString v = CleanFieldText(currentValue, false);
    return !v.isEmpty() && v != QLatin1String("-");
}

QString ComposeDialogText(DialogCalculation what, const std::vector<FieldDefinition>& fields,
                          const std::vector<ColumnDefinition>& columns, const CopyElementReader& window)
{
    QString text;
    if (what == DialogCalculation::Refused)
        return text;
    const bool highlighted = what == DialogCalculation::Highlighted;
    for (int i = 0; i < int(fields.size()); ++i) {
        const FieldDefinition& f = fields[size_t(i)];
        // Keyless fields and "NotXML_" print fields never contribute, in any of the three cases.
        if (f.FieldKey.isEmpty() || f.FieldKey.startsWith(kPrintPrefix))
            continue;
        if (!highlighted) {
            if (!Excluded(what, f.FieldKey) && DocumentSourceKind(f.Kind))
                Append(text, window.fieldText(i), false);
            continue;
        }
        // In the highlighted case edit fields are skipped, and every other non-table field gives
        // its text flattened to one line.
        if (f.Kind == FieldKinds::kEdit)
            continue;
        if (f.Kind != FieldKinds::kTable) {
            Append(text, window.fieldText(i), true);
            continue;
        }
        if (f.FieldKey == kPlansTable)
            continue;
        int rows = 0, cols = 0;
        // A table field whose control is not a readable grid is skipped.
        if (!window.gridSize(i, rows, cols))
            continue;
        const auto [first, end] = TableColumnRows(columns, f.FieldKey);
        // Row 0 and column 0 are never read. Grid column c maps to definition column first + c -
        // 1, so with first = 10, column 3 is definition column 12. Columns whose Dictionary begins
        // with "NotXML_" are skipped. Columns at or beyond end have no definition and are always
        // appended.
        for (int r = 1; r < rows; ++r) {
            for (int c = 1; c < cols; ++c) {
                const int k = first + c - 1;
                if (k < end && columns[size_t(k)].Dictionary.startsWith(kPrintPrefix))
                    continue;
                Append(text, window.cell(i, r, c), true);
            }
        }
    }
    return text;
}
