#pragma once
// The sub-document exchange over the real settings and sub-record dialog:
// its fields and grids as a SubDocumentView, its owner, message boxes and
// status bar as a SaveHost, and the dialog's services that use them.
#include <functional>
#include <optional>

#include "editor/windows/frm_md_multi_services.h"
#include "subdocument/sub_document_save.h"
#include "subdocument/sub_document_view.h"

class frmMDMulti;
class Form1;

class DialogSubDocument : public SubDocumentView, public SaveHost {
public:
    DialogSubDocument(frmMDMulti& dialog, Form1* mainWindow);

    // SubDocumentView
    const std::vector<SubFieldRow>& fieldRows() const override { return m_fields; }
    const std::vector<SubColumnRow>& columnRows() const override { return m_columns; }
    QStringList sectionKeys() const override;
    QStringList tabNames() const override;
    int instanceCount(int section) const override;
    bool instanceAdded(int instance, int section) const override;
    QString fieldText(int element) const override;
    void setFieldText(int element, const QString& text) override;
    bool fieldLocked(int element) const override;
    void keepSecret(int element, const QString& stored) override;
    std::optional<QString> keptSecret(int element) const override;
    int gridRows(int element) const override;
    int gridCols(int element) const override;
    bool gridEnabled(int element) const override;
    QString cell(int element, int row, int col) const override;
    void setCell(int element, int row, int col, const QString& text) override;
    void addGridRow(int element) override;
    QString dictionaryCode(const QString& text, const QString& dictionary) const override;
    QString dictionaryText(const QString& code, const QString& dictionary) const override;
    bool allowedAttachment(const QString& file, int kind) const override;
    QString summarize(const QString& fragment) const override;

    // SaveHost
    bool settingsMode() const override;
    QString formname() const override;
    bool ownerIsMainWindow() const override;
    bool fourDeclarantKinds() const override;
    int declarantKind() const override;
    int ask(const QString& text, int style) override;
    void setStatus(const QString& text) override;
    void showProtocol() override;
    void storeSetting(const QString& key, const QString& value) override;
    QString writePrintFieldToOwner(const QString& ownKey, const QString& value) override;
    QString storeFragment(const QString& text) override;
    QString writeSummary(const QString& sectionKey, bool fragmentStored) override;
    void markSaved() override;
    void markAccepted() override;
    void saveListFiles() override;

    // Fills the dialog's fields from its source when it opens.
    void openSubDocument();
    // A new, empty sub-record with the default rows of its tables.
    void createSubRecord();

private:
    class OwnerGrid;

    QWidget* control(int element) const;
    // The owner's field values, and writing them: each write marks the owner
    // changed (the main window's document, an owner dialog's NoSaveM).
    QString ownerText(int element) const;
    bool setOwnerText(int element, const QString& text);
    void markOwnerChanged();
    QString ownerFieldKey(int element) const;
    // The column of the owner's table that a print field's own key names.
    int ownerColumn(const QString& ownKey) const;
    // What opening reads: a print field's value and the stored fragment, from
    // the owner or from the copy-list record chosen for a copy.
    QString ownerPrintValue(const QString& key) const;
    QString sourceFragment() const;
    bool readSettings();
    // False when the fragment could not be read (said to the user).
    bool readFragment(bool& fromDefault);

    frmMDMulti& m_dialog;
    Form1* m_main;
    std::vector<SubFieldRow> m_fields;
    std::vector<SubColumnRow> m_columns;
};

// The sub-record exchange's part of the dialog's services.
void AddSubDocumentServices(DialogServices& services);
