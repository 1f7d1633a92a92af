#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "document/document_layout.h"
#include "document/document_model.h"

// True when every data cell of the grid is empty (IsGridEmpty).
bool IsGridContentEmpty(const GridContent& grid);

// What the section snapshot, its loader and the derived values need of an
// open document: the current schema version and layout, the added instances,
// field values read and written as the editor's controls hold them, grids,
// computed values, and the few section operations. The main window implements
// it over its controls; ContentSnapshotDocument over a plain DocumentContent.
class SnapshotDocument {
public:
    virtual ~SnapshotDocument() = default;

    virtual int schemaVersion() const = 0;
    virtual const DocumentLayout& layout() const = 0;
    virtual bool isAdded(int section, int instance) const = 0;

    // The field's value as text: check boxes "0" or "1", computed fields
    // their stored value, "" where the instance has no controls.
    virtual QString value(int element) const = 0;
    // Sets a field through its control, as typing would; computed and table
    // fields and instances without controls are left as they are.
    virtual void setValue(int element, const QString& text) = 0;
    // The data cells of a table field; nothing when it has no grid.
    virtual std::optional<GridContent> grid(int element) const = 0;
    // Cell (row, column) of a table field, rows from 1; the grid grows to the row.
    virtual void setGridCell(int element, int row, int column, const QString& text) = 0;
    virtual QString computed(int element) const = 0;
    virtual void setComputed(int element, const QString& text) = 0;

    // Empties the fields of an added instance (dates become today's date;
    // captions, separators and check boxes stay).
    virtual void clearInstance(int section, int instance) = 0;
    // Adds the next instance of a section, silently at the tab limit.
    virtual void addInstance(int section) = 0;
    // Deletes the instance on the section's last tab without asking.
    virtual void deleteLastInstance(int section) = 0;

    // The choice of one item of a list: its index, or -1 when cancelled.
    virtual int choose(const QString& caption, const QString& frameCaption, const QStringList& items) = 0;
    virtual void selectFirstTab() = 0;
    virtual void hideCellEditors() = 0;
    // AddressValue <-> LocationXml; the window adds its region names.
    virtual QString convertAddress(const QString& text, bool toLocationXml) const;
};

// A SnapshotDocument over a document's content, as the document file holds
// it (check boxes "ДА"/"НЕТ"). Every added instance has its controls.
class ContentSnapshotDocument : public SnapshotDocument {
public:
    ContentSnapshotDocument(DocumentContent& content, const DocumentLayout& layout, int version)
        : m_content(content), m_layout(layout), m_version(version) {}

    int schemaVersion() const override { return m_version; }
    const DocumentLayout& layout() const override { return m_layout; }
    bool isAdded(int section, int instance) const override { return m_content.isAdded(instance, section); }
    QString value(int element) const override;
    void setValue(int element, const QString& text) override;
    std::optional<GridContent> grid(int element) const override;
    void setGridCell(int element, int row, int column, const QString& text) override;
    QString computed(int element) const override;
    void setComputed(int element, const QString& text) override;
    void clearInstance(int section, int instance) override;
    void addInstance(int section) override;
    void deleteLastInstance(int section) override;
    int choose(const QString&, const QString&, const QStringList& items) override
    {
        return chooser ? chooser(items) : (items.isEmpty() ? -1 : 0);
    }
    void selectFirstTab() override { ++firstTabSelections; }
    void hideCellEditors() override {}

    // Answers choose(); none: the first item.
    std::function<int(const QStringList& items)> chooser;
    int firstTabSelections = 0;

private:
    bool hasControls(int element) const;

    DocumentContent& m_content;
    const DocumentLayout& m_layout;
    int m_version;
};
