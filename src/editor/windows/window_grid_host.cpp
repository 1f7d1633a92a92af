/*
 * Implements the definition, grid-editor and chooser interfaces of a window's grid host on top of
 * the accessors each window supplies: elementValue, fields, columns and windowColumnCombo.
 * createEditor has to run first, because columnCombo attaches combos and the row spin steps rows
 * only once the editor pointer is set. Definition rows are looked up by index with bounds checks
 * that give nullptr or -1. Grids are found by element or by widget ancestry. The file and folder
 * choosers open their dialogs over the host's window.
 */
#include "editor/windows/window_grid_host.h"

#include <QComboBox>
#include <QFileDialog>
#include <QScrollBar>

#include "app/twips.h"
#include "definition/definition_types.h"
#include "dialogs/folder_pickers.h"
#include "editor/commands/file_choosers.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/cell_rules.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/style_cells.h"

// The host is a QObject child of the window, so it is deleted with it. The suppression flag stays
// with the window and is only pointed to here.
WindowGridHost::WindowGridHost(QWidget* window, QWidget* frame, bool* suppress)
    : QObject(window), m_window(window), m_frame(frame), m_suppress(suppress)
{
}

GridEditor* WindowGridHost::createEditor(QWidget* window, bool dialog)
{
    // The host is handed to the editor twice, together with the window's suppression flag.
    // Parenting the editor to the host deletes it along with the host.
    editor = new GridEditor(window, *this, *this, m_suppress, dialog);
    editor->setParent(this);
    return editor;
}

// --- definition

const FieldDefinition* WindowGridHost::field(int row) const
{
    // Bounds check against the window's rows: -1, or a row at or past the end, gives nullptr, so
    // with four fields row 4 yields nullptr.
    const auto& f = fields();
    return row >= 0 && row < static_cast<int>(f.size()) ? &f[size_t(row)] : nullptr;
}

const ColumnDefinition* WindowGridHost::column(int row) const
{
    const auto& c = columns();
    return row >= 0 && row < static_cast<int>(c.size()) ? &c[size_t(row)] : nullptr;
}

int WindowGridHost::firstColumnRow(int fieldRow) const
{
    const FieldDefinition* f = field(fieldRow);
    // -1 when the row has no field.
    return f ? f->TableFirstColumn : -1;
}

int WindowGridHost::tableFirstColumnRow(const QString& tableKey) const
{
    const auto& c = columns();
    // Case-insensitive match through toUpper, so "orders" finds a column keyed "ORDERS"; the first
    // matching row wins, and -1 means none matched.
    for (int r = 0; r < static_cast<int>(c.size()); ++r)
        if (c[size_t(r)].TableKey.toUpper() == tableKey.toUpper())
            return r;
    return -1;
}

// --- window

EditingGrid* WindowGridHost::gridOf(int element) { return qobject_cast<GridControl*>(elementValue(element).control); }

int WindowGridHost::elementOf(const EditingGrid* grid)
{
    // An EditingGrid that is not a GridControl has no element and gives -1.
    const auto* control = dynamic_cast<const GridControl*>(grid);
    return control ? ControlRegistry::elementOf(control) : -1;
}

EditingGrid* WindowGridHost::gridOfWidget(QWidget* widget)
{
    // Walks up the parent chain, so a widget inside a grid, such as an in-cell editor, resolves to
    // the nearest enclosing GridControl.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* g = qobject_cast<GridControl*>(w))
            return g;
    return nullptr;
}

QPointF WindowGridHost::gridOffset(const EditingGrid* grid)
{
    const auto* control = dynamic_cast<const GridControl*>(grid);
    if (!control || !m_frame)
        return {};
    // Adds the frame's position to the grid's and converts the pixel sum to twips on the window's
    // screen; without a frame or a GridControl the offset is (0, 0).
    const QPoint p = m_frame->pos() + control->pos();
    return {PixelsToTwipsX(p.x(), m_window->screen()), PixelsToTwipsY(p.y(), m_window->screen())};
}

void WindowGridHost::focusGrid(EditingGrid* grid)
{
    // A hidden grid is left without focus.
    if (auto* control = dynamic_cast<GridControl*>(grid); control && control->isVisible())
        control->setFocus();
}

QString WindowGridHost::fieldText(int element)
{
    const ElementValue v = elementValue(element);
    // The element's own text, when present, takes precedence over the text read from its control.
    return v.text ? *v.text : FieldControlText(v.control);
}

QComboBox* WindowGridHost::columnCombo(int columnRow)
{
    QComboBox* combo = windowColumnCombo(columnRow);
    // Each combo is attached to the editor once. Nothing is recorded before createEditor has set
    // the editor, so a combo asked for early is attached on a later call.
    if (combo && editor && !m_attached.contains(combo)) {
        m_attached.insert(combo);
        // Dropping a destroyed combo from the set lets a new combo that happens to reuse its
        // address be attached again.
        connect(combo, &QObject::destroyed, this, [this, combo] { m_attached.remove(combo); });
        editor->attachColumnCombo(combo, columnRow);
    }
    return combo;
}

void WindowGridHost::paintStyleCell(EditingGrid& grid, int row, int col) { PaintStyleCell(grid, row, col, m_suppress); }

void WindowGridHost::connectRowSpin(QScrollBar* spin)
{
    if (!spin)
        return;
    // Each change of the bar's value goes to rowSpin, which either only records it or turns it
    // into a new line count for a field.
    spin->setRange(0, 32767);
    spin->setSingleStep(1);
    spin->setValue(VisibleRowSpin::kStart);
    QObject::connect(spin, &QScrollBar::valueChanged, this, [this](int value) {
        // Only the grid of editor->FGIndex counts, and only while it is visible; the field row is
        // FGIndex modulo 1000, so an FGIndex of 2005 gives row 5.
        auto* grid = dynamic_cast<GridControl*>(editor && editor->FGIndex > 0 ? gridOf(editor->FGIndex) : nullptr);
        const int row = grid && grid->isVisible() ? editor->FGIndex % 1000 : -1;
        // Without a valid field row the new value is only recorded in rowSpin, and nothing is laid
        // out again.
        if (!field(row)) {
            rowSpin.remember(value);
            return;
        }
        FieldDefinition& f = fields()[size_t(row)];
        // The field's Lines text is read as a number, stepped by rowSpin against the new bar value
        // and written back as text; the shown section is then laid out again to use it.
        f.Lines = QString::number(rowSpin.step(DefinitionCellNumber(f.Lines), value));
        relayoutShownSection();
    });
}

// --- choosers

std::optional<QStringList> WindowGridHost::showOpenDialog(const FileDialogRequest& request)
{
    const QStringList filters = QtFileFilters(request.filter);
    // filterIndex counts from 1; an index outside the list gives an empty initial filter, because
    // value() returns an empty string there.
    QString selected = filters.value(request.filterIndex - 1);
    // Qt's file dialogs take all filters as one string separated by ";;".
    const QString filter = filters.join(QStringLiteral(";;"));
    QStringList chosen;
    if (request.several) {
        chosen = QFileDialog::getOpenFileNames(m_window, request.title, request.startFolder, filter, &selected);
    } else {
        const QString one =
            QFileDialog::getOpenFileName(m_window, request.title, request.startFolder, filter, &selected);
        if (!one.isEmpty())
            chosen << one;
    }
    // A cancelled dialog gives an empty name or list, which becomes nullopt, so callers never
    // receive an empty list.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

QString WindowGridHost::browseForFolder(const QString& startFolder) { return BrowseForFolder(m_window, startFolder); }

QString WindowGridHost::fieldKey(int element)
{
    // As in connectRowSpin, the element modulo 1000 is the field row; the key is empty when no
    // field has that row.
    const FieldDefinition* f = field(element % 1000);
    return f ? f->FieldKey : QString();
}
