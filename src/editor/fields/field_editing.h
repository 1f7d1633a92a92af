#pragma once
#include <QColor>
#include <QObject>

#include <functional>
#include <optional>

#include "editor/fields/field_buttons.h"
#include "editor/fields/field_events.h"
#include "editor/fields/main_field_workers.h"

class Grid;

// Takes back the last edit of a text box, a multi-line box or the edit box
// of a combo; an undo right after restores it. Any other control: nothing
// (false).
bool UndoTextControl(QWidget* active);

// The colour dialog of Цвет fields: the chosen colour, nothing when it was
// cancelled. A QColorDialog by default; tests replace it.
using ColourChooser = std::function<std::optional<QColor>()>;
ColourChooser& ColourDialogRunner();

// What both editor windows share of field editing: the field workers with
// the router of the window's field controls, and the commands that act on
// the focused field: undo, symbol insertion, the font and colour buttons.
// Each window's own part derives from it (Form1FieldEditing,
// DialogFieldEditing) and lives as long as the window (a child of it).
class FieldEditing : public QObject, public FieldWindow {
public:
    explicit FieldEditing(QWidget* window);

    EditorFieldWorkers& workers() { return m_workers; }
    FieldEventRouter& router() { return *m_router; }

    // `UndoActiveEdit`: takes back the last edit of the focused text field;
    // a second undo right after restores it. Without one the status bar says
    // so.
    void UndoActiveEdit();
    // `ChooseAndInsertSymbol` and `ВставитьСИМВ`.
    void ChooseAndInsertSymbol();
    void ВставитьСИМВ(const QString& symbol);

    // The text of a field's control (any instance the window can read).
    virtual QString fieldText(int element) const;

protected:
    // The window's flag that keeps the grids' own events out of the
    // program's writes (SuppressGridEvents, the dialog's SuppressGridEventsM).
    virtual bool& gridWritesFlag() = 0;
    // The grid whose cell editor was used last (FGIndex, the dialog's
    // FGIndexM), -1 when there is none.
    virtual int gridBeingEditedElement() const = 0;

    void setFieldText(int element, const QString& text);
    // The buttons both windows have alike: the print-template chooser and
    // the font and colour buttons of Шрифт and Цвет fields; any other
    // action does nothing.
    void runSharedButton(FieldButtonAction action, int element);

    QWidget* window() const { return m_window; }

private:
    void chooseFont(int element);
    void chooseColour(int element);
    void insertIntoText(QWidget* control, const QString& symbol);
    // The grid being edited, when it is on show.
    Grid* gridBeingEdited() const;
    // The symbol into every cell of the grid's selected block after the
    // question; false when the block is one cell or the answer is No (the
    // symbol then goes into the focused control's text). fromGrid: the grid
    // itself has the focus, and its cell editors go away first.
    bool insertIntoBlock(Grid& grid, const QString& symbol, bool fromGrid);

    QWidget* m_window;
    EditorFieldWorkers m_workers;
    FieldEventRouter* m_router = nullptr;
    // The caret of the focused combo box when the symbol window opened.
    int m_rememberedComboSelStart = 0;
    int m_rememberedComboSelLength = 0;
};
