#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

#include "document/document_model.h"
#include "document/section_instances.h"

class CalculatedValueStore;

// The document the main window edits, whole: which section instances it has
// (kept in the instance table it is given), the values and grid cells of
// every instance, the print flags, the rasters, and the remembered items the
// list fields offer. Values are kept as the document file keeps them (texts
// with CR LF, dates "dd.MM.yyyy", check boxes "ДА" or "НЕТ"); computed values
// live in the computed-value store it is given.
//
// The window shows one instance of a section at a time: its controls write
// every change here at once, and hear through `changed` of every change made
// here otherwise. Saving, the export, checks, copies, imports and snapshots
// read and write the document here, never through controls.
class EditedDocument {
public:
    EditedDocument(SectionInstanceTable& instances, CalculatedValueStore& computed);

    SectionInstanceTable& instances() { return m_instances; }
    const SectionInstanceTable& instances() const { return m_instances; }
    const DocumentLayout& layout() const { return m_layout; }

    // Replaces the document: the layout of the schema version in force, the
    // instance table and values of the content, its computed values in the
    // store, and the defaults of the fields an added instance lacks. Reports
    // no changes (the window shows the new document as a whole).
    void load(const DocumentLayout& layout, const DocumentContent& content);
    // The document as its file keeps it: instances, values (computed ones of
    // the added instances included), grids, print flags, rasters.
    const DocumentContent& content();
    // The same, for the print commands to read and set the print flags.
    DocumentContent& printMarks();

    // How a field's value is kept; None for an element of no field.
    ValueForm form(int element) const;
    // The value of a field, its control's default when it has none yet; ""
    // for a table, an element of no field or one outside the document.
    QString value(int element) const;
    // False when the element takes no value (no field, a table, a caption).
    bool setValue(int element, const QString& text);

    // The grid of a table field; nullptr when it has none.
    const GridContent* grid(int element) const;
    // Writes a whole grid, a cell (the grid grows to the row), the number of
    // data rows (at least one), a new empty row before `before` (1-based;
    // one past the last appends) or the removal of a row.
    void setGrid(int element, const GridContent& grid);
    void setCell(int element, int row, int column, const QString& text);
    void setRowCount(int element, int rows);
    void insertRow(int element, int before);
    void removeRow(int element, int row);

    // A newly added instance: every field it has no value for takes the
    // default its control starts with (today's date, a check box by its
    // kind, a grid of one empty row).
    void fillDefaults(int section, int instance);
    // Empties an instance as the window's clearing does: texts and lists
    // empty, dates today, grids holding data one empty row; captions,
    // separators, check boxes and computed values stay.
    void clearInstance(int section, int instance);

    // Items remembered for the combo box of a list field (the field-lists
    // file), offered after those of its dictionary.
    QStringList listItems(int element) const;
    void addListItem(int element, const QString& item);

    // Told of every change of a value or grid, by element, after it is made;
    // a change of one cell is told by cellChanged alone.
    std::function<void(int element)> changed;
    std::function<void(int element, int row, int column)> cellChanged;

private:
    std::vector<int> rowsOf(int section) const;
    QString defaultValue(int row) const;
    GridContent emptyGrid(int row) const;
    GridContent* gridFor(int element);
    void notify(int element);

    SectionInstanceTable& m_instances;
    CalculatedValueStore& m_computed;
    DocumentLayout m_layout;
    std::vector<int> m_sectionOfRow;
    DocumentContent m_content;
    std::map<int, QStringList> m_listItems;
    bool m_quiet = false;
};
