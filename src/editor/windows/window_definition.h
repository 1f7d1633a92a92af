#pragma once
#include <QString>
#include <QStringList>

#include <optional>

// What the main window reads and writes of the current document definition:
// field rows, table-column rows, dictionaries, the section list, the section
// instances and the computed values, and the version switch steps. The
// document definition provides the program's implementation; tests may give
// a small table of their own.

enum class FieldCol { SectionKey, FieldKey, Caption, Hint, Kind, Lines, Highlight, Mode, MaxLength, Dictionary };
enum class ColumnCol { SectionKey, TableKey, ColumnKey, Caption, WidthPercent, ColumnKind, Dictionary };

class WindowDefinition {
public:
    virtual ~WindowDefinition() = default;

    // current field table; texts out of range read as ""
    virtual int fieldCount() const = 0;
    virtual QString field(int row, FieldCol col) const = 0;
    virtual double rowHeight(int row) const = 0;
    virtual void setRowHeight(int row, double height) = 0;

    // current table-column table
    virtual int columnCount() const = 0;
    virtual QString column(int row, ColumnCol col) const = 0;
    virtual void setWidthPercent(int row, const QString& percent) = 0;

    // current dictionary set as parallel columns (name, code, text, display flag)
    virtual QStringList dictionaryColumn(int col) const = 0;

    // current section list; sectionFirstField(sectionCount()) is the number of field rows
    virtual int sectionCount() const = 0;
    virtual QString sectionKey(int s) const = 0;
    virtual QString sectionTitle(int s) const = 0;
    virtual QString tabName(int s) const = 0;
    virtual bool mandatory(int s) const = 0;
    virtual bool severalInstances(int s) const = 0;
    virtual int sectionFirstField(int s) const = 0;

    // section instances (sections 0..20, instances 1..300)
    virtual bool instanceAdded(int section, int instance) const = 0;
    virtual void setInstanceAdded(int section, int instance, bool added) = 0;
    virtual int instanceCount(int section) const = 0;
    virtual void setInstanceCount(int section, int count) = 0;
    virtual void clearInstances() = 0;

    // computed values by element number
    virtual QString calculatedValue(int element) const = 0;

    // look-ups by key (Form1.НомерЗакладки, НомерРаздела, НомерНачальныйТаблицы)
    virtual int fieldRowOfKey(const QString& key) const = 0;
    virtual int sectionOfKey(const QString& key) = 0;
    virtual std::optional<int> firstColumnOfTable(const QString& tableKey, bool restart) = 0;

    // schema version and the switch steps
    virtual int schemaVersion() const = 0;
    virtual void setSchemaVersion(int version) = 0;
    virtual void buildDefinition() = 0;
    // the section list of the current version
    virtual void selectSectionList() = 0;
    // the dictionary set of the current version
    virtual void selectDictionaries() = 0;
    // field tables, first fields, heights, auto-save row, first columns
    virtual void selectFieldTables() = 0;
};
