#pragma once
// The schema viewer window `FrmSH`: the schema tree, a toolbar, and the
// legend below. Its logic is in SchemaViewer; the window shows the nodes and
// forwards the toolbar buttons and keys.
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "dictionary/schema_viewer.h"

class QGroupBox;
class QPlainTextEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class FrmSH : public QWidget {
public:
    // Loads at once (the code is read from DialogValue). host may be null:
    // then no status texts are written and the jump to a field does nothing.
    explicit FrmSH(SchemaViewerHost* host, QWidget* parent = nullptr);

    SchemaViewer& viewer() { return m_viewer; }
    bool loadFailed() const { return m_viewer.LoadFailed; }

    QToolBar* Toolbar1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QGroupBox* Frm22 = nullptr;
    QPlainTextEdit* Text1 = nullptr;

    // Asks for a text with a prompt and a default answer; "" when cancelled.
    // Replaced by tests.
    std::function<QString(const QString& prompt, const QString& defaultText)> inputBox;

    // The toolbar commands by key ("keyPoi", "keyPS", "keyVidK").
    void Toolbar1_ButtonClick(const QString& key);
    void FindInTree();
    void FindNextInTree();
    void GoToEditorField();

    // The node shown by an item, -1 for none.
    int nodeOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* itemOf(int node) const;
    int selectedNode() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTree();
    void showText(const QString& prompt, const QString& text);
    void selectNode(int node);

    SchemaViewer m_viewer;
    SchemaViewerHost* m_host = nullptr;
    std::vector<QTreeWidgetItem*> m_items;
};

// Opens the schema viewer for a viewer code (11 for schema version 02, 10
// for 03, 15 for 05; see SchemaCodeForVersion), modelessly, so that the
// user can go from a node to its field and type there while the schema stays
// in view. Gives the window, or nullptr when it closed at once (schema file
// missing or unreadable; the user has been told).
FrmSH* ShowSchemaViewer(QWidget* parent, int schemaCode, SchemaViewerHost* host);
