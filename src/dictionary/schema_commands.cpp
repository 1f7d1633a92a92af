/*
 * Implements the schema viewer's commands over a SchemaTree: node names and slash-joined paths, a
 * case-insensitive substring search that continues from the last hit, and the jump from a node
 * path to the editor control carrying that XML path. GoToEditorField looks a path up with
 * FindEditorField, then drives SchemaViewerHost to select the tab of an added section instance,
 * scroll the control into view, and either focus it or select a grid column. SchemaSearch keeps
 * the text and the 1-based position of the last hit between calls, and FindNextInTree returns -1
 * until FindInTree has run.
 */
#include "dictionary/schema_commands.h"

#include "app/asker.h"
#include "app/utilities/number_helpers.h"
#include "definition/element_addressing.h"
#include "dictionary/schema_texts.h"

// Only the text before the first "/" counts, and of that only the last blank-separated word. For
// example, "A type / string" gives part "A type", word "type" and, for the "A " start, "@type". A
// bare "A " gets no "@".
QString GetNodeName(const QString& nodeText)
{
    if (nodeText.trimmed().isEmpty())
        return {};
    const qsizetype slash = nodeText.indexOf(QLatin1Char('/'));
    const QString part = (slash < 0 ? nodeText : nodeText.left(slash)).trimmed();
    const qsizetype blank = part.lastIndexOf(QLatin1Char(' '));
    QString name = blank < 0 ? part : part.mid(blank + 1);
    if ((nodeText.size() > 2 && nodeText.startsWith(QLatin1String("A "))) ||
        (nodeText.size() > 3 && nodeText.startsWith(QLatin1String("AO "))))
        name.prepend(QLatin1Char('@'));
    return name;
}

QString GetNodePath(const SchemaTree& tree, int node)
{
    QString path;
    // A node's parent always comes before it, so the walk ends; the bound
    // keeps a damaged tree from looping.
    for (int steps = 0; const SchemaTreeNode* n = tree.at(node); node = n->parent) {
        if (++steps > tree.size())
            break;
        // Group and facet lines stand for no element of the document, so
        // they add nothing to the path: the nodes below a group carry the
        // paths the field tables use.
        if (n->role == SchemaNodeRole::Named)
            path = QLatin1Char('/') + GetNodeName(n->text) + path;
    }
    // Each named node adds "/" and its name in front, so mid(1) drops the leading slash. For
    // example, root "a" with child "b" gives "/a/b", then "a/b". With no named node the result is
    // "".
    return path.mid(1);
}

// Position p reads nodes[p-1], and starts below 1 are raised to 1. Both sides are upper-cased, so
// the substring match ignores case. 0 means no match at or after firstPosition.
int SchemaSearch::findFrom(const SchemaTree& tree, int firstPosition) const
{
    const QString wanted = FindText.toUpper();
    for (int position = std::max(firstPosition, 1); position <= tree.size(); ++position) {
        if (tree.nodes[size_t(position - 1)].text.toUpper().contains(wanted))
            return position;
    }
    return 0;
}

void SchemaSearch::notFound() const { MsgBox(SchemaText::NoMatches + FindText, Msg::Information); }

int SchemaSearch::FindInTree(const SchemaTree& tree, const QString& answer)
{
    FindText = answer;
    // Set even for an empty answer, so a later F3 returns -1 through the empty FindText check.
    Searched = true;
    if (answer.isEmpty())
        return -1;
    if (const int position = findFrom(tree, 1)) {
        FindIndex = position;
        return position - 1;
    }
    // A miss puts FindIndex past the last node, so the next F3 offers to start over.
    FindIndex = tree.size() + 1;
    notFound();
    return -1;
}

int SchemaSearch::FindNextInTree(const SchemaTree& tree)
{
    if (!Searched)
        return -1;
    // With 10 nodes and the last hit at 10, the user is asked. If declined, the search from 11
    // finds nothing and reports no match.
    if (FindIndex >= tree.size() && MsgBox(SchemaText::FindFromStart, Msg::YesNo | Msg::Question) == Msg::Yes)
        FindIndex = 1;
    if (FindText.isEmpty() || FindIndex <= 0)
        return -1;
    if (const int position = findFrom(tree, FindIndex + 1)) {
        FindIndex = position;
        return position - 1;
    }
    // Moves at least one beyond the old value and past the end, so the next F3 asks again.
    FindIndex = std::max(tree.size() + 1, FindIndex + 1);
    notFound();
    return -1;
}

namespace {

// Several blank-separated paths may be listed, and the path must equal one of them whole, so "a/b"
// does not match "a/bc".
bool CarriesPath(const QString& paths, const QString& path)
{
    return paths.split(QLatin1Char(' ')).contains(path);
}

}  // namespace

// Field rows win over table columns. A column's table field is the first field whose FieldKey
// equals the column's TableKey; row stays -1 when none does.
std::optional<EditorFieldMatch> FindEditorField(const QString& path, const std::vector<FieldDefinition>& fields,
                                                const std::vector<ColumnDefinition>& columns)
{
    if (path.isEmpty())
        return std::nullopt;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (CarriesPath(fields[i].XmlPath, path))
            return EditorFieldMatch{false, int(i), -1, fields[i].SectionKey, fields[i].Caption, QString()};
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!CarriesPath(columns[i].XmlPath, path))
            continue;
        EditorFieldMatch match{true, -1, int(i), columns[i].SectionKey, columns[i].Caption, QString()};
        for (size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].FieldKey == columns[i].TableKey) {
                match.row = int(f);
                match.tableCaption = fields[f].Caption;
                break;
            }
        }
        return match;
    }
    return std::nullopt;
}

QString SectionNotAddedMessage(const EditorFieldMatch& match)
{
    const QChar q = QLatin1Char('"');
    QString text = SchemaText::CannotGoTo + q + match.caption.trimmed() + q + QLatin1Char(' ');
    if (match.isColumn)
        text += SchemaText::OfTable + q + match.tableCaption.trimmed() + q;
    return text + SchemaText::BecauseSection + q + match.sectionKey.trimmed() + q + SchemaText::NotAdded;
}

void GoToEditorField(const QString& path, SchemaViewerHost& host)
{
    const auto match = FindEditorField(path, host.fieldDefinitions(), host.columnDefinitions());
    if (!match)
        return;
    int instance = 0;
    // Tabs of the section are scanned in order. The instance number is read from the caption's
    // digits, and values below 1 count as 1. The first tab with an added instance is selected.
    for (int tab = 1; tab <= host.tabCount(); ++tab) {
        if (host.tabTag(tab) != match->sectionKey)
            continue;
        const double digits = DigitsToNumber(host.tabCaption(tab));
        if (digits > Elements::kMaxInstances)
            continue;  // no instance has such a number
        const int candidate = digits >= 1 ? int(digits) : 1;
        if (host.isInstanceAdded(match->sectionKey, candidate)) {
            host.selectTab(tab);
            instance = candidate;
            break;
        }
    }
    if (instance == 0) {
        MsgBox(SectionNotAddedMessage(*match), Msg::Exclamation);
        return;
    }
    if (match->row < 0)
        return;  // a column whose table field is missing has no control to go to
    const int element = ElementNumber(instance, match->row);
    if (!host.isControlVisible(element)) {
        const int step = host.scrollSmallChange();
        // Steps from scrollMin until the control shows or the range runs out. setScrollValue lays
        // the section out again, so visibility is rechecked before each step.
        for (int k = host.scrollMin(); k <= host.scrollMax(); ++k) {
            if (host.isControlVisible(element))
                break;
            host.setScrollValue(k + step);
        }
    }
    if (!match->isColumn) {
        host.focusControl(element);
        return;
    }
    const int cols = host.gridCols(element);
    // Column 0 is skipped. Every header equal to the caption is selected, and the main window is
    // activated each time.
    for (int col = 1; col < cols; ++col) {
        if (host.gridHeader(element, col) == match->caption) {
            host.selectGridColumn(element, col);
            host.activateMainWindow();
        }
    }
}
