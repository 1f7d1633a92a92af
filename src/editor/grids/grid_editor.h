#pragma once
#include <QComboBox>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "editor/grids/editing_grid.h"
#include "editor/grids/grid_keys.h"
#include "editor/grids/row_commands.h"

class QLineEdit;
class QWidget;
class ChooserHost;
struct ColumnDefinition;
struct FieldDefinition;

// What the grid editing of a window reads of the definition: the main window
// passes its DocumentDefinition, the dialog its own tables.
class GridDefinitionSource {
public:
    virtual ~GridDefinitionSource() = default;
    virtual const FieldDefinition* field(int row) const = 0;
    virtual const ColumnDefinition* column(int row) const = 0;
    // TableFirstColumnRow of a field row, -1 for a field that is no table.
    virtual int firstColumnRow(int fieldRow) const = 0;
    // НомерЗакладки: the field row of a key, -1 when absent.
    virtual int fieldRowOfKey(const QString& key) const = 0;
    // НайтиВКлассификаторе: the code of a dictionary's row shown as `value`, "" when none.
    virtual QString dictionaryCode(const QString& value, const QString& dictionary) const = 0;
    // The first column row of a table key (НомерНачальныйТаблицы), -1 when absent.
    virtual int tableFirstColumnRow(const QString& tableKey) const = 0;
};

// What the owning window provides.
class GridEditorHost {
public:
    virtual ~GridEditorHost() = default;
    // Элемент(e, 0) of a table field; nullptr when it gives no grid.
    virtual EditingGrid* gridOf(int element) = 0;
    // ЭлементНомер of a grid, -1 when unknown.
    virtual int elementOf(const EditingGrid* grid) = 0;
    // The grid that a widget is, when it is one (the focused control).
    virtual EditingGrid* gridOfWidget(QWidget* widget) = 0;
    // Offset of a grid's top left corner in the window, in twips (the
    // field frame's place plus the grid's place in it).
    virtual QPointF gridOffset(const EditingGrid* grid) = 0;
    virtual void focusGrid(EditingGrid* grid) = 0;
    // The text of a field control (the parcel number of kind-5 lists).
    virtual QString fieldText(int element) = 0;
    // A grid change by the user: the modified flag and the title.
    virtual void markModified() = 0;
    // The toolbar button "keyRed".
    virtual void clickEditButton() = 0;
    // RenumberGrid of the window.
    virtual void renumber(EditingGrid& grid) = 0;
    // CmT(r) of a column definition row; nullptr when that member does not exist.
    virtual QComboBox* columnCombo(int columnRow) = 0;
    virtual ChooserHost& choosers() = 0;
    // ShowClassifierSearch over the combo; on cancel the combo gets textBefore
    // back. True when it selected the found item in the combo.
    virtual bool classifierSearch(QComboBox* combo, const QString& caption, const QString& dictionary,
                                  const QString& textBefore) = 0;
    // Opens the address editor over the current cell (not wired in every window).
    virtual void addressPick(EditingGrid& grid) { (void)grid; }
    // PaintStyleCell: pictures and colours of a style cell from its text.
    virtual void paintStyleCell(EditingGrid& grid, int row, int col) { (void)grid, (void)row, (void)col; }
    // Cell entry has made `element` the grid being edited (FGIndex).
    virtual void gridEntered(int element) { (void)element; }
    // Lets pending window events run (the key handlers do so before acting).
    virtual void processEvents() {}
    // The input box of the thickness and radius prompts: the answer, "" when
    // cancelled.
    virtual QString inputBox(const QString& prompt, const QString& defaultAnswer);
    // The colour dialog: a colour &HBBGGRR, nullopt when cancelled.
    virtual std::optional<qint32> chooseColor();
};

// The in-cell editing machinery of one window: the floating editors txtEdit,
// CmU2 and ICm1(1..3) (the column combos CmT are the window's), cell entry,
// commit, the picks of column combos, the grid and editor keys and the row
// commands. Names follow the window's own procedures.
class GridEditor : public QObject {
public:
    GridEditor(QWidget* window, GridEditorHost& host, const GridDefinitionSource& definition, bool* suppress,
               bool dialog);
    ~GridEditor() override;

    // Routes the grid's events to the procedures below.
    void attach(EditingGrid& grid, int element);
    // Connects a column combo CmT(index) of the window to the procedures below.
    void attachColumnCombo(QComboBox* combo, int index);

    QLineEdit* txtEdit = nullptr;
    QComboBox* CmU2 = nullptr;
    std::array<QComboBox*, 4> ICm1{};  // members 1..3

    int FGIndex = 0;
    QString EnteredCellText;
    // The dialog's flag while it fills its fields (SuppressSubDocFieldEvents):
    // a selection change then does not mark the dialog modified.
    bool* suppressSelectionEvents = nullptr;

    // --- cell cycle
    void FG_EnterCell(int element);
    void FG_Click(int element);
    void CommitCellEdit(int element);
    void OnGridRowColChange(int element);
    void OnGridSelChange(int element);
    void OnGridScroll(int element);
    void УбратьКомбо();
    void Cells(EditingGrid& grid, int row, int col);
    void округлениеТаблиц(int element);

    // --- editors
    void txtEdit_Change();
    void CmT_Change(int index);
    void CmT_Click(int index);
    // Key handlers: keyCode by reference, 0 consumes the key.
    void OnGridKeyDown(int element, int& keyCode, int shift);
    void txtEdit_KeyDown(int& keyCode, int shift);
    void CmT_KeyDown(int index, int& keyCode, int shift);
    void ICm1_KeyDown(int index, int& keyCode, int shift);
    void CmU2_KeyDown(int& keyCode);
    // A pick in a style combo: the last item of each list asks for a radius,
    // a line thickness or a palette colour.
    void ICm1_Click(int index);
    // The dialog's double click on a sub-record cell opens its sub-record.
    void txtEdit_DblClick();
    void MoveToNextGridCell(int& keyCode);
    void AppendGridRow();

    // --- row commands of the window
    void ВставитьСтроку(bool oneRow, EditingGrid* grid = nullptr);
    bool УдалитьСтроку(bool forDeleteKey);
    // The grid of the active control (a grid, or an editor: the grid being edited).
    EditingGrid* activeGrid();
    bool isCellEditor(const QWidget* widget) const;

    // The column limit applied to typing into txtEdit (-1: none).
    int textLimit() const { return m_textLimit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditingGrid* grid();
    const ColumnDefinition* columnAt(int fieldRow, int col, int* columnRow = nullptr) const;
    std::vector<int> tableColumnRows(int fieldRow) const;
    bool isSubRecordColumn(int fieldRow, int col) const;
    GridPosition position(EditingGrid& g) const;
    void placeEditor(QWidget* editor, EditingGrid& g, bool textBox);
    void enterTextEditor(EditingGrid& g, int columnRow);
    void enterComboEditor(EditingGrid& g, int kind, int columnRow);
    void leaveEditorFor(EditingGrid& g);
    void moveCell(EditingGrid& g, GridKeyAction action);
    void clearSubRecordRow(EditingGrid& g);
    void limitTyping(const QString& edited);
    void pickFiles(EditingGrid& g, const QString& result);
    void pickFileOrFolder(EditingGrid& g, const QString& value);
    void fillWholeRow(EditingGrid& g, QComboBox* combo);
    GridCommandHost commandHost();
    QComboBox* comboOf(int index);

    QWidget* m_window;
    GridEditorHost& m_host;
    const GridDefinitionSource& m_def;
    bool* m_suppress;
    bool m_dialog;
    int m_textLimit = -1;
    QString m_lastText;
    bool m_deleteKeyDeclined = false;  // for the Delete key being handled now
    bool m_filling = false;         // entry fills a combo: no write-through
    // The window's column combos; they go with every new document.
    std::vector<std::pair<QPointer<QComboBox>, int>> m_columnCombos;
    void writeCell(EditingGrid& g, int row, int col, const QString& text);
};
