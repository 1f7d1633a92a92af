/*
 * Writes the findings of table rows into the protocol and fills the row columns that expand into
 * several elements. WriteRowLine builds each finding from the text constants and appends it
 * through Write. The severity it passes decides whether the line counts as an error or as a
 * warning. ArchivePath gives an attachment path its archive form and warns when that form is not
 * used; the file-list and nested-fragment writers both send paths through it. Nested fragments are
 * parsed, pruned and then copied into the target by CopyInto and CopyChildren, which call each
 * other, drop namespace declarations and stop below a fixed depth.
 */
#include "xmlexport/row_lists.h"

#include "app/utilities/xml_path.h"
#include "definition/section_list.h"
#include "platform/xml_document.h"
#include "xmlexport/element_writing.h"
#include "xmlexport/protocol.h"
#include "xmlexport/table_rows.h"
#include "xmlexport/texts.h"

namespace t = xmlexport_texts;
using t::quoted;
using t::u;

namespace {

// Deeper fragments than this are not copied further: no stored fragment
// nests anywhere near as deep, and the copy must not exhaust the stack.
constexpr int kMaxCopyDepth = 256;

QString RowText(const RowCell& cell) { return u(t::kInRow) + QString::number(cell.row); }

// "…таблица "F" в разделе "S". "
QString TableOpening(bool doubt, const RowCell& cell)
{
    // doubt picks the opening for the warning lines (severity -1 or 1); the error lines NotADate
    // and WrongStructure pass false.
    return u(doubt ? t::kTableDoubt : t::kTableWrong) + quoted(cell.tableCaption) + u(t::kInSection) +
           quoted(ProtocolSectionName) + QStringLiteral(". ");
}

// Значение "V" поля "C" в строке j
QString ValueOfField(const QString& value, const RowCell& cell)
{
    return u(t::kValueWord) + quoted(value) + u(t::kOfField) + quoted(cell.columnCaption) + RowText(cell);
}

// Appends one line (start false) with the export flag set, the kind left to be derived and the
// file read back. The result is dropped: a failed write only leaves its reason in
// ProtocolWriteError, and the checks go on.
void Write(const QString& text, int kind, int severity)
{
    WriteProtocol(false, text, kind, severity, false, true, QString(), false, false, false, -1, ProtocolDerived);
}

// The image list of the row element: below it by path for the declarants'
// own documents, otherwise its eleventh child node.
xml::Node ImageList(const QString& stroka, const QString& nod, const xml::Node& elemMain, int vsego)
{
    // vsego is the 1-based position of the row among elemMain's child nodes; a null elemMain, a
    // position below 1 or one past the last child yields a null node.
    if (!elemMain || vsego < 1)
        return {};
    const xml::NodeList rows = elemMain.childNodes();
    if (size_t(vsego) > rows.size())
        return {};
    const xml::Node row = rows[size_t(vsego) - 1];
    // Person and Organization rows find their images by the path stroka + "/Document/Images" below
    // the row; any other row yields its child at index 10, or null when it has ten or fewer
    // children.
    if (nod == QLatin1String("Person") || nod == QLatin1String("Organization"))
        return FindXmlNodeByPath(row, stroka + QStringLiteral("/Document/Images"), 0);
    const xml::NodeList children = row.childNodes();
    return children.size() > 10 ? children[10] : xml::Node();
}

// Untouched while the list has fewer than two child nodes and its first child carries no
// attributes.
bool Untouched(const xml::Node& list)
{
    return list.childNodes().size() < 2 && !XmlNodeHasAttributes(list.firstChild());
}

using Renamed = QHash<QString, QString>;

xml::Node CopyInto(xml::Node& parent, const xml::Node& source, const Renamed& renamed, int depth);

// Element children recurse one level deeper; every other child node is appended as its text, so
// text and elements keep their order.
void CopyChildren(xml::Node& target, const xml::Node& source, const Renamed& renamed, int depth)
{
    for (const xml::Node& child : source.childNodes()) {
        if (child.isElement())
            CopyInto(target, child, renamed, depth + 1);
        else
            target.appendText(child.text());
    }
}

xml::Node CopyInto(xml::Node& parent, const xml::Node& source, const Renamed& renamed, int depth)
{
    // Depth is 0 at the copied root, so levels 0 to 256 are copied; a deeper element returns null
    // and its subtree is left out while its ancestors stay.
    if (depth > kMaxCopyDepth)
        return {};
    const QString prefix = source.prefix();
    // Only the prefix is mapped: with renamed {"a": "b"}, a:Plan becomes b:Plan; a prefix not in
    // the map keeps the qualified name unchanged.
    const QString name = renamed.contains(prefix) ? renamed.value(prefix) + QLatin1Char(':') + source.localName()
                                                  : source.name();
    xml::Node copy = parent.appendElement(name);
    if (!copy)
        return {};
    // xmlns and xmlns:* attributes are skipped, so the copy uses the target document's bindings.
    for (const xml::Attribute& a : source.attributes())
        if (a.name != QLatin1String("xmlns") && !a.name.startsWith(QLatin1String("xmlns:")))
            copy.setAttribute(a.name, a.value);
    CopyChildren(copy, source, renamed, depth);
    return copy;
}

}  // namespace

// Each case writes one line and returns. Severity 0 counts as an error, 1 and -1 as warnings;
// every line except RequiredMissing uses the free-text kind and carries its whole wording.
void WriteRowLine(RowLine line, const RowCell& cell, const QString& value, const QString& extra)
{
    const QString tick = u(t::kReplacePathsTick);
    switch (line) {
    case RowLine::PathNotReplaced:
    case RowLine::FragmentPathNotReplaced:
        Write(TableOpening(true, cell) + u(t::kReplacePathsAdvice) + ValueOfField(value, cell) + tick +
                  quoted(u(line == RowLine::PathNotReplaced ? t::kSettingsSection : t::kContentsSection)),
              ProtocolFreeText, -1);
        return;
    case RowLine::FileFormat:
        Write(TableOpening(true, cell) + u(t::kImageFormatsAdvice) + ValueOfField(value, cell) +
                  u(t::kImageFormatsTail),
              ProtocolFreeText, -1);
        return;
    case RowLine::NotADate:
        Write(TableOpening(false, cell) + ValueOfField(value, cell) + u(t::kNotADate), ProtocolFreeText, 0);
        return;
    case RowLine::ChangeKind:
        Write(TableOpening(true, cell) + ValueOfField(value, cell) + u(t::kChangeKindTail) + quoted(extra),
              ProtocolFreeText, -1);
        return;
    case RowLine::DashOnlyWithBuilding:
        Write(TableOpening(true, cell) + u(t::kValuesOfField) + quoted(cell.columnCaption) + RowText(cell) +
                  u(t::kDashOnlyWithBuilding),
              ProtocolFreeText, 1);
        return;
    case RowLine::RequiredMissing:
        // Message kind 1 puts ". Некорректно заполнена таблица " in front.
        Write(quoted(cell.tableCaption) + u(t::kInSection) + quoted(ProtocolSectionName) +
                  u(t::kRequiredCellMissing) + quoted(cell.columnCaption) + RowText(cell),
              1, 0);
        return;
    case RowLine::ValueNotSaved:
        Write(TableOpening(true, cell) + u(t::kValuesOfField) + quoted(cell.columnCaption) + RowText(cell) +
                  u(t::kValueNotSaved),
              ProtocolFreeText, 1);
        return;
    case RowLine::WrongStructure:
        Write(TableOpening(false, cell) + u(t::kWrongStructure) + quoted(cell.columnCaption) + RowText(cell) +
                  u(t::kNotExported),
              ProtocolFreeText, 0);
        return;
    }
}

// Example: with the prefix "X\" and the path "x/plan.pdf", archived is "X\plan.pdf". Lowered, and
// with the slash turned into a backslash, both read "x\plan.pdf", so no line is written.
// "C:/docs/plan.pdf" differs and gets the warning. Whenever paths are not replaced, the path is
// returned unchanged.
QString ArchivePath(const RowCell& cell, const QString& path, RowLine notReplacedLine)
{
    const ExportContext& c = cell.context;
    const QString archived = c.ExportAttachmentPrefix + FileNameOfPath(path);
    if (c.ExportReplacePaths)
        return archived;
    QString asWindows = path.toLower();
    asWindows.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (archived.toLower() != asWindows)
        WriteRowLine(notReplacedLine, cell, path);
    return path;
}

void WriteDocumentListColumn(const RowCell& cell, const QString& value, bool nameColumn, const QString& stroka,
                             const QString& nod, const xml::Node& elemMain, int vsego)
{
    const QString attribute = nameColumn ? QStringLiteral("Name") : QStringLiteral("URL");
    const QString other = nameColumn ? QStringLiteral("URL") : QStringLiteral("Name");
    xml::Node list = ImageList(stroka, nod, elemMain, vsego);
    // A blank name column takes an untouched image list out of its parent, so no empty list stays;
    // a blank URL column changes nothing.
    if (IsBlank(value)) {
        if (nameColumn && list && Untouched(list)) {
            xml::Node parent = list.parent();
            parent.removeChild(list);
        }
        return;
    }
    // Files are split at '|' and trimmed, and blank entries are skipped. For the name column the
    // archive path and the format check (kind 0) still run when the row has no image list; only
    // the write is skipped.
    for (const QString& file : value.split(QLatin1Char('|'))) {
        const QString trimmed = file.trimmed();
        if (IsBlank(trimmed))
            continue;
        QString written = trimmed;
        if (nameColumn) {
            written = ArchivePath(cell, trimmed, RowLine::PathNotReplaced);
            const auto& allowed = cell.context.isAllowedAttachment;
            if (allowed && !allowed(trimmed, 0))
                WriteRowLine(RowLine::FileFormat, cell, trimmed);
        }
        if (!list)
            continue;
        xml::Node entry = list.firstChild();
        // The third argument is false for the first file of an untouched list. If that write
        // leaves an attribute on the first child, Untouched turns false and every later file
        // passes true.
        EditNode(entry, written, !Untouched(list), attribute, false, false);
        xml::Node last = list.lastChild();
        EditNode(last, QString(), false, other, false, false);
    }
}

void WriteNestedFragmentColumn(const RowCell& cell, const QString& value, xml::Node target)
{
    xml::Document fragment;
    QString text = value;
    text.replace(QStringLiteral("<ENTER>"), QStringLiteral("\r\n"));
    fragment.loadXml(text);

    bool yielded = false;
    if (!fragment.isEmpty() && target.isElement()) {
        // When the first XMLTextNode reads true, the first Levels element is dropped; otherwise
        // the first Position element is dropped.
        if (const xml::Node flag = fragment.selectSingleNode(QStringLiteral("//PositionInObject/XMLTextNode"))) {
            const char* drop = TextIsTrue(flag.text().toLower()) ? "//PositionInObject/Levels"
                                                                  : "//PositionInObject/Position";
            if (const xml::Node gone = fragment.selectSingleNode(QString::fromLatin1(drop)))
                gone.parent().removeChild(gone);
        }
        // Every Plan with a non-empty Name goes through ArchivePath for its warning; the Name is
        // rewritten only when paths are replaced.
        for (xml::Node plan : fragment.selectNodes(QStringLiteral("//Plan"))) {
            const QString name = plan.attribute(u"Name");
            if (name.isEmpty())
                continue;
            const QString archived = ArchivePath(cell, name.trimmed(), RowLine::FragmentPathNotReplaced);
            if (cell.context.ExportReplacePaths)
                EditNode(plan, archived, false, QStringLiteral("Name"), false, false);
        }
        for (const xml::Node& child : fragment.documentElement().childElements())
            yielded = AppendElementCopy(target, child) || yielded;
    }
    if (yielded)
        return;
    // columnRow -1 never counts as checked. A checked column reports the empty result and keeps
    // target; an unchecked one removes target from its parent.
    const bool checked = cell.columnRow >= 0 && cell.context.ColumnStructureChecked.value(cell.columnRow) ==
                                                    QLatin1String("1");
    if (checked)
        WriteRowLine(RowLine::WrongStructure, cell);
    else if (target)
        target.parent().removeChild(target);
}

xml::Node AppendElementCopy(xml::Node& parent, const xml::Node& source, const QHash<QString, QString>& renamed)
{
    if (!source.isElement())
        return {};
    return CopyInto(parent, source, renamed, 0);
}
