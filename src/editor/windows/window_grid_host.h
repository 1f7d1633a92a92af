#pragma once
#include <QObject>
#include <QSet>

#include <vector>

#include "editor/commands/attachment_choosers.h"
#include "editor/grids/grid_editor.h"
#include "editor/grids/visible_rows.h"
#include "editor/windows/section_screen.h"

class QComboBox;
class QLineEdit;
class QScrollBar;
class QTabBar;
struct ColumnDefinition;
struct FieldDefinition;

// The side of grid editing that both editor windows share: their grids,
// floating editors and column combos reached through the element accessor,
// their definition rows, the file and folder dialogs of the attachment
// choosers, and the spin bar of visible grid rows. Each window's host
// derives from it (the main window's in form1_grid_editing.cpp, the
// dialog's in frm_md_multi_grids.cpp) and is a child of its window.
class WindowGridHost : public QObject, public GridEditorHost, public ChooserHost, public GridDefinitionSource {
public:
    // `frame`: the field frame the grids lie in; `suppress`: the window's
    // flag of its own grid writes (SuppressGridEvents, SuppressGridEventsM).
    WindowGridHost(QWidget* window, QWidget* frame, bool* suppress);

    GridEditor* editor = nullptr;
    VisibleRowSpin rowSpin;

    // The window's grid editing over this host, with its floating editors
    // on `window`; the dialog's rules where `dialog` is set.
    GridEditor* createEditor(QWidget* window, bool dialog);

    // --- the window
    // `Элемент`(element, 0) of the window.
    virtual ElementValue elementValue(int element) const = 0;
    // The window's column combo `CmT` of a column row; nullptr when none.
    virtual QComboBox* windowColumnCombo(int columnRow) const = 0;
    // The window's definition rows (the grid spin changes a field's lines).
    virtual std::vector<FieldDefinition>& fields() const = 0;
    virtual std::vector<ColumnDefinition>& columns() const = 0;
    virtual QTabBar* tabStrip() const = 0;
    // The document-name box of the main window's toolbar; none in the dialog.
    virtual QLineEdit* documentNameBox() const { return nullptr; }
    // The settings and sub-record dialog's copy and paste rules.
    virtual bool dialogRules() const { return false; }
    // The grid of the field entered last shows one row more or fewer
    // (VSFg); lays the section on show out again.
    virtual void relayoutShownSection() = 0;

    // The suppression flag of the window's own grid writes.
    bool& suppressFlag() { return *m_suppress; }
    // Makes the window's spin bar VSFg change the number of rows the grid
    // entered last shows (VSFg_Change): one more or fewer, within 3 to 25,
    // when that grid is on show.
    void connectRowSpin(QScrollBar* spin);

    // GridDefinitionSource
    const FieldDefinition* field(int row) const override;
    const ColumnDefinition* column(int row) const override;
    int firstColumnRow(int fieldRow) const override;
    int tableFirstColumnRow(const QString& tableKey) const override;

    // GridEditorHost
    EditingGrid* gridOf(int element) override;
    int elementOf(const EditingGrid* grid) override;
    EditingGrid* gridOfWidget(QWidget* widget) override;
    QPointF gridOffset(const EditingGrid* grid) override;
    void focusGrid(EditingGrid* grid) override;
    QString fieldText(int element) override;
    QComboBox* columnCombo(int columnRow) override;
    ChooserHost& choosers() override { return *this; }
    void paintStyleCell(EditingGrid& grid, int row, int col) override;

    // ChooserHost
    std::optional<QStringList> showOpenDialog(const FileDialogRequest& request) override;
    QString browseForFolder(const QString& startFolder) override;
    QString fieldKey(int element) override;

protected:
    QWidget* m_window;
    QWidget* m_frame;
    bool* m_suppress;

private:
    QSet<QComboBox*> m_attached;
};

// The copy and paste commands of both editor windows over their grid
// editing: the selected block of a grid or the selected text of a field to
// the clipboard, and the clipboard text into the focused control or grid.
void CopySelectionToClipboard(WindowGridHost& host, GridEditor& editor);
void PasteFromClipboard(WindowGridHost& host, GridEditor& editor, bool ins);
