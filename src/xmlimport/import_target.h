#pragma once
#include <QString>

class DocumentDefinition;

// What an import needs of the main window: the selected tab, the section
// instances, the field values by element number, the status bar and the
// closing steps. The main window implements it; tests use an in-memory fake.
class ImportTarget {
public:
    virtual ~ImportTarget() = default;

    // The definition in force: field rows with their import paths, section
    // list, dictionaries, schema version.
    virtual DocumentDefinition& definition() = 0;

    // The selected tab: its section key and its caption (whose digits are the
    // instance number). The importers read them again after every addSection.
    virtual QString selectedTabKey() const = 0;
    virtual QString selectedTabCaption() const = 0;
    // Number of open tabs (at most 255).
    virtual int tabCount() const = 0;

    // Whether instance `instance` (1-based) of section index `section` is in
    // the document.
    virtual bool isInstanceAdded(int section, int instance) const = 0;
    // How many instance slots the section has had (the highest instance
    // number counted, deleted instances included).
    virtual int instanceCount(int section) const = 0;
    // Adds an instance of the selected tab's section and selects its tab;
    // quiet hides the tab-limit refusal. False when no instance was added.
    virtual bool addSection(bool quiet) = 0;
    // Empties every field of an instance by its kind.
    virtual void clearInstance(const QString& sectionKey, int instance) = 0;

    // The value of a field control by element number ("" when there is none).
    virtual QString value(int element) const = 0;
    // True when the grid of a table field has no text in any data cell (also
    // when there is no such grid).
    virtual bool isGridEmpty(int element) const = 0;
    // Sets the value of a field control; a computed field or a missing
    // control takes nothing.
    virtual void setValue(int element, const QString& text) = 0;

    virtual void hideCellEditors() = 0;
    virtual void setStatusText(const QString& text) = 0;
    // Repaints the window at once (progress of long imports).
    virtual void repaint() {}
    virtual void setDocumentModified(bool modified) = 0;
    // The closing steps of every import that runs to its end: refresh the
    // window title and record the document in the recent files.
    virtual void refreshTitleAndRecentFiles() = 0;

    // Shows the parcel selection window modally; it reads and writes the
    // import exchange values (import_state.h) and DialogAccepted.
    virtual void showParcelSelection() = 0;
};
