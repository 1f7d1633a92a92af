/*
 * Lays editors over the current cell of an EditingGrid and writes their values back into the cell.
 * The editors are a line edit, the row combo CmU2, the three style combos ICm1[1..3] and the
 * window's column combos. attach wires a grid's events: EnterCell chooses and places an editor
 * from the column definition, LeaveCell commits the visible editor and rounds the table, and keys
 * go through the key rules to move cells or run row commands. All grids of a window share these
 * editors. FGIndex names the grid entered last, with its field row in the low three digits, and
 * grid() resolves it through the host. *m_suppress stops entering, committing and marking changes
 * while the program changes cells itself.
 */
#include "editor/grids/grid_editor.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include "app/asker.h"
#include "app/process_names.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "app/utilities/text_helpers.h"
#include "definition/definition_types.h"
#include "editor/commands/attachment_choosers.h"
#include "editor/grids/cell_rules.h"
#include "editor/grids/style_cells.h"
#include "editor/grids/style_icons.h"
#include "editor/grids/table_rounding.h"
#include "editor/grids/texts.h"

namespace {

// A dynamic property on each column combo holding the item index last seen, so editTextChanged can
// tell a pick from typing.
const char* const kShownIndexProperty = "shownItemIndex";

const QList<StyleItem>& StyleItemsOf(int member)
{
    // Member 1 gives the point markers and 2 the line styles; any other value, 0 included, gives
    // the colours.
    return member == 1 ? PointMarkerItems() : member == 2 ? LineStyleItems() : ColorItems();
}

QStringList ComboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QColor FromBgr(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The parts of a land parcel: its part table, its number field and its
// boundary table, by field key.
struct PartsMapping {
    const char16_t* partsTable;
    const char16_t* numberField;
    const char16_t* boundaryTable;
};
// enterComboEditor uses this for kind 5: only a parts table whose key matches partsTable gets its
// list built from the matching number field and boundary table.
const PartsMapping kPartsMapping[] = {{u"ОУСведенияОЧастях", u"ОУНомерЗемУч", u"ОУГраницыЗемУч"}};

}  // namespace

GridEditor::GridEditor(QWidget* window, GridEditorHost& host, const GridDefinitionSource& definition,
                       bool* suppress, bool dialog)
    : QObject(window), m_window(window), m_host(host), m_def(definition), m_suppress(suppress), m_dialog(dialog)
{
    // Every editor is a child of the window, hidden until a cell is entered, with this object as
    // its event filter so keys reach the *_KeyDown handlers.
    txtEdit = new QLineEdit(window);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setFrame(false);
    txtEdit->hide();
    txtEdit->installEventFilter(this);
    // textChanged also fires for the program's setText, so entering a cell writes the same text
    // back; writeCell then finds nothing changed.
    connect(txtEdit, &QLineEdit::textChanged, this, [this] { txtEdit_Change(); });
    // textEdited fires only for typing or pasting, which is where the length limit applies.
    connect(txtEdit, &QLineEdit::textEdited, this, [this](const QString& t) { limitTyping(t); });

    CmU2 = new QComboBox(window);
    CmU2->setObjectName(QStringLiteral("CmU2"));
    CmU2->setEditable(true);
    // Enter does not add the typed text to the list.
    CmU2->setInsertPolicy(QComboBox::NoInsert);
    CmU2->hide();
    CmU2->installEventFilter(this);

    // Slots 1..3 follow the style lists. All three share the object name "ICm1", which eventFilter
    // and isCellEditor test, and the Index property tells them apart.
    for (int k = 1; k <= 3; ++k) {
        auto* combo = new QComboBox(window);
        combo->setObjectName(QStringLiteral("ICm1"));
        combo->setProperty("Index", k);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->hide();
        combo->installEventFilter(this);
        // An item gets its list's icon only when its picture number is above 0.
        FillStyleCombo(StyleItemsOf(k), [&](const QString& text, int picture) {
            combo->addItem(picture > 0 ? StyleIcon(k, picture) : QIcon(), text);
        });
        ICm1[k] = combo;
        // activated fires only for the user's picks, so setting the index from the program opens
        // no prompt.
        connect(combo, &QComboBox::activated, this, [this, k] { ICm1_Click(k); });
    }
}

GridEditor::~GridEditor() = default;

void GridEditor::attach(EditingGrid& grid, int element)
{
    // The element is asked for at every event: a window may give the same
    // grid to another section instance.
    EditingGrid* g = &grid;
    const auto at = [this, g, element] {
        const int now = m_host.elementOf(g);
        // A negative answer from the host falls back to the element given to attach.
        return now >= 0 ? now : element;
    };
    // LeaveCell commits while Row and Col still name the cell being left.
    grid.events.leaveCell = [this, at] { CommitCellEdit(at()); };
    grid.events.enterCell = [this, at] { FG_EnterCell(at()); };
    grid.events.rowColChange = [this, at] { OnGridRowColChange(at()); };
    grid.events.selChange = [this, at] { OnGridSelChange(at()); };
    grid.events.click = [this, at] { FG_Click(at()); };
    grid.events.scroll = [this, at] { OnGridScroll(at()); };
    grid.events.keyDown = [this, at](int& keyCode, int shift) { OnGridKeyDown(at(), keyCode, shift); };
}

void GridEditor::attachColumnCombo(QComboBox* combo, int index)
{
    if (!combo)
        return;
    // The window deletes its column combos with every new document.
    std::erase_if(m_columnCombos, [](const auto& entry) { return entry.first.isNull(); });
    // An entry whose combo has been deleted reads as null: it is dropped at the next attach and
    // skipped by the loops of this class.
    m_columnCombos.emplace_back(combo, index);
    // Enter moves to the next cell; it never adds the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->installEventFilter(this);
    combo->setProperty("Index", index);
    // A pick makes its item current before the text follows it: such a text
    // change is the pick's (CmT_Click), not typing. Every other change of
    // the text, typed or written by the program, is Change.
    combo->setProperty(kShownIndexProperty, combo->currentIndex());
    connect(combo, &QComboBox::currentIndexChanged, this,
            [combo](int shown) { combo->setProperty(kShownIndexProperty, shown); });
    connect(combo, &QComboBox::editTextChanged, this, [this, index, combo] {
        // For example, picking item 5 while the property holds 2 gives a text change with
        // currentIndex 5 against the stored 2, so it counts as the pick and skips CmT_Change.
        // Typing leaves the index as stored, so it reaches CmT_Change.
        const bool picked = combo->property(kShownIndexProperty).toInt() != combo->currentIndex();
        combo->setProperty(kShownIndexProperty, combo->currentIndex());
        if (!picked)
            CmT_Change(index);
    });
    connect(combo, &QComboBox::activated, this, [this, index] { CmT_Click(index); });
}

EditingGrid* GridEditor::grid()
{
    // May be null when the host has no grid for FGIndex.
    return m_host.gridOf(FGIndex);
}

// A table's column definitions lie in consecutive rows from firstColumnRow, so grid column c maps
// to row first + c - 1; with first 40, column 3 is row 42. A missing first row gives nullptr and
// -1 in *columnRow. Callers keep col within the table, because the row is not checked against the
// table key.
const ColumnDefinition* GridEditor::columnAt(int fieldRow, int col, int* columnRow) const
{
    const int first = m_def.firstColumnRow(fieldRow);
    const int r = first < 0 ? -1 : first + col - 1;
    if (columnRow)
        *columnRow = r;
    return r < 0 ? nullptr : m_def.column(r);
}

// Walks forward from the first column row while each column's TableKey equals the field's key,
// stopping at the first row of another table or where no definition exists. The result is empty
// when the field or its first row is missing.
std::vector<int> GridEditor::tableColumnRows(int fieldRow) const
{
    std::vector<int> rows;
    const FieldDefinition* field = m_def.field(fieldRow);
    const int first = m_def.firstColumnRow(fieldRow);
    if (!field || first < 0)
        return rows;
    for (int r = first;; ++r) {
        const ColumnDefinition* c = m_def.column(r);
        if (!c || c->TableKey != field->FieldKey)
            break;
        rows.push_back(r);
    }
    return rows;
}

// The dialog judges a column alone, while the main window's rule also takes the keys of all the
// table's columns.
bool GridEditor::isSubRecordColumn(int fieldRow, int col) const
{
    const ColumnDefinition* column = columnAt(fieldRow, col);
    if (!column)
        return false;
    if (m_dialog)
        return IsDialogSubRecordColumn(*column);
    std::vector<const ColumnDefinition*> columns;
    for (int r : tableColumnRows(fieldRow))
        columns.push_back(m_def.column(r));
    return IsSubRecordColumn(*column, SubRecordKeyList(columns));
}

// A snapshot of the grid's size, cell and selection for the key and move rules.
GridPosition GridEditor::position(EditingGrid& g) const
{
    GridPosition p;
    p.rows = g.rows();
    p.cols = g.cols();
    p.row = g.row();
    p.col = g.col();
    p.rowSel = g.rowSel();
    p.colSel = g.colSel();
    return p;
}

void GridEditor::writeCell(EditingGrid& g, int row, int col, const QString& text)
{
    // An unchanged text writes nothing and marks nothing, so the echoes from entering a cell leave
    // the document unmodified.
    if (g.textMatrix(row, col) == text)
        return;
    g.setTextMatrix(row, col, text);
    // A value the user puts into a cell is a change of the document, also
    // when the current cell does not move afterwards.
    if (!(m_suppress && *m_suppress))
        m_host.markModified();
}

// --- entering a cell

void GridEditor::FG_EnterCell(int element)
{
    // FGIndex and the host learn of the entered grid even under suppression, so later commits and
    // key handling address this grid.
    FGIndex = element;
    m_host.gridEntered(element);
    if (m_suppress && *m_suppress)
        return;
    // Cleared first so that it stays empty when no data cell is entered; the file and folder
    // pickers take it as the cell's value before any editing.
    EnteredCellText.clear();
    EditingGrid* g = m_host.gridOf(element);
    if (!g || g->row() == 0)
        return;
    // A zero-width column is not entered: the cell steps one column left. That move raises
    // EnterCell again inside this call, and the rest of this call then works on the new cell as
    // well.
    if (g->colWidth(g->col()) == 0)
        g->setCol(g->col() - 1);
    // Everything is hidden first, so at most one editor stands over a cell afterwards.
    УбратьКомбо();
    int r = -1;
    // Column 0 holds the row numbers: no editor is laid over it (a column
    // of another table would otherwise write into them).
    const ColumnDefinition* column = g->col() < 1 ? nullptr : columnAt(element % 1000, g->col(), &r);
    if (column) {
        // The choice depends on the column definition and on whether the window has a combo for
        // that column row.
        const CellEditorChoice choice = ChooseCellEditor(column, r, m_host.columnCombo(r) != nullptr);
        if (choice.editor == CellEditor::Text)
            enterTextEditor(*g, r);
        else if (choice.editor != CellEditor::None)
            enterComboEditor(*g, choice.kind, r);
    }
    // The text the cell held on entry, kept for the pickers in CmT_Click and pickFileOrFolder.
    EnteredCellText = g->textMatrix(g->row(), g->col());
}

void GridEditor::FG_Click(int element)
{
    // A click re-enters the current cell, so the editor is placed again even when the click did
    // not move.
    FG_EnterCell(element);
}

// The position is the grid's offset in the window plus the cell's place, in twips, converted for
// the window's screen. The text box takes the cell's width and height less 8 twips; a combo takes
// the column width less 8 and keeps its own height. For example, a 1500-twip column gives 1492
// twips, about 99 pixels at 15 twips per pixel; both sizes are at least 1 pixel.
void GridEditor::placeEditor(QWidget* editor, EditingGrid& g, bool textBox)
{
    const QPointF offset = m_host.gridOffset(&g);
    const int row = g.row(), col = g.col();
    const double left = offset.x() + g.cellLeft(row, col);
    const double top = offset.y() + g.cellTop(row, col);
    const double width = (textBox ? g.cellWidth(row, col) : g.colWidth(col)) - 8;
    const QScreen* screen = m_window ? m_window->screen() : nullptr;
    const int height = textBox ? TwipsToPixelsY(g.cellHeight(row, col) - 8, screen) : editor->height();
    editor->setGeometry(TwipsToPixelsX(left, screen), TwipsToPixelsY(top, screen),
                        std::max(1, TwipsToPixelsX(width, screen)), std::max(1, height));
}

void GridEditor::enterTextEditor(EditingGrid& g, int columnRow)
{
    const QString text = g.textMatrix(g.row(), g.col());
    // setText raises txtEdit_Change, which sets the column's length limit and writes the same text
    // back.
    txtEdit->setText(text);
    txtEdit->selectAll();
    QPalette palette = txtEdit->palette();
    // The box takes the grid's general background, not the cell's own colour.
    palette.setColor(QPalette::Base, FromBgr(g.backColor()));
    txtEdit->setPalette(palette);
    placeEditor(txtEdit, g, true);
    txtEdit->setVisible(true);
    txtEdit->setFocus();
    const ColumnDefinition* column = m_def.column(columnRow);
    // Asked again with no column combo, only to read whether the box is enabled and locked.
    const CellEditorChoice choice = ChooseCellEditor(column, columnRow, false);
    txtEdit->setEnabled(choice.enabled);
    txtEdit->setReadOnly(choice.locked);
}

void GridEditor::enterComboEditor(EditingGrid& g, int kind, int columnRow)
{
    const CellEditorChoice choice = CellComboEditor(kind, columnRow, m_host.columnCombo(columnRow) != nullptr);
    // A style combo is picked by the choice's index, a column combo by the column row, and CmU2
    // serves every other case.
    QComboBox* editor = choice.editor == CellEditor::StyleCombo    ? ICm1[choice.index]
                        : choice.editor == CellEditor::ColumnCombo ? m_host.columnCombo(columnRow)
                                                                   : CmU2;
    if (!editor)
        return;
    placeEditor(editor, g, false);
    editor->setVisible(true);
    editor->setFocus();
    const QString cellText = g.textMatrix(g.row(), g.col());

    if (kind == 5 || kind == 4) {
        // Kind 4 takes its rows from a source table that no definition names;
        // its list is left as it is.
        if (kind == 5) {
            // For example, element 3042 gives field row 42 and base 3000; other grids of the same
            // instance are found at base plus their field row.
            const FieldDefinition* field = m_def.field(FGIndex % 1000);
            const int base = FGIndex / 1000 * 1000;
            for (const PartsMapping& m : kPartsMapping) {
                if (!field || field->FieldKey != QString::fromUtf16(m.partsTable))
                    continue;
                const int numberRow = m_def.fieldRowOfKey(QString::fromUtf16(m.numberField));
                const int boundaryRow = m_def.fieldRowOfKey(QString::fromUtf16(m.boundaryTable));
                EditingGrid* boundaries = boundaryRow < 0 ? nullptr : m_host.gridOf(base + boundaryRow);
                // Without a boundary grid, or with no data rows in it, the combo stays shown with
                // its list untouched.
                if (!boundaries || boundaries->rows() <= 1)
                    return;
                QStringList contourTexts;
                // The list is built from column 3 of each boundary row.
                for (int v = 1; v < boundaries->rows(); ++v)
                    contourTexts << boundaries->textMatrix(v, 3);
                const QString number = numberRow < 0 ? QString() : m_host.fieldText(base + numberRow);
                m_filling = true;
                CmU2->clear();
                CmU2->addItems(ParcelPartItems(number, contourTexts));
                // Matched case-insensitively after trimming blanks; without a match, the current
                // item stays as clear() and addItems left it.
                const QString wanted = TrimBlanks(cellText).toUpper();
                if (!wanted.isEmpty())
                    for (int i = 0; i < CmU2->count(); ++i)
                        if (CmU2->itemText(i).toUpper() == wanted) {
                            CmU2->setCurrentIndex(i);
                            break;
                        }
                m_filling = false;
                break;
            }
        }
        CmU2->setFocus();
        return;
    }
    if (choice.editor == CellEditor::StyleCombo) {
        // The item and the shown text are both derived from the cell's text, and are applied only
        // when the combo has items.
        const StyleComboSelection sel = SelectStyleItem(kind, StyleItemsOf(kind), cellText);
        if (editor->count() > 0) {
            editor->setCurrentIndex(sel.index);
            editor->setEditText(sel.text);
        }
        editor->setFocus();
        return;
    }
    // The column combo selects an exact match, or index -1 when there is none; the edit text then
    // shows the cell's text as it is. m_filling keeps these changes from reaching CmT_Change.
    if (kind == 10) {
        m_filling = true;
        const int found = cellText.isEmpty() ? -1 : ExactItemIndex(ComboItems(editor), cellText);
        editor->setCurrentIndex(found);
        editor->setEditText(cellText);
        m_filling = false;
        editor->setFocus();
    }
}

// --- committing

void GridEditor::CommitCellEdit(int element)
{
    // Under suppression nothing is committed, and the editors stay as they are.
    if (m_suppress && *m_suppress)
        return;
    // Only fields of kind "ТАБЛИЦА", compared in upper case, commit. FGIndex picks the field and
    // the grid, while element is used only for rounding.
    const FieldDefinition* field = m_def.field(FGIndex % 1000);
    if (!field || field->Kind.toUpper() != QStringLiteral("ТАБЛИЦА"))
        return;
    EditingGrid* g = grid();
    if (!g || g->row() == 0)
        return;
    const int row = g->row(), col = g->col();

    // A visible style combo's text goes into the cell and the cell's old picture is cleared. Lists
    // 1 and 2 then place the picture committed for that text, and list 3 sets the cell's colours
    // instead.
    for (int k = 1; k <= 3; ++k) {
        QComboBox* combo = ICm1[k];
        if (!combo->isVisible())
            continue;
        const QString text = combo->currentText();
        writeCell(*g, row, col, text);
        g->setCellPicture(row, col, {}, 0);
        if (k < 3) {
            const int picture = CommittedStylePicture(StyleItemsOf(k), text);
            if (picture > 0)
                g->setCellPicture(row, col, {k, picture}, kPictureRightCenter);
        } else {
            const CellColors colors = ColorCellColors(text);
            g->setCellBackColor(row, col, colors.back);
            g->setCellForeColor(row, col, colors.fore);
        }
        combo->hide();
    }
    if (CmU2->isVisible()) {
        // CmU2's result comes from its items, current index and text; a list index of 0 or more is
        // made current before hiding.
        const RowComboCommit commit = CommitRowCombo(ComboItems(CmU2), CmU2->currentIndex(), CmU2->currentText());
        writeCell(*g, row, col, commit.cellText);
        if (commit.listIndex >= 0)
            CmU2->setCurrentIndex(commit.listIndex);
        CmU2->hide();
    }
    for (int v : tableColumnRows(FGIndex % 1000)) {
        const ColumnDefinition* c = m_def.column(v);
        QComboBox* combo = m_host.columnCombo(v);
        if (c && GridColumnKind(*c) == 10 && combo && combo->isVisible()) {
            // Focus goes back to the grid before the focused combo is hidden.
            m_host.focusGrid(g);
            combo->hide();
        }
    }
    if (txtEdit->isVisible()) {
        m_host.focusGrid(g);
        txtEdit->hide();
        // -1 lifts the length limit until a column sets it again.
        m_textLimit = -1;
    }
    const QString text = g->textMatrix(row, col);
    // The header caption, and whether the column is zero-width, decide whether the cell holds file
    // names, and with that how its text is cleaned.
    const bool fileCell = IsFileNameCell(text, g->textMatrix(0, col), g->colWidth(col) == 0);
    const QString cleaned = CommittedCellText(text, fileCell);
    if (cleaned != text)
        g->setTextMatrix(row, col, cleaned);
    // A cell left blank loses any picture.
    if (TrimBlanks(cleaned).isEmpty())
        g->setCellPicture(row, col, {}, 0);
    // The rounding's own cell writes then mark nothing and start no commit or entry logic.
    if (m_suppress)
        *m_suppress = true;
    округлениеТаблиц(element);
    if (m_suppress)
        *m_suppress = false;
}

void GridEditor::округлениеТаблиц(int element)
{
    EditingGrid* g = m_host.gridOf(element);
    if (!g)
        return;
    // Painting is off while every cell is rounded; the dialog always turns it back on, and the
    // main window restores what it found.
    const bool redraw = g->redraw();
    g->setRedraw(false);
    const int first = m_def.firstColumnRow(element % 1000);
    RoundTableCells(
        *g,
        [&](int c) {
            // Grid column c takes the number format of column row first + c - 1, or an empty
            // format when no definition exists.
            const ColumnDefinition* column = first < 0 ? nullptr : m_def.column(first + c - 1);
            return column ? column->NumberFormat : QString();
        },
        m_dialog ? RoundingRule::Dialog : RoundingRule::MainWindow);
    g->setRedraw(m_dialog ? true : redraw);
}

void GridEditor::txtEdit_Change()
{
    EditingGrid* g = grid();
    if (!g)
        return;
    int r = -1;
    const ColumnDefinition* column = columnAt(FGIndex % 1000, g->col(), &r);
    if (column) {
        // Limits above 32767 leave the earlier limit in place.
        const int limit = ColumnMaxLength(column->MaxLength);
        if (limit <= 32767)
            m_textLimit = limit;
    }
    writeCell(*g, g->row(), g->col(), txtEdit->text());
    // The base that limitTyping compares the next edit with.
    m_lastText = txtEdit->text();
}

void GridEditor::limitTyping(const QString& edited)
{
    // The column's maximum length holds for what is typed or pasted; a text
    // already longer is kept (the line edit's own limit would cut it).
    if (m_textLimit < 0 || edited.size() <= m_textLimit || edited.size() <= m_lastText.size()) {
        m_lastText = edited;
        return;
    }
    const QString& old = m_lastText;
    qsizetype prefix = 0;
    // The shared head and tail isolate what was inserted; the tail is bounded by old.size() -
    // prefix so the two never overlap. For example, "abcd" edited to "abXXcd" gives prefix 2,
    // suffix 2 and inserted "XX".
    while (prefix < old.size() && prefix < edited.size() && old[prefix] == edited[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < old.size() - prefix && suffix < edited.size() - prefix
           && old[old.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    const QString inserted = edited.mid(prefix, edited.size() - prefix - suffix);
    // The room left is the limit less the kept head and tail; with limit 5, old "abc" and edited
    // "abcXYZW", FittingInsertion gets "XYZW" and 2.
    const QString taken = FittingInsertion(inserted, m_textLimit - prefix - suffix);
    const QString result = old.left(prefix) + taken + old.right(suffix);
    txtEdit->setText(result);
    // The caret ends right after the part that was kept.
    txtEdit->setCursorPosition(static_cast<int>(prefix + taken.size()));
}

QComboBox* GridEditor::comboOf(int index)
{
    QComboBox* combo = m_host.columnCombo(index);
    // Columns without a window combo are served by CmU2.
    return combo ? combo : CmU2;
}

void GridEditor::CmT_Change(int index)
{
    // Set while this class fills or selects in a combo, so those text changes never write into the
    // cell.
    if (m_filling)
        return;
    EditingGrid* g = grid();
    QComboBox* combo = comboOf(index);
    // Filling a hidden combo changes its text too (the first item added
    // becomes current); only the combo shown over a cell writes through.
    if (!g || !combo->isVisible())
        return;
    const ColumnDefinition* column = m_def.column(index);
    // In the main window, any text change in a dAddress column is handled as a pick.
    if (!m_dialog && column && column->Dictionary == QLatin1String("dAddress")) {
        CmT_Click(index);
        return;
    }
    const QString text = combo->currentText();
    const int limit = column ? ColumnMaxLength(column->MaxLength) : -1;
    // For example, with limit 10 a 12-character text writes its first 10 characters. The edit text
    // is reset from the cell with the caret at the end, and that reset raises this handler again,
    // which then finds the text within the limit.
    if (limit >= 0 && text.size() > limit) {
        writeCell(*g, g->row(), g->col(), text.left(limit));
        combo->setEditText(g->textMatrix(g->row(), g->col()));
        if (combo->lineEdit())
            combo->lineEdit()->setCursorPosition(static_cast<int>(combo->currentText().size()));
        return;
    }
    writeCell(*g, g->row(), g->col(), text);
}

// --- picking a value in a column combo

void GridEditor::CmT_Click(int index)
{
    EditingGrid* g = grid();
    const ColumnDefinition* column = m_def.column(index);
    QComboBox* combo = comboOf(index);
    if (!g || !column)
        return;
    const QString d = column->Dictionary;
    const QString p = combo->currentText();
    // The find-item entry acts only for a column with a dictionary.
    const bool findItem = p == GridTexts::kFindItem && !d.isEmpty();

    if (m_dialog) {
        if (findItem) {
            // The dialog's lists are searched in its own dictionaries.
            if (m_host.classifierSearch(combo, column->Caption, d, g->textMatrix(g->row(), g->col())))
                CmT_Click(index);
            return;
        }
        // In the dialog, only dictionary code "1" opens the file chooser, with type 2 for
        // dVibratJPG and 0 otherwise.
        if (d.contains(QStringLiteral("dVibrat")) && m_def.dictionaryCode(p, QStringLiteral("dVibrat")) == "1") {
            const QString result = ChooseCellFiles(m_host.choosers(), EnteredCellText, false,
                                                   d == QLatin1String("dVibratJPG") ? 2 : 0);
            pickFiles(*g, result);
            return;
        }
        if (d == QLatin1String("dFXMLVibrat") && !m_def.dictionaryCode(p, d).isEmpty()) {
            pickFileOrFolder(*g, m_def.dictionaryCode(p, d));
            return;
        }
    } else {
        if (d.contains(QStringLiteral("dVibrat"))) {
            // An item without a code ends the pick without writing anything.
            if (m_def.dictionaryCode(p, d).isEmpty())
                return;
            const bool pdf = d == QLatin1String("dVibratPDF"), jpg = d == QLatin1String("dVibratJPG");
            // Several files may be chosen only when the column has no maximum length and is
            // neither a PDF nor a JPG column.
            const bool several = column->MaxLength.isEmpty() && !pdf && !jpg;
            const QString result = ChooseCellFiles(m_host.choosers(), EnteredCellText, several, pdf ? 3 : jpg ? 2 : 0);
            pickFiles(*g, result);
            return;
        }
        if (d == QLatin1String("dFXMLVibrat")) {
            const QString code = m_def.dictionaryCode(p, d);
            if (!code.isEmpty())
                pickFileOrFolder(*g, code);
            return;
        }
        if (d == QLatin1String("dAddress")) {
            if (m_def.dictionaryCode(p, d).isEmpty())
                return;
            // The host handles the address; nothing is written into the cell here.
            m_host.addressPick(*g);
            УбратьКомбо();
            return;
        }
        // The first columns of these two tables fill the whole row from a "|"-separated item.
        if (index == m_def.tableFirstColumnRow(QStringLiteral("ИДСредстваИзмерений"))
            || index == m_def.tableFirstColumnRow(QStringLiteral("ИДГеоОснова"))) {
            fillWholeRow(*g, combo);
            return;
        }
        if (findItem) {
            SuppressFieldEvents = true;
            // The pick wrote nothing: a cancelled search gives the combo the cell's text back.
            const bool found = m_host.classifierSearch(combo, column->Caption, d, g->textMatrix(g->row(), g->col()));
            // The find-item search runs with SuppressFieldEvents set.
            SuppressFieldEvents = false;
            // The found item's selection is a pick of its own.
            if (found)
                CmT_Click(index);
            return;
        }
    }
    // Ordinary picks end here: the current index is aligned with the exact match under m_filling,
    // then the picked text is written.
    const int found = ExactItemIndex(ComboItems(combo), p);
    if (found >= 0 && combo->currentIndex() != found) {
        m_filling = true;
        combo->setCurrentIndex(found);
        m_filling = false;
    }
    writeCell(*g, g->row(), g->col(), p);
}

void GridEditor::pickFiles(EditingGrid& g, const QString& result)
{
    // The chooser's result splits into the cell's text and a list of new rows.
    const CellFilesResult cell = CellFilesFromChooser(result, MultipleFilesChosen);
    const int col = g.col();
    writeCell(g, g.row(), col, cell.cellText);
    for (const QString& item : cell.newRows) {
        // Each further file gets a new last row, with the file in the same column; setRows on the
        // grid widget reports the new row count.
        g.setRows(g.rows() + 1);
        writeCell(g, g.rows() - 1, col, item);
    }
    m_host.renumber(g);
    УбратьКомбо();
}

void GridEditor::pickFileOrFolder(EditingGrid& g, const QString& code)
{
    const int col = g.col();
    const auto appendRow = [&](const QString& path) {
        g.setRows(g.rows() + 1);
        writeCell(g, g.rows() - 1, col, path);
    };
    // Code "1" chooses images, several at once allowed, and code "2" a folder. Any other code
    // writes nothing but still renumbers and hides the editors.
    if (code == QLatin1String("1")) {
        const QString result = ChooseImageFile(m_host.choosers(), EnteredCellText, true);
        if (MultipleFilesChosen) {
            const QStringList paths = SplitMultipleFileText(result);
            // The pick has written the item's text through; the cell's own
            // value is the one it had when it was entered.
            bool intoCell = !paths.isEmpty()
                            && (EnteredCellText.isEmpty()
                                || MsgBox(GridTexts::kOverwriteOrAddRow, Msg::YesNo | Msg::Question) == Msg::Yes);
            writeCell(g, g.row(), col, intoCell ? paths.first() : EnteredCellText);
            for (qsizetype k = intoCell ? 1 : 0; k < paths.size(); ++k)
                appendRow(paths[k]);
        } else {
            writeCell(g, g.row(), col, result);
        }
    } else if (code == QLatin1String("2")) {
        writeCell(g, g.row(), col, ChooseFolderPath(m_host.choosers(), EnteredCellText, false, -1));
    }
    m_host.renumber(g);
    УбратьКомбо();
}

void GridEditor::fillWholeRow(EditingGrid& g, QComboBox* combo)
{
    // Without a current item nothing is written.
    if (combo->currentIndex() < 0)
        return;
    // For example, "X | Y | Z" writes "X", "Y" and "Z" into columns 1..3 of the current row. Parts
    // beyond the last column are dropped.
    const QString item = TrimBlanks(combo->itemText(combo->currentIndex()));
    if (!item.contains(QLatin1Char('|'))) {
        // An item without "|" writes only the current cell and leaves the editor shown.
        writeCell(g, g.row(), g.col(), combo->currentText());
        return;
    }
    const QStringList parts = item.split(QLatin1Char('|'));
    for (int c = 1; c < g.cols() && c - 1 < parts.size(); ++c)
        writeCell(g, g.row(), c, TrimBlanks(parts[c - 1]));
    УбратьКомбо();
}

// --- change of cell, selection, scrolling

void GridEditor::OnGridRowColChange(int)
{
    if (m_suppress && *m_suppress)
        return;
    // Every move of the cell or selection marks the document unless suppressed.
    m_host.markModified();
}

void GridEditor::OnGridSelChange(int element)
{
    // In the dialog, a set suppressSelectionEvents flag also stops selection changes.
    if (m_dialog && suppressSelectionEvents && *suppressSelectionEvents)
        return;
    OnGridRowColChange(element);
}

void GridEditor::OnGridScroll(int)
{
    // Scrolling hides the editors, since they would no longer lie over their cell.
    УбратьКомбо();
}

void GridEditor::УбратьКомбо()
{
    for (int k = 1; k <= 3; ++k)
        ICm1[k]->hide();
    for (auto& [combo, index] : m_columnCombos)
        if (combo)
            combo->hide();
    CmU2->hide();
    txtEdit->hide();
    // The box goes back to enabled, editable and unlimited for the next cell.
    txtEdit->setEnabled(true);
    txtEdit->setReadOnly(false);
    m_textLimit = -1;
}

void GridEditor::Cells(EditingGrid& g, int row, int col)
{
    ::Cells(g, row, col);
}

// --- keys

bool GridEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The double click is acted on and still passed on to the line edit.
    if (event->type() == QEvent::MouseButtonDblClick && watched == txtEdit && m_dialog) {
        txtEdit_DblClick();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    int code = VirtualKeyCode(key->key(), key->text());
    const int shift = ShiftMask(key->modifiers());
    const int before = code;
    if (watched == txtEdit) {
        txtEdit_KeyDown(code, shift);
    } else if (watched == CmU2) {
        CmU2_KeyDown(code);
    } else if (watched->objectName() == QLatin1String("ICm1")) {
        ICm1_KeyDown(watched->property("Index").toInt(), code, shift);
    } else {
        for (auto& [combo, index] : m_columnCombos)
            if (combo && combo == watched) {
                CmT_KeyDown(index, code, shift);
                break;
            }
    }
    // The key is swallowed only when a handler turned a nonzero code into 0; MoveToNextGridCell
    // does this for Tab and Enter.
    return code == 0 && before != 0;
}

void GridEditor::txtEdit_DblClick()
{
    // Cells of sub-record columns carry their colour in the dialog.
    EditingGrid* g = grid();
    if (g && g->cellBackColor(g->row(), g->col()) == kSubRecordCellColor)
        m_host.clickEditButton();
}

void GridEditor::leaveEditorFor(EditingGrid& g)
{
    // Focus returns to the grid, and pending events run so the editor's loss of focus is handled
    // before any move.
    m_host.focusGrid(&g);
    m_host.processEvents();
}

void GridEditor::moveCell(EditingGrid& g, GridKeyAction action)
{
    const GridPosition pos = position(g);
    switch (action) {
    // Col is set before Row, each setter raising its own events; a row past the end is refused by
    // the cursor.
    case GridKeyAction::NextCell: {
        const CellMove m = NextCellMove(pos);
        g.setCol(m.col);
        g.setRow(m.row);
        break;
    }
    case GridKeyAction::PreviousCell: {
        const CellMove m = PreviousCellMove(pos);
        g.setCol(m.col);
        g.setRow(m.row);
        break;
    }
    // Row 0 is ignored by the grid widget's setRow, so the first data row stays current.
    case GridKeyAction::RowAbove: g.setRow(pos.row - 1); break;
    case GridKeyAction::RowBelow: g.setRow(pos.row + 1); break;
    // Goes through activeGrid, which may differ from g.
    case GridKeyAction::AppendRow: AppendGridRow(); break;
    default: break;
    }
}

void GridEditor::OnGridKeyDown(int element, int& keyCode, int shift)
{
    // Pending events run first, so an editor's commit is settled before the key rules read the
    // position.
    m_host.processEvents();
    EditingGrid* g = m_host.gridOf(element);
    if (!g)
        return;
    const KeyOutcome out = GridKeyDown(keyCode, shift, position(*g));
    // A 0 makes the grid widget accept the key, so the view does not move as well.
    if (out.consumed)
        keyCode = 0;
    switch (out.action) {
    case GridKeyAction::NextCell:
    // Only these moves happen here; other keys are left to the view.
    case GridKeyAction::AppendRow: moveCell(*g, out.action); break;
    case GridKeyAction::DeleteSelection:
        // The window's key preview has just offered the same Delete and the
        // user declined: the grid does not ask a second time.
        if (!m_deleteKeyDeclined)
            УдалитьСтроку(true);
        break;
    case GridKeyAction::DeleteAsk: УдалитьСтроку(false); break;
    case GridKeyAction::InsertRows: ВставитьСтроку(false); break;
    default: break;
    }
}

void GridEditor::txtEdit_KeyDown(int& keyCode, int shift)
{
    m_host.processEvents();
    EditingGrid* g = grid();
    if (!g)
        return;
    // The selection start, or the caret when nothing is selected, together with the selection
    // length and text length, feed the editor's key rules.
    const Caret caret{txtEdit->selectionStart() >= 0 ? txtEdit->selectionStart() : txtEdit->cursorPosition(),
                      static_cast<int>(txtEdit->selectedText().size()), static_cast<int>(txtEdit->text().size())};
    const KeyOutcome out =
        EditorKeyDown(keyCode, shift, position(*g), caret, true, isSubRecordColumn(FGIndex % 1000, g->col()));
    if (out.resetMaxLength)
        m_textLimit = -1;
    if (out.consumed)
        keyCode = 0;
    if (out.leaveEditor)
        leaveEditorFor(*g);
    if (out.action == GridKeyAction::ClearSubRecordRow)
        clearSubRecordRow(*g);
    else if (out.action == GridKeyAction::EditSubRecord)
        m_host.clickEditButton();
    else
        moveCell(*g, out.action);
}

void GridEditor::CmT_KeyDown(int index, int& keyCode, int shift)
{
    m_host.processEvents();
    EditingGrid* g = grid();
    QComboBox* combo = comboOf(index);
    if (!g)
        return;
    const QLineEdit* line = combo->lineEdit();
    Caret caret;
    // Without a line edit the key rules get a default Caret.
    if (line) {
        caret.selStart = line->selectionStart() >= 0 ? line->selectionStart() : line->cursorPosition();
        caret.selLength = static_cast<int>(line->selectedText().size());
        caret.textLength = static_cast<int>(line->text().size());
    }
    const KeyOutcome out = EditorKeyDown(keyCode, shift, position(*g), caret, false, false);
    if (out.consumed)
        keyCode = 0;
    if (out.leaveEditor)
        leaveEditorFor(*g);
    moveCell(*g, out.action);
}

void GridEditor::ICm1_KeyDown(int, int& keyCode, int)
{
    // Only the combo rule's move to the next cell is acted on. The key becomes Tab so
    // MoveToNextGridCell accepts it and then swallows it.
    if (ComboKeyDown(keyCode).action != GridKeyAction::MoveToNextCell)
        return;
    keyCode = Key::Tab;
    MoveToNextGridCell(keyCode);
}

void GridEditor::CmU2_KeyDown(int& keyCode)
{
    // Only Tab and Enter move; other keys pass on to the combo.
    MoveToNextGridCell(keyCode);
}

QString GridEditorHost::inputBox(const QString& prompt, const QString& defaultAnswer)
{
    // A cancelled dialog returns an empty text, which ICm1_Click treats as no answer.
    return QInputDialog::getText(QApplication::activeWindow(), AppTitle, prompt,
                                 QLineEdit::Normal, defaultAnswer);
}

std::optional<qint32> GridEditorHost::chooseColor()
{
    const QColor c = QColorDialog::getColor(Qt::white, QApplication::activeWindow());
    if (!c.isValid())
        return std::nullopt;
    // For example, red 255, green 128 and blue 0 give 255 + 32768 = 33023, the BGR value 0x0080FF.
    return c.red() + c.green() * 256 + c.blue() * 65536;
}

void GridEditor::ICm1_Click(int index)
{
    QComboBox* combo = index >= 1 && index <= 3 ? ICm1[index] : nullptr;
    if (!combo)
        return;
    QString answer;
    // The prompt depends on the combo's list, its current item and its item count.
    switch (StyleComboPromptOf(index, combo->currentIndex(), combo->count())) {
    case StyleComboPrompt::None:
        return;
    case StyleComboPrompt::Palette:
        if (const std::optional<qint32> color = m_host.chooseColor())
            answer = QString::number(*color);
        break;
    case StyleComboPrompt::Thickness:
        answer = m_host.inputBox(GridTexts::kThicknessPrompt, sTxtLineW);
        // The answer, even an empty one, is the default offered at the next thickness prompt.
        sTxtLineW = answer;
        break;
    case StyleComboPrompt::Radius:
        answer = m_host.inputBox(GridTexts::kRadiusPrompt, QString());
        break;
    }
    if (answer.trimmed().isEmpty()) {
        // The editor goes back over the same cell showing its unchanged value.
        FG_EnterCell(FGIndex);
        return;
    }
    // The Tab move raises LeaveCell, which commits this edit text into the cell.
    combo->setEditText(answer);
    int key = Key::Tab;
    MoveToNextGridCell(key);
}

void GridEditor::MoveToNextGridCell(int& keyCode)
{
    EditingGrid* g = grid();
    if (!g || (keyCode != Key::Tab && keyCode != Key::Enter))
        return;
    // For example, with 5 columns, column 3 moves to 4 and column 4 moves to column 1 of the next
    // row. On the last row the row move is refused, so the cell ends in column 1 of the same row.
    if (g->col() < g->cols() - 1) {
        g->setCol(g->col() + 1);
    } else {
        g->setCol(1);
        g->setRow(g->row() + 1);
    }
    // Swallowed whether or not the move was accepted.
    keyCode = 0;
    m_host.focusGrid(g);
}

void GridEditor::clearSubRecordRow(EditingGrid& g)
{
    // Nothing is cleared without a Yes.
    if (MsgBox(GridTexts::kClearSubRecordRow, Msg::YesNo | Msg::Question) != Msg::Yes)
        return;
    const int fieldRow = FGIndex % 1000;
    const int first = m_def.firstColumnRow(fieldRow);
    for (int r : tableColumnRows(fieldRow)) {
        // For example, first row 40 and column row 43 give grid column 4 in the current row.
        const int c = r - first + 1;
        if (isSubRecordColumn(fieldRow, c))
            writeCell(g, g.row(), c, QString());
    }
    УбратьКомбо();
}

void GridEditor::AppendGridRow()
{
    // The grid with the focus, or the one entered last when the focus is in an editor.
    EditingGrid* g = activeGrid();
    if (!g)
        return;
    GridCommandHost host = commandHost();
    ::AppendGridRow(*g, host);
}

// --- row commands

bool GridEditor::isCellEditor(const QWidget* widget) const
{
    if (!widget)
        return false;
    if (widget == txtEdit || widget == CmU2 || widget->objectName() == QLatin1String("ICm1"))
        return true;
    for (const auto& [combo, index] : m_columnCombos)
        if (combo && (combo == widget || combo->isAncestorOf(widget)))
            return true;
    // Children such as a combo's line edit or popup count as the editor itself.
    return CmU2->isAncestorOf(widget) || ICm1[1]->isAncestorOf(widget) || ICm1[2]->isAncestorOf(widget)
           || ICm1[3]->isAncestorOf(widget);
}

EditingGrid* GridEditor::activeGrid()
{
    QWidget* focus = QApplication::focusWidget();
    // With the focus in an editor, or nowhere, the grid entered last is meant; otherwise the host
    // maps the focused widget, possibly to null.
    if (!focus || isCellEditor(focus))
        return grid();
    return m_host.gridOfWidget(focus);
}

GridCommandHost GridEditor::commandHost()
{
    GridCommandHost h;
    h.suppress = m_suppress;
    h.dialog = m_dialog;
    h.hideEditors = [this] { УбратьКомбо(); };
    h.clearTextEditor = [this] { txtEdit->setText(QString()); };
    // Each commit uses the grid's element as the host reports it at that moment.
    h.commit = [this](EditingGrid& g) { CommitCellEdit(m_host.elementOf(&g)); };
    h.renumber = [this](EditingGrid& g) { m_host.renumber(g); };
    h.paintStyleCell = [this](EditingGrid& g, int r, int c) { m_host.paintStyleCell(g, r, c); };
    return h;
}

void GridEditor::ВставитьСтроку(bool oneRow, EditingGrid* g)
{
    // g is used only for a one-row insertion.
    EditingGrid* target = oneRow && g ? g : activeGrid();
    if (!target) {
        // The toolbar button with the focus outside every grid; the keys come from a grid.
        MsgBox(GridTexts::kNoGridToInsertInto, Msg::OkOnly | Msg::Information);
        return;
    }
    GridCommandHost host = commandHost();
    // The one-row form applies only in the main window.
    InsertGridRows(*target, host, oneRow && !m_dialog);
}

bool GridEditor::УдалитьСтроку(bool forDeleteKey)
{
    EditingGrid* g = activeGrid();
    if (!g) {
        // The Delete key outside a grid belongs to the focused control.
        if (!forDeleteKey)
            MsgBox(GridTexts::kNoGridToDeleteFrom, Msg::OkOnly | Msg::Information);
        return false;
    }
    GridCommandHost host = commandHost();
    // Read before the delete, while the selection is still intact.
    const bool several = g->row() != g->rowSel() || g->col() != g->colSel();
    const bool changed = DeleteGridRows(*g, host, forDeleteKey);
    // A declined Delete over several cells sets the flag, so the grid's own handling of the same
    // key press does not ask again.
    if (forDeleteKey && several && !changed) {
        m_deleteKeyDeclined = true;
        // A zero-delay timer clears the flag once the current event has been handled.
        QTimer::singleShot(0, this, [this] { m_deleteKeyDeclined = false; });
    }
    // Clearing cells with the Delete key runs under suppression and raises no
    // change event of its own.
    if (changed)
        m_host.markModified();
    return changed;
}
