#pragma once
// The schema viewer's commands on the built tree: the name and path of a
// node, the search with its continuation, and the jump from a schema node to
// the editor field or table column whose XML path is the node's path.
#include <QString>

#include <optional>
#include <vector>

#include "definition/definition_types.h"
#include "dictionary/schema_tree.h"

// `FrmSH.GetNodeName`: the last blank-separated word before the first "/",
// with "@" before it for an attribute line ("A " or "AO ").
QString GetNodeName(const QString& nodeText);
// `FrmSH.GetNodePath`: the names of the element and attribute nodes from the
// root down to the node joined by "/" (group and facet lines add nothing);
// "" for no node.
QString GetNodePath(const SchemaTree& tree, int node);

// `FrmSH.FindText`, `FrmSH.FindIndex`, `FrmSH.FindTree`. Positions are
// 1-based in the order the nodes were added.
class SchemaSearch {
public:
    QString FindText;
    int FindIndex = 0;
    bool Searched = false;  // a search was made (FindTree is set)

    // `FrmSH.FindInTree` after the question: answer is the typed text, ""
    // when the box was cancelled. Gives the node to select (0-based), or -1.
    int FindInTree(const SchemaTree& tree, const QString& answer);
    // `FrmSH.FindNextInTree` (F3): asks whether to start again when past the
    // last node. Gives the node to select, or -1.
    int FindNextInTree(const SchemaTree& tree);

private:
    int findFrom(const SchemaTree& tree, int firstPosition) const;
    void notFound() const;
};

// The main window, as the viewer needs it: its status bar and what the jump
// to an editor field reads and moves. Tabs are numbered 1 to tabCount() in
// tab order.
class SchemaViewerHost {
public:
    virtual ~SchemaViewerHost() = default;
    virtual void setStatusText(const QString& text) = 0;  // first panel of the status bar
    virtual const std::vector<FieldDefinition>& fieldDefinitions() const = 0;
    virtual const std::vector<ColumnDefinition>& columnDefinitions() const = 0;
    virtual int tabCount() const = 0;
    virtual QString tabCaption(int tab) const = 0;
    virtual QString tabTag(int tab) const = 0;
    // SectionInstanceFlags at the instance and the section that
    // `Form1.НомерРаздела` gives for the key.
    virtual bool isInstanceAdded(const QString& sectionKey, int instance) = 0;
    virtual void selectTab(int tab) = 0;
    // The value control of an element number (`Form1.Элемент` with 0).
    virtual bool isControlVisible(int element) = 0;
    virtual int scrollMin() const = 0;
    virtual int scrollMax() const = 0;
    virtual int scrollSmallChange() const = 0;
    virtual void setScrollValue(int value) = 0;  // lays the section out anew
    virtual void focusControl(int element) = 0;
    // The grid of a Таблица field: columns, rows, header text (row 0), and
    // the selection of a whole column (SetGridSelection 0, col, rows-1, col).
    virtual int gridCols(int element) = 0;
    virtual int gridRows(int element) = 0;
    virtual QString gridHeader(int element, int col) = 0;
    virtual void selectGridColumn(int element, int col) = 0;
    virtual void activateMainWindow() = 0;
};

// The field row or table column that carries an XML path: the first field
// row one of whose blank-separated paths equals it, else the first table
// column such.
struct EditorFieldMatch {
    bool isColumn = false;
    int row = -1;           // field row, or the table field's row for a column (-1 when it has none)
    int columnRow = -1;     // column row for a column
    QString sectionKey;
    QString caption;
    QString tableCaption;   // for a column: the table field's caption
};
std::optional<EditorFieldMatch> FindEditorField(const QString& path, const std::vector<FieldDefinition>& fields,
                                                const std::vector<ColumnDefinition>& columns);

// The message shown when no tab holds an added instance of the section.
QString SectionNotAddedMessage(const EditorFieldMatch& match);

// `FrmSH.GoToEditorField` for a node path: selects the first tab of the
// section with an added instance, scrolls the control into view and focuses
// it, or selects the table column. Nothing for an empty or unknown path.
void GoToEditorField(const QString& path, SchemaViewerHost& host);
