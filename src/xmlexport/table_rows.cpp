/*
 * Writes one grid row of a table field into its prepared XML row element, and builds the context
 * that drives this. ExportContextFromDefinition collects, per column row, the export paths, the
 * required flags and the structure checks. AddStroka walks the row's columns from last to first
 * and picks the path alternative that matches the list path. It then normalises the value, finds
 * the row element by key or by position, and passes file lists and nested fragments to the
 * row-list writers. Other values are converted by dictionary, checked as dates or change kinds,
 * and written. A column that writes nothing is either reported as required or has its attribute or
 * element removed, which can take the row out and end the loop.
 */
#include "xmlexport/table_rows.h"

#include "address/schema02_address.h"
#include "app/utilities/xml_date.h"
#include "app/utilities/xml_path.h"
#include "definition/document_definition.h"
#include "xmlexport/element_writing.h"
#include "xmlexport/row_lists.h"
#include "xmlexport/value_normalisation.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// The change kinds a request purpose allows; "" for a purpose that allows any.
QString AllowedChangeKinds(const QString& purpose)
{
    // The allowed kinds are joined by '|' and later tested with a substring search; only these two
    // purposes restrict anything.
    if (purpose == QLatin1String("659010012000"))
        return QStringLiteral("284002000000|284003000000|284004000000");
    if (purpose == QLatin1String("659010013000"))
        return QStringLiteral("284017000000|284004000000");
    return {};
}

// The attachment kind of a file column's dictionary.
int AttachmentKind(const QString& dictionary)
{
    // The number becomes the kind passed to isAllowedAttachment; any other dictionary gives 0, the
    // kind the document-list name column uses.
    if (dictionary == QLatin1String("dVibratPDF"))
        return 1;
    if (dictionary == QLatin1String("dVibratJPG"))
        return 5;
    if (dictionary == QLatin1String("dVibratPXZ"))
        return 6;
    if (dictionary == QLatin1String("dVibratpxzAnd3D"))
        return 7;
    return 0;
}

// Lists whose rows are found by the value of their first column.
bool IsKeyedList(const QString& nod, const QString& kind, int version)
{
    // Example with kind "Building": "Sub_Building" is keyed in every version, "SubBuildings" only
    // from version 3; SubConstructions and SubUncompleteds never are.
    if (version >= 3 && nod == QStringLiteral("Sub") + kind + QLatin1Char('s') &&
        nod != QLatin1String("SubConstructions") && nod != QLatin1String("SubUncompleteds"))
        return true;
    return nod == QStringLiteral("Sub_") + kind || nod == QLatin1String("Sub_Uncompleted_Building");
}

// Lists whose elements stay when their last attribute is taken out.
bool KeepsEmptyElement(const QString& nod, const QString& kind, int version)
{
    // Version 2 keeps only the Sub_ lists; later versions also keep SubConstructions and the
    // kind's own list ("SubFlat" for Flat, the plural such as "SubBuildings" otherwise).
    if (version != 2) {
        const QString own = kind == QLatin1String("Flat") ? QStringLiteral("Sub") + kind
                                                          : QStringLiteral("Sub") + kind + QLatin1Char('s');
        if (nod == QLatin1String("SubConstructions") || nod == own)
            return true;
    }
    return nod == QStringLiteral("Sub_") + kind || nod == QLatin1String("Sub_Uncompleted_Building");
}

// A date column's value in the XML date form; "" when it is no date. A value
// already in that form stays.
QString ColumnDate(const QString& value)
{
    // Compiled once. A value of the ISO shape that is no real calendar day goes to ToXmlDate like
    // any other form.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (iso.match(value).hasMatch() && QDate::fromString(value, Qt::ISODate).isValid())
        return value;
    return ToXmlDate(value);
}

// The first child element of the container whose first attribute holds the key.
xml::Node KeyedRow(const xml::Node& container, const QString& key)
{
    // Only the first attribute is compared, in document order; with duplicate keys the first child
    // wins, and no match leaves the row null.
    for (const xml::Node& child : container.childElements()) {
        const auto attributes = child.attributes();
        if (!attributes.empty() && attributes.front().value == key)
            return child;
    }
    return {};
}

bool IsAncestorOrSelf(const xml::Node& candidate, xml::Node node)
{
    for (; node; node = node.parent())
        if (node == candidate)
            return true;
    return false;
}

// Takes `gone` out of the document; the document element stays. Clears
// elemMain when it went with it. True when the row element went too: the
// row then has nowhere left to write, and its position would now name the
// next row's element.
bool Remove(const xml::Node& gone, const xml::Node& row, xml::Node& elemMain)
{
    xml::Node parent = gone.parent();
    // Non-elements and the document element, whose parent is no element, stay in place and report
    // false.
    if (!gone.isElement() || !parent.isElement())
        return false;
    const bool listGoes = IsAncestorOrSelf(gone, elemMain);
    const bool rowGoes = IsAncestorOrSelf(gone, row);
    parent.removeChild(gone);
    if (listGoes)
        elemMain = xml::Node();
    return rowGoes;
}

}  // namespace

QString FileNameOfPath(const QString& path)
{
    // lastIndexOf gives -1 when there is no separator, so the whole string comes back; "a\b/c.pdf"
    // gives "c.pdf".
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

bool IsDocumentListColumn(const QString& stroka, int c, const QString& objectKind, bool* nameColumn)
{
    struct ListColumns {
        QString path;
        int name;
    };
    // The name column sits at the given grid column and the URL column right after it: in
    // Appendix, column 13 holds names and 14 holds URLs.
    const ListColumns lists[] = {
        {QStringLiteral("STD_TP/") + objectKind + QStringLiteral("/Appendix"), 13},
        {QStringLiteral("STD_TP/") + objectKind + QStringLiteral("/Input_Data/Documents"), 12},
        {QStringLiteral("BoundToGKN/Request_BoundToGKN/Bounds/Bound/Documents"), 12},
    };
    for (const ListColumns& l : lists) {
        if (stroka == l.path && (c == l.name || c == l.name + 1)) {
            if (nameColumn)
                *nameColumn = c == l.name;
            return true;
        }
    }
    return false;
}

ExportContext ExportContextFromDefinition(const DocumentDefinition& definition)
{
    ExportContext c;
    c.definition = &definition;
    // One entry per column row goes into each list, so the lists stay aligned with Columns. The
    // context keeps a pointer to the definition, which must outlive it; the other fields keep
    // their defaults for the caller to fill.
    for (const ColumnDefinition& column : definition.Columns) {
        c.ColumnExportPaths << column.XmlPath;
        c.ColumnExportRequired << column.Required;
        const bool checked = column.Dictionary == QStringLiteral("ЧастиЭтажи") &&
                             column.Required.split(QLatin1Char(' ')).contains(QStringLiteral("1"));
        c.ColumnStructureChecked << (checked ? QStringLiteral("1") : QString());
    }
    return c;
}

void AddStroka(const ExportContext& context, const QString& stroka, const ExportTable& tabl, int j,
               const QString& nod, xml::Node& elemMain, int vsego, int num)
{
    // A missing definition or a field row out of range writes nothing.
    if (!context.definition || num < 0 || size_t(num) >= context.definition->Fields.size())
        return;
    const DocumentDefinition& def = *context.definition;
    const int version = def.SchemaVersionCode;
    const FieldDefinition& table = def.Fields[size_t(num)];
    const QString& kind = context.ExportObjectKind;

    // Column 0 holds row numbers and is never written; the loop stops once a removal has cleared
    // elemMain.
    for (int c = tabl.cols - 1; c >= 1 && elemMain; --c) {
        // 1-2: the column and the path that applies in this table.
        const int d = GetTableColumnDefIndex(def, num, c);
        if (d < 0 || size_t(d) >= def.Columns.size())
            continue;
        const ColumnDefinition& column = def.Columns[size_t(d)];
        const QString paths = context.ColumnExportPaths.value(d);
        if (paths.isEmpty())
            continue;
        const QStringList alternatives = paths.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        qsizetype chosen = -1;
        // The first alternative that contains stroka wins, and its index picks the required flag.
        // Example: paths "A/N B/N@V" with flags "0 1" and stroka "B" choose "B/N@V" as required. A
        // missing flag means not required.
        for (qsizetype i = 0; i < alternatives.size() && chosen < 0; ++i)
            if (alternatives[i].contains(stroka))
                chosen = i;
        if (chosen < 0)
            continue;
        const QString P = alternatives[chosen];
        const QStringList flags = context.ColumnExportRequired.value(d).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool required = chosen < flags.size() && flags[chosen] == QLatin1String("1");
        const RowCell cell{context, table.Caption, column.Caption, j, d};

        // 3: the value.
        QString V = NormalizeXmlValue(def, d, tabl.text(j, c).trimmed(), true, j);

        // 4: the row element.
        xml::Node E;
        // Keyed rows are found by the normalised value of grid column 1, and in version 2 they are
        // searched in elemMain's parent. Otherwise vsego is the 1-based child position; when it is
        // out of range, E stays null.
        if (IsKeyedList(nod, kind, version)) {
            const QString key = NormalizeXmlValue(def, GetTableColumnDefIndex(def, num, 1),
                                                  tabl.text(j, 1).trimmed(), true, j);
            E = KeyedRow(version == 2 ? elemMain.parent() : elemMain, key);
        } else if (vsego >= 1) {
            const xml::NodeList rows = elemMain.childNodes();
            if (size_t(vsego) <= rows.size())
                E = rows[size_t(vsego) - 1];
        }
        const bool hasRow = E.isElement();

        // 5: file lists of document tables.
        bool nameColumn = false;
        // File-list columns are handled completely here, even without a row, and skip the required
        // check and the removal below.
        if (IsDocumentListColumn(stroka, c, kind, &nameColumn)) {
            WriteDocumentListColumn(cell, V, nameColumn, stroka, nod, elemMain, vsego);
            continue;
        }

        // 6: the target.
        const qsizetype at = P.indexOf(QLatin1Char('@'));
        const QString attribute = at >= 0 ? P.mid(at + 1) : QString();
        xml::Node T = E;
        if (hasRow && E.hasChildNodes())
            T = FindXmlNodeByPath(E, at >= 0 ? P.left(std::max<qsizetype>(0, at - 1)) : P, 0);

        if (!IsBlank(V) && hasRow) {
            const QString& D = column.Dictionary;
            // 8: nested fragments.
            if (D == QStringLiteral("ЧастиЭтажи")) {
                // The fragment writer fills or removes the target itself, so the column ends here.
                WriteNestedFragmentColumn(cell, V, T);
                continue;
            }
            // 9: conversion by the dictionary.
            const bool fileColumn = D.contains(QLatin1String("dVibrat")) || D == QLatin1String("dFXMLVibrat");
            if (D == QLatin1String("dQFactor")) {
                const QString factor = def.НайтиВКлассификаторе(tabl.text(c, j - 1), QStringLiteral("dFactor"), false);
                V = def.НайтиВКлассификаторе(V, QStringLiteral("dQFactor") + factor, false);
            } else if (fileColumn) {
                // The format check sees the returned path, with the kind taken from the column's
                // dictionary.
                V = ArchivePath(cell, V, RowLine::PathNotReplaced);
                if (context.isAllowedAttachment && !context.isAllowedAttachment(V, AttachmentKind(D)))
                    WriteRowLine(RowLine::FileFormat, cell, V);
            } else if (!D.isEmpty() && D != QLatin1String("dAddress")) {
                V = def.НайтиВКлассификаторе(V, D, false);
            }
            // 10: dates.
            if (tabl.text(0, c).toLower().contains(QStringLiteral("дата")) && V.size() <= 10) {
                const QString date = ColumnDate(V);
                if (date.isEmpty() && !IsBlank(V))
                    WriteRowLine(RowLine::NotADate, cell, V);
                V = date;
            }
            // 11: change kinds the request purpose allows.
            if (column.ColumnKey == QStringLiteral("ТЛИВид") && !IsBlank(V)) {
                const QString allowed = AllowedChangeKinds(context.RequestPurposeCode);
                // The test is a substring search. A disallowed kind only warns and is still
                // written, quoted by the classifier texts of the kind and of the purpose.
                if (!allowed.isEmpty() && !allowed.contains(V))
                    WriteRowLine(RowLine::ChangeKind, cell,
                                 def.НайтиВКлассификаторе(V, QStringLiteral("dCurrentChanges"), true),
                                 def.НайтиВКлассификаторе(context.RequestPurposeCode, QStringLiteral("dAction"), true));
            }
            // 12: writing.
            if (!V.isEmpty()) {
                if (P.contains(QLatin1String("Location")) && !P.contains(QLatin1String("SpecificLocation"))) {
                    const QStringList parts = V.split(QLatin1Char('\''));
                    // An address needs at least 15 parts split at apostrophes; fewer parts write
                    // nothing and reach step 13 as a value not saved.
                    if (parts.size() >= 15) {
                        if (T.isElement())
                            FillXmlAddressElement(T, parts, true);
                        continue;
                    }
                } else {
                    EditNode(T, V, false, attribute, false, false);
                    continue;
                }
            }
        }

        // 13: nothing written.
        if (!hasRow)
            continue;
        // A required column stays and is reported: a "-" in the Number attribute of this field
        // gets a warning and keeps the dash, anything else gets an error; keepElement is told of
        // the element.
        if (required) {
            if (table.FieldKey == QStringLiteral("ХКадНомерРанееЗУ") && V == QLatin1String("-") &&
                attribute == QLatin1String("Number")) {
                WriteRowLine(RowLine::DashOnlyWithBuilding, cell);
                T.setAttribute(QStringLiteral("Number"), QStringLiteral("-"));
            } else {
                WriteRowLine(RowLine::RequiredMissing, cell);
            }
            if (context.keepElement)
                context.keepElement(T);
            continue;
        }
        // A non-blank value that got here was not written, such as a short address.
        if (!IsBlank(V))
            WriteRowLine(RowLine::ValueNotSaved, cell);
        if (!T.isElement())
            continue;
        if (at >= 0) {
            T.removeAttribute(attribute);
            // An element left without attributes is removed unless its list keeps empty elements;
            // when the row went with it, the row ends.
            if (!T.hasAttributes() && !KeepsEmptyElement(nod, kind, version) && Remove(T, E, elemMain))
                return;
        } else {
            const xml::Node parent = T.parent();
            // An element that is its parent's only child node is removed together with the parent.
            if (Remove(parent.isElement() && parent.childNodes().size() == 1 ? parent : T, E, elemMain))
                return;
        }
    }
}
