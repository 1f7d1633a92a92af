#include "editor/fields/field_editing.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "app/asker.h"
#include "app/shared_state.h"
#include "dialogs/picker_dialogs.h"
#include "editor/commands/symbol_insertion.h"
#include "editor/fields/field_buttons.h"
#include "editor/fields/texts.h"
#include "editor/grids/grid.h"

namespace {
const QString kUndoneTextProperty = QStringLiteral("fieldUndoneText");
}  // namespace

FieldEditing::FieldEditing(QWidget* window) : QObject(window), m_window(window), m_workers(*this)
{
    m_router = new FieldEventRouter(m_workers, this);
}

QString FieldEditing::fieldText(int element) const { return FieldControlText(elementControl(element, 0)); }

void FieldEditing::setFieldText(int element, const QString& text)
{
    SetFieldControlText(elementControl(element, 0), text);
}

ColourChooser& ColourDialogRunner()
{
    static ColourChooser runner = []() -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(Qt::black, QApplication::activeWindow());
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    return runner;
}

// --- undo and symbols -------------------------------------------------------------

void FieldEditing::UndoActiveEdit()
{
    if (!UndoTextControl(activeControl()))
        setStatusText(FieldTexts::NothingToUndo);
}

bool UndoTextControl(QWidget* active)
{
    if (auto* combo = qobject_cast<QComboBox*>(active))
        active = combo->lineEdit();
    // One level, as the edit controls of the original had: an undo right
    // after an undo puts the edit back.
    if (auto* e = qobject_cast<QLineEdit*>(active)) {
        const bool again = e->property(kUndoneTextProperty.toLatin1()).toString() == e->text() && e->isRedoAvailable();
        again ? e->redo() : e->undo();
        e->setProperty(kUndoneTextProperty.toLatin1(), again ? QVariant() : QVariant(e->text()));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(active)) {
        const bool again =
            m->property(kUndoneTextProperty.toLatin1()).toString() == m->toPlainText() && m->document()->isRedoAvailable();
        again ? m->redo() : m->undo();
        m->setProperty(kUndoneTextProperty.toLatin1(), again ? QVariant() : QVariant(m->toPlainText()));
    } else {
        return false;
    }
    return true;
}

void FieldEditing::ChooseAndInsertSymbol()
{
    const QPointer<QWidget> target = activeControl();
    if (auto* combo = qobject_cast<QComboBox*>(activeControl()); combo && combo->lineEdit()) {
        const QLineEdit* e = combo->lineEdit();
        m_rememberedComboSelStart = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        m_rememberedComboSelLength = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
    }
    DialogAccepted = false;
    {
        frmSim dialog(m_window);
        dialog.exec();
    }
    // The symbol goes where the focus was when the symbol window opened,
    // also when closing it has left no window active.
    if (target && !QApplication::focusWidget()) {
        QApplication::setActiveWindow(target->window());
        target->setFocus();
    }
    if (DialogAccepted)
        ВставитьСИМВ(DialogSymbolText);
}

void FieldEditing::insertIntoText(QWidget* control, const QString& symbol)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const TextInsertion r =
            InsertAtSelection(combo->currentText(), m_rememberedComboSelStart, m_rememberedComboSelLength, symbol);
        combo->setEditText(r.text);
        if (combo->lineEdit())
            combo->lineEdit()->setCursorPosition(r.caret);
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
        const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int length = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
        const TextInsertion r = InsertAtSelection(e->text(), start, length, symbol);
        e->setText(r.text);
        e->setCursorPosition(r.caret);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(control)) {
        QTextCursor cursor = m->textCursor();
        const int start = cursor.selectionStart();
        const TextInsertion r =
            InsertAtSelection(m->toPlainText(), start, cursor.selectionEnd() - start, symbol);
        m->setPlainText(r.text);
        cursor = m->textCursor();
        cursor.setPosition(r.caret);
        m->setTextCursor(cursor);
    } else if (auto* grid = dynamic_cast<Grid*>(control)) {
        // A grid has no caret: the symbol goes in front of the current cell's text.
        grid->setTextMatrix(grid->row(), grid->col(), symbol + grid->textMatrix(grid->row(), grid->col()));
        markModified();
        refreshTitle();
    }
    if (control)
        control->setFocus();
}

Grid* FieldEditing::gridBeingEdited() const
{
    const int element = gridBeingEditedElement();
    return element >= 0 ? dynamic_cast<Grid*>(elementControl(element, 0)) : nullptr;
}

bool FieldEditing::insertIntoBlock(Grid& grid, const QString& symbol, bool fromGrid)
{
    const CellBlock b = OrderedBlock(grid.row(), grid.col(), grid.rowSel(), grid.colSel());
    bool& suppress = gridWritesFlag();
    // The block is selected in order without the cell events: no cell editor
    // is committed or laid over a cell by the move.
    const auto select = [&] {
        const bool suppressed = suppress;
        suppress = true;
        grid.setRow(b.firstRow);
        grid.setCol(b.firstCol);
        grid.setRowSel(b.lastRow);
        grid.setColSel(b.lastCol);
        suppress = suppressed;
    };
    // A cell editor that has the focus keeps its cell: on No it takes the
    // symbol itself and writes it into that cell when it is left.
    if (fromGrid) {
        select();
        hideCellEditors();
    }
    if (b.cellCount() <= 1 || MsgBox(SymbolTexts::BlockQuestion, Msg::YesNo | Msg::Question) != Msg::Yes)
        return false;
    hideCellEditors();
    suppress = true;
    for (int r = b.firstRow; r <= b.lastRow; ++r) {
        for (int c = b.firstCol; c <= b.lastCol; ++c) {
            grid.setTextMatrix(r, c, symbol);
            grid.clearCellPicture(r, c);
        }
    }
    suppress = false;
    select();
    // The cells written are the user's change.
    markModified();
    refreshTitle();
    return true;
}

void FieldEditing::ВставитьСИМВ(const QString& symbol)
{
    QWidget* active = activeControl();
    if (!active)
        return;
    const SymbolTarget target = SymbolTargetOf(active->objectName());
    switch (target) {
    case SymbolTarget::Ignored:
        return;
    case SymbolTarget::Text: {
        // A block left selected in the grid being edited is offered first.
        Grid* edited = gridBeingEdited();
        const bool block = edited && (edited->row() != edited->rowSel() || edited->col() != edited->colSel());
        if (!block || !insertIntoBlock(*edited, symbol, false))
            insertIntoText(active, symbol);
        break;
    }
    case SymbolTarget::DatePicker: {
        // A symbol is no date: the picker keeps its value.
        auto* picker = qobject_cast<QDateTimeEdit*>(active);
        const QDate date = QDate::fromString(symbol, Qt::ISODate);
        if (picker && date.isValid())
            picker->setDate(date);
        break;
    }
    case SymbolTarget::Grid:
    case SymbolTarget::GridBeingEdited: {
        // The grid itself, or the style editor over a cell of the grid being
        // edited: the block of the grid, or the focused control's own text.
        const bool fromGrid = target == SymbolTarget::Grid;
        Grid* grid = fromGrid ? dynamic_cast<Grid*>(active) : gridBeingEdited();
        if (!grid) {
            setStatusText(SymbolTexts::NotInserted);
            return;
        }
        if (!insertIntoBlock(*grid, symbol, fromGrid))
            insertIntoText(active, symbol);
        break;
    }
    case SymbolTarget::None:
        setStatusText(SymbolTexts::NotInserted);
        return;
    }
    setStatusText(SymbolTexts::Inserted);
}

void FieldEditing::runSharedButton(FieldButtonAction action, int element)
{
    switch (action) {
    case FieldButtonAction::Template:
        if (const std::optional<QString> file =
                ChooseTemplateFile(fieldText(element), [this](const QString& text) { setStatusText(text); }))
            setFieldText(element, *file);
        return;
    case FieldButtonAction::Font:
        chooseFont(element);
        return;
    case FieldButtonAction::Colour:
        chooseColour(element);
        return;
    default:
        return;
    }
}

void FieldEditing::chooseFont(int element)
{
    DialogFontName = fieldText(element);
    {
        frmFont dialog({}, m_window);
        dialog.exec();
    }
    if (DialogAccepted)
        setFieldText(element, DialogFontName);
}

void FieldEditing::chooseColour(int element)
{
    const std::optional<QColor> chosen = ColourDialogRunner()();
    if (!chosen) {
        setStatusText(FieldButtonTexts::ColourNotChosen);
        return;
    }
    setFieldText(element, ColourFieldText(chosen->red(), chosen->green(), chosen->blue()));
}

