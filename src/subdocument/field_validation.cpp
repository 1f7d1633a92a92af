/*
 * Checks a sub-document's field or table before saving and writes each problem found as a save
 * finding to the protocol, never stopping at the first one. ValidateSubDocumentField is the entry
 * point. It splits an element number into a field row and an instance, names the tab for the
 * messages, and sends table fields to ValidateTable and all other fields to ValidateField. Both
 * read everything through SubDocumentView: field text, grid cells, dictionary codes and the
 * attachment rules. The helpers at the end (nested roots, SNILS and e-mail shapes) are free
 * functions that need no view.
 */
#include "subdocument/field_validation.h"

#include "definition/field_kinds.h"

#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"
#include "app/utilities/xml_date.h"
#include "app/utilities/xml_path.h"
#include "platform/xml_document.h"
#include "xmlexport/cadastral_number.h"
#include "xmlexport/protocol.h"

namespace {

// Wraps a caption in double quotes so field and tab names stand out inside the finding messages.
QString Quote(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Only the ASCII digits 0 to 9 count as digits, so other Unicode digits are reported as foreign
// characters. An empty string has no characters and returns false.
bool HasNonDigitChar(const QString& text) {
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return true;
    return false;
}

// Only the plain form of a whole number passes: an optional "-", 1 to 15
// digits, no leading zero.
bool IsPlainWholeNumber(const QString& value) {
    // A decimal comma becomes a dot, so the leading number can be read either way. The value
    // passes only when rounding its plain reprint gives back the exact text typed. For example,
    // "012" reads as 12 and reprints as "12", which differs from the input, so it fails.
    QString v = value;
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    QString printed = PlainNumberText(LeadingNumber(v));
    return RoundToInteger(printed) == value;
}

// Looks at the first instance's row for the key. A missing key counts as unchecked, and any text
// other than empty or "0" counts as checked.
bool FirstInstanceChecked(const SubDocumentView& view, const QString& key) {
    const int row = view.fieldRowOfKey(key);
    if (row < 0) return false;
    const QString t = view.fieldText(row);
    return !t.isEmpty() && t != QStringLiteral("0");
}

// Built once on first use. These table columns may be filled only when the row's organisation is
// foreign (see the end of ValidateTable).
const QStringList& ForeignOrganisationColumns() {
    static const QStringList list = {QStringLiteral("Clients/Organization/Country"),
                                     QStringLiteral("Clients/Organization/RegDate"),
                                     QStringLiteral("Clients/Organization/Email"),
                                     QStringLiteral("Clients/Organization/RegNumber"),
                                     QStringLiteral("NotXML_Clients/Organization/Location/XMLTextAddr")};
    return list;
}

// Every message about a filled row starts with this prefix, followed by the row number.
void ValidateTable(const SubDocumentView& view, int element, const SubFieldRow& field, const QString& tab) {
    const QString head = QStringLiteral("Некорректно заполнена таблица ") + Quote(field.caption) +
                         QStringLiteral(" на вкладке ") + Quote(tab) + QStringLiteral(". В строке ");
    // A blank table gets none of the cell checks. It is reported only when it is required, or, for
    // the two position tables, depending on the "no floors" checkbox: Plans is needed when the box
    // is checked and Levels when it is not.
    if (IsViewGridBlank(view, element)) {
        const QString missing =
            QStringLiteral("Не заполнена обязательная таблица ") + Quote(field.caption) + QStringLiteral(" на вкладке ") + Quote(tab);
        if (field.required == QStringLiteral("1")) {
            WriteSaveFinding(missing, 0);
        } else if (field.key == QStringLiteral("PositionInObject/Position/Plans")) {
            if (FirstInstanceChecked(view, QStringLiteral("PositionInObject/XMLTextNode")))
                WriteSaveFinding(missing + QStringLiteral(
                                               ". Данная таблица является обязательной для заполнения в случае "
                                               "расположения в пределах объекта недвижимости, не имеющего этажи. При "
                                               "необходимости снимите галочку \"Объект недвижимости не имеет этажи\""),
                                 0);
        } else if (field.key == QStringLiteral("PositionInObject/Levels")) {
            if (!FirstInstanceChecked(view, QStringLiteral("PositionInObject/XMLTextNode")))
                WriteSaveFinding(missing + QStringLiteral(
                                               ". Данная таблица является обязательной для заполнения в случае "
                                               "расположения в пределах объекта недвижимости, имеющего этажность. При "
                                               "необходимости установите галочку \"Объект недвижимости не имеет этажи\""),
                                 0);
        }
        return;
    }
    // A table with no column rows among the view's column rows cannot be checked cell by cell and
    // is skipped.
    const std::optional<int> first = view.firstColumnRow(field.key);
    if (!first) return;
    const auto& cols = view.columnRows();
    const bool enabled = view.gridEnabled(element);
    // Grid row 0 and column 0 are skipped, so checking starts at 1. Blank rows are ignored, so
    // half-filled rows are the only ones reported.
    for (int r = 1; r < view.gridRows(element); ++r) {
        if (IsViewGridRowBlank(view, element, r)) continue;
        const QString rowHead = head + QString::number(r);
        for (int c = 1; c < view.gridCols(element); ++c) {
            // Grid column c maps to the column row *first + c - 1. For example, with *first = 7,
            // grid column 3 uses column row 9. Grid columns beyond the column rows stop the loop.
            const int d = *first + c - 1;
            if (d < 0 || d >= int(cols.size())) break;
            const SubColumnRow& col = cols[size_t(d)];
            const QString raw = view.cell(element, r, c);
            // Cells of dictionary columns are checked as typed, because their text must match a
            // dictionary entry. Other cells are cleaned first, and a lone "-" counts as empty.
            QString cell = col.dictionary.isEmpty() ? CleanFieldText(raw, false) : raw;
            if (cell == QStringLiteral("-")) cell.clear();
            const QString inColumn = rowHead + QStringLiteral(" в поле ") + Quote(col.caption);
            // A disabled grid skips the required, length, dictionary, date and cadastral checks.
            // The foreign-organisation check below still runs.
            if (enabled) {
                if (col.required == QStringLiteral("1") && cell.isEmpty())
                    WriteSaveFinding(rowHead + QStringLiteral(" не заполнено обязательное поле ") + Quote(col.caption), 0);
                const int limit = LengthRuleNumber(col.maxLength);
                // An empty maxLength or a rule that LengthRuleNumber does not turn into a number
                // of zero or more puts no limit on the cell.
                if (!col.maxLength.isEmpty() && limit >= 0 && cell.size() > limit)
                    WriteSaveFinding(inColumn + QStringLiteral(" количество символов должно быть не более ") +
                                         col.maxLength,
                                     0);
                if (col.kind == 10 && !cell.isEmpty() && !col.dictionary.isEmpty()) {
                    // Dictionaries named with "dVibrat" describe attached files rather than code
                    // lists. A plain "dVibrat" is not checked at all. Any other suffix names the
                    // file kind, and the suffix "jpg" (in any case) selects attachment kind 5
                    // instead of 1.
                    if (!col.dictionary.contains(QStringLiteral("dVibrat"))) {
                        if (view.dictionaryCode(cell, col.dictionary).isEmpty())
                            WriteSaveFinding(inColumn + QStringLiteral(
                                                            " введенное значение не соответствует ни одному из "
                                                            "списка. Выберите значение из списка"),
                                             0);
                    } else if (col.dictionary != QStringLiteral("dVibrat")) {
                        QString kindName = col.dictionary;
                        kindName.remove(QStringLiteral("dVibrat"));
                        const bool jpg = kindName.toLower() == QStringLiteral("jpg");
                        if (!view.allowedAttachment(cell, jpg ? 5 : 1))
                            WriteSaveFinding(inColumn + QStringLiteral(
                                                            " значение не соответствует XML-схеме, так как необходимо "
                                                            "прикладывать файлы планов в формате jpg"),
                                             0);
                    }
                }
                // The registration date column is checked as a date even when its kind is not the
                // date kind.
                if ((col.kind == 30 || col.key == QStringLiteral("Clients/Organization/RegDate")) && !cell.isEmpty() &&
                    ToXmlDate(cell).isEmpty())
                    WriteSaveFinding(inColumn + QStringLiteral(
                                                    " введенное значение не соответствует формату даты \"ДД.ММ.ГГГГ\""),
                                     0);
                if (!col.cadastralKind.isEmpty() && !cell.isEmpty())
                    CheckCadastralNumberField(cell, col.cadastralKind.toInt(), col.caption, r, field.caption, true,
                                              true, false);
            }
            // Whether the organisation is foreign comes from column 1 of the same row, decoded
            // with the first column's dictionary, where code "4" counts as foreign. A foreign row
            // must fill these columns and any other row must leave them empty.
            if (ForeignOrganisationColumns().contains(col.key)) {
                const QString code = view.dictionaryCode(view.cell(element, r, 1), cols[size_t(*first)].dictionary);
                const bool foreign = code == QStringLiteral("4");
                if (foreign && cell.isEmpty())
                    WriteSaveFinding(rowHead + QStringLiteral(" не заполнено поле ") + Quote(col.caption) +
                                         QStringLiteral(", поле заполняется обязательно для иностранных организаций"),
                                     0);
                else if (!foreign && !cell.isEmpty())
                    WriteSaveFinding(rowHead + QStringLiteral(" заполнено поле ") + Quote(col.caption) +
                                         QStringLiteral(", при этом организация не является иностранной"),
                                     0);
            }
        }
    }
}

// Rebuilds the stored fragment as a standalone XML document: namespace declarations are added and
// the "<ENTER>" markers become line breaks. It then compares the root's local name with the root
// expected for the dictionary kind. Text that does not load, or loads empty, fails.
bool NestedFragmentParses(const QString& value, const QString& kind) {
    QString text = value;
    AddNamespaceDeclarations(text);
    text.replace(QStringLiteral("<ENTER>"), QStringLiteral("\r\n"));
    xml::Document doc;
    if (!doc.loadXml(text) || doc.xml().isEmpty()) return false;
    const QString root = doc.documentElement().localName();
    // The address editor writes every address as a Location element, whatever
    // root the older values of the kind carried.
    if (kind.contains(QStringLiteral("Адрес")) && root == QStringLiteral("Location")) return true;
    return root == ExpectedNestedRoot(kind);
}

// Browse and edit fields and dictionary fields are checked as typed, and all other fields after
// cleaning. A lone "-" counts as empty in both cases. The checks F1 to F15 are independent, so one
// value can produce several findings.
void ValidateField(const SubDocumentView& view, int element, int row, const SubFieldRow& field, const QString& tab,
                   const QString& firstSection, const ValidationContext& context) {
    const QString raw = view.fieldText(element);
    QString value = (field.kind == FieldKinds::kBrowse || field.kind == FieldKinds::kEdit ||
                     !field.dictionary.isEmpty())
                        ? raw
                        : CleanFieldText(raw, false);
    if (value == QStringLiteral("-")) value.clear();
    const QString onTab = Quote(field.caption) + QStringLiteral(" на вкладке ") + Quote(tab);
    const QString wrong = QStringLiteral("Некорректно заполнено поле ") + onTab + QStringLiteral(". ");
    const QString& key = field.key;

    // F1: a required value
    if (field.required == QStringLiteral("1") && value.isEmpty()) {
        const QString missing = QStringLiteral("Не заполнено обязательное поле ") + onTab;
        const bool agent = key.contains(QStringLiteral("Agent"));
        // In declarant sections, a missing agent field is not reported while the agent part is
        // empty as a whole. Once any agent data is entered, the missing agent fields are reported
        // with a reminder.
        if (firstSection == QStringLiteral("Declarant") || firstSection == QStringLiteral("DeclarantD")) {
            if (!(context.agentPartEmpty && agent))
                WriteSaveFinding(agent ? missing + QStringLiteral(". Если вносятся сведения о представителе "
                                                                  "организации, данное поле обязательно заполняется")
                                       : missing,
                                 0);
        } else if (key == QStringLiteral("Document/BoundToGKN/DocI3:AppliedFile/@Kind") ||
                   key == QStringLiteral("Document/BoundToGKN/DocI3:AppliedFile/@Name")) {
            // The applied file's kind and name are required unless the map plan field's dXML code
            // is "2". A missing map plan field gives an empty code, so the finding is still
            // written.
            const int r = view.fieldRowOfKey(QStringLiteral("Document/MapPlan/XMLTextNode&Document/BoundToGKN/XMLTextNode"));
            const QString code = r < 0 ? QString() : view.dictionaryCode(view.fieldText(r), QStringLiteral("dXML"));
            if (code != QStringLiteral("2")) WriteSaveFinding(missing, 0);
        } else {
            WriteSaveFinding(missing, 0);
        }
    }
    // F2: attached file formats
    if (field.mode == QStringLiteral("pxz") && !value.isEmpty() && !view.allowedAttachment(value, 6))
        WriteSaveFinding(wrong + QStringLiteral("Формат файла не соответствует утвержденным форматам pdf, xml или zip"), 0);
    // F3: whole numbers
    if (field.numberFormat == QStringLiteral("-2") && !value.isEmpty() && !IsPlainWholeNumber(value))
        WriteSaveFinding(QStringLiteral("Некорректно заполнено обязательное поле ") + onTab +
                             QStringLiteral(". Введите целое число"),
                         0);
    // F4, F5: length
    const int limit = LengthRuleNumber(field.lengthRule);
    // A length rule ending in "=" demands an exact length, shown without the "=". Any other rule
    // is a maximum. For example, "12=" rejects an 11-character value, while "12" accepts it.
    if (field.lengthRule.endsWith(QLatin1Char('=')) && !value.isEmpty()) {
        if (limit >= 0 && value.size() != limit)
            WriteSaveFinding(wrong + QStringLiteral("Количество символов в строке должно быть равно ") +
                                 field.lengthRule.chopped(1),
                             0);
    } else if (!field.lengthRule.endsWith(QLatin1Char('=')) && limit >= 0 && value.size() > limit) {
        WriteSaveFinding(wrong + QStringLiteral("Количество символов в строке должно быть не более ") + field.lengthRule, 0);
    }
    // F6, F7: dictionary values
    if (field.kind == FieldKinds::kCombo && !field.dictionary.isEmpty() && !value.isEmpty()) {
        // An unknown value is an error. A known document code outside the filtrDoc prefix only
        // gets a softer finding with severity -1.
        const QString code = view.dictionaryCode(value, field.dictionary);
        if (code.isEmpty())
            WriteSaveFinding(wrong + QStringLiteral("Введенное значение не соответствует ни одному из списка. Выберите "
                                                    "значение из списка"),
                             0);
        else if (!context.filtrDoc.isEmpty() && field.dictionary.contains(QStringLiteral("dAllDocuments")) &&
                 !code.startsWith(context.filtrDoc))
            WriteSaveFinding(QStringLiteral("Возможно, некорректно заполнено поле ") + onTab +
                                 QStringLiteral(". Введенное значение не соответствует рекомендациям, указанным в "
                                                "Описании к XML-схеме. Выберите значение из списка"),
                             -1);
    }
    // F8: dates
    if (field.kind == FieldKinds::kTextDate && !value.isEmpty() && ToXmlDate(value).isEmpty())
        WriteSaveFinding(wrong + QStringLiteral("Введенное значение не соответствует формату даты \"ДД.ММ.ГГГГ\""), 0);
    // F9: code lists made of digits
    // The lines of these code lists are stored run together, so line breaks are no foreign characters.
    if ((key == QStringLiteral("МПОКАТОПакет") || key == QStringLiteral("МПОКТМОПакет")) && !value.isEmpty() &&
        HasNonDigitChar(QString(value).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))))
        WriteSaveFinding(wrong + QStringLiteral("Введенное значение содержит символы, отличные от цифр"), 0);
    // F10: cadastral numbers
    if (!field.cadastralKind.isEmpty() && !value.isEmpty())
        CheckCadastralNumberField(value, field.cadastralKind.toInt(), field.caption, -1, QString(), true, true, false);
    // F11: nested fragments
    if (field.kind == FieldKinds::kEdit && !value.isEmpty() && !field.dictionary.isEmpty() &&
        !NestedFragmentParses(value, field.dictionary))
        WriteSaveFinding(wrong + QStringLiteral("Нарушена структура поля. Нажмите кноку \"Заполнить\" и введите данные заново"), 0);
    // F12: document quantities
    if (key == QStringLiteral("Applied_Document/Quantity/@Copy_Sheet")) {
        // Only the Copy_Sheet field runs this check, so the group of four quantities is reported
        // once and not once per field. The group passes when any of the four is non-empty after
        // cleaning.
        bool any = false;
        for (const char* k : {"Applied_Document/Quantity/@Original", "Applied_Document/Quantity/@Original_Sheet",
                              "Applied_Document/Quantity/@Copy", "Applied_Document/Quantity/@Copy_Sheet"}) {
            const int r = view.fieldRowOfKey(QString::fromLatin1(k));
            if (r >= 0 && !CleanFieldText(view.fieldText(r), true).isEmpty()) any = true;
        }
        if (!any)
            WriteSaveFinding(QStringLiteral("Некорректно заполнен подраздел \"! Количество представленных документов\" "
                                            "на вкладке ") +
                                 Quote(tab) +
                                 QStringLiteral(". Необходимо заполнить хотя бы одно из полей \"Количество документов\", "
                                                "\"Количество листов\", \"Количество копий\" и/или \"Количество листов в "
                                                "копии\""),
                             0);
    }
    // F13: SNILS in its printed form
    if ((key == QStringLiteral("Declarant/Person/SNILS") || key == QStringLiteral("Declarant/Agent/SNILS") ||
         key == QStringLiteral("Owner/PersonO/SNILS")) &&
        !value.isEmpty() && !IsSnilsFormatted(value))
        WriteSaveFinding(wrong + QStringLiteral("Значение не соответствует формату \"NNN-NNN-NNN NN\""), 0);
    // F14, F15: SNILS as eleven digits
    const bool digitsSnils = key == QStringLiteral("Agent/Person2:SNILS") || key == QStringLiteral("GroupSnils/SNILS") ||
                             key == QStringLiteral("Declarant/GKN1:Person/Person2:SNILS");
    // Exactly eleven characters must survive FilterNumericChars, and no non-digit may appear.
    // Separators such as "-" or spaces therefore fail even when eleven digits are present.
    if (digitsSnils && !value.isEmpty() && (FilterNumericChars(value, 2).size() != 11 || HasNonDigitChar(value)))
        WriteSaveFinding(QStringLiteral("Некорректно заполнено обязательное поле ") + onTab +
                             QStringLiteral(". Введите 11 цифр без разделителей"),
                         0);
    // An empty value here is only reported with severity 1. The required-value check F1 handles
    // these fields only when they are marked required.
    if ((key == QStringLiteral("Agent/Person2:SNILS") || key == QStringLiteral("Declarant/GKN1:Person/Person2:SNILS")) &&
        value.isEmpty())
        WriteSaveFinding(QStringLiteral("Возможно, некорректно заполнено поле ") + onTab +
                             QStringLiteral(". Рекомендуется не оставлять данное поле пустым"),
                         1);
    Q_UNUSED(row);
}

}  // namespace

// Every finding in this file goes through here. Only the text and the severity change between
// calls, and all other protocol arguments are fixed.
void WriteSaveFinding(const QString& text, int severity) {
    WriteProtocol(false, text, ProtocolFreeText, severity, false, false, QString(), false, true, false, -1,
                  ProtocolDerived);
}

// Known document kinds share the root "Document", and the address kinds map to "Location" or
// "Address". Any other kind is expected to be its own root name.
QString ExpectedNestedRoot(const QString& kind) {
    static const QStringList documents = {QStringLiteral("DocumentD"),   QStringLiteral("pDocument"),
                                          QStringLiteral("pDocument06"), QStringLiteral("DocumentD03"),
                                          QStringLiteral("DocumentP"),   QStringLiteral("DocumentSimple")};
    if (documents.contains(kind)) return QStringLiteral("Document");
    if (kind == QStringLiteral("Адрес") || kind == QStringLiteral("Адрес01")) return QStringLiteral("Location");
    if (kind == QStringLiteral("Адрес05") || kind == QStringLiteral("АдресБезНеформ05")) return QStringLiteral("Address");
    if (kind == QStringLiteral("Clients2017")) return QStringLiteral("Clients");
    return kind;
}

// Checks the printed SNILS shape "NNN-NNN-NNN NN" character by character. For example,
// "123-456-789 01" passes, while "12345678901" fails on its length.
bool IsSnilsFormatted(const QString& text) {
    if (text.size() != 14) return false;
    for (int i = 0; i < 14; ++i) {
        const QChar ch = text[i];
        if (i == 3 || i == 7) {
            if (ch != QLatin1Char('-')) return false;
        } else if (i == 11) {
            if (ch != QLatin1Char(' ')) return false;
        } else if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

bool IsEmailShaped(const QString& text) {
    const int at = text.indexOf(QLatin1Char('@'));
    if (at < 1 || at == text.size() - 1 || text.count(QLatin1Char('@')) != 1) return false;
    const int dot = text.indexOf(QLatin1Char('.'), at);
    return dot >= 0 && dot != text.size() - 1;
}

// The element number carries both the field row and the instance. For example, element 2005 is
// field row 5 of the third instance, and its tab is named with "(3)". Negative elements and rows
// past the field rows are ignored.
void ValidateSubDocumentField(const SubDocumentView& view, int element, const ValidationContext& context) {
    const auto& rows = view.fieldRows();
    if (element < 0) return;
    const int row = element % 1000;
    const int instance = element / 1000 + 1;
    if (row >= int(rows.size())) return;
    const SubFieldRow& field = rows[size_t(row)];
    const QStringList names = view.tabNames();
    const int s = view.sectionIndex(field.section);
    QString tab = (s >= 0 && s < names.size()) ? names[s] : QString();
    if (instance >= 2) tab += QLatin1Char('(') + QString::number(instance) + QLatin1Char(')');
    // The section name is set before any finding is written for this field, so the findings that
    // follow belong to this tab and instance.
    ProtocolSectionName = tab;
    const QStringList keys = view.sectionKeys();
    // The first section key tells ValidateField whether the document has a declarant section,
    // which governs the agent rule in F1.
    const QString firstSection = keys.isEmpty() ? QString() : keys.first();
    if (field.kind == FieldKinds::kTable)
        ValidateTable(view, element, field, tab);
    else
        ValidateField(view, element, row, field, tab, firstSection, context);
}
