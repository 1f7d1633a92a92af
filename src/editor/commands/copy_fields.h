#pragma once
#include <QList>
#include <QPair>
#include <optional>
#include <QString>
#include <vector>

#include "definition/definition_types.h"
#include "dialogs/list_picker.h"

class Grid;

// Copying a field, or every copyable field of the current tab, from another
// instance of the same section (Form1.CopyFrom with docxml false), and the
// hand-over of the document copy (docxml true).

// What the copy needs of the main window.
class CopyFieldsHost {
public:
    virtual ~CopyFieldsHost() = default;

    virtual const std::vector<FieldDefinition>& fields() const = 0;
    // By section key: several instances allowed, and the tab name.
    virtual bool allowsSeveral(const QString& sectionKey) const = 0;
    virtual QString tabName(const QString& sectionKey) const = 0;
    virtual QList<TabInfo> tabs() const = 0;
    virtual int selectedTab() const = 0;

    // The list picker: the item data of the chosen item, or nothing when cancelled.
    virtual std::optional<int> pickSource(const QString& caption, const QString& frameCaption,
                                          const QList<ListPickerRow>& rows) = 0;

    // The value of a field's control (the hidden text of an Исправить field),
    // and writing it as typing would.
    virtual QString value(int element) const = 0;
    virtual void setValue(int element, const QString& text) = 0;
    virtual Grid* grid(int element) = 0;
    // The current row of a table field's grid.
    virtual void clearGrid(Grid& grid) = 0;          // Form1.ОчиститьТаблицу
    virtual void paintStyleCell(Grid& grid, int row, int column) = 0;
    virtual void setRedraw(Grid& grid, bool on) = 0;

    virtual void markModified() = 0;                 // DocumentModified and the title
    virtual void setStatus(const QString& text) = 0;
    virtual void hideCellEditors() = 0;
    // CopyDocumentFromOtherTab(element, grid row or -1, no owner).
    virtual void copyDocument(int element, int gridRow) = 0;
};

// Form1.CopyFrom. `targetElement` is the element of the active field control,
// FGIndex when a cell editor is active, or -1 for none (the tab strip or a
// control without an index): the field copy then works on all fields.
void CopyFrom(CopyFieldsHost& host, bool docxml, int targetElement);
