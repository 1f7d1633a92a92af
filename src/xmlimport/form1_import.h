#pragma once
#include "xmlimport/import_target.h"

class Form1;

// The import's view of the main window.
class Form1ImportTarget : public ImportTarget {
public:
    explicit Form1ImportTarget(Form1& form) : m_form(form) {}

    DocumentDefinition& definition() override;
    QString selectedTabKey() const override;
    QString selectedTabCaption() const override;
    int tabCount() const override;
    bool isInstanceAdded(int section, int instance) const override;
    int instanceCount(int section) const override;
    bool addSection(bool quiet) override;
    void clearInstance(const QString& sectionKey, int instance) override;
    QString value(int element) const override;
    bool isGridEmpty(int element) const override;
    void setValue(int element, const QString& text) override;
    void hideCellEditors() override;
    void setStatusText(const QString& text) override;
    void repaint() override;
    void setDocumentModified(bool modified) override;
    void refreshTitleAndRecentFiles() override;
    void showParcelSelection() override;

private:
    Form1& m_form;
};

// Connects the main window's import command: the open dialog, the import,
// then the row numbers of every grid renewed.
void ConnectImportCommand(Form1& form);
