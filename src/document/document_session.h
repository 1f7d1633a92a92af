#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "document/default_rows.h"
#include "document/document_model.h"

// What the document operations need of the main window. The window
// implements it over its controls; tests implement it over a plain content.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    virtual QString programFolder() const = 0;

    // The definition: current schema version, switching it (the tables,
    // dictionaries, section lists and version menu follow), the current layout.
    virtual int schemaVersion() const = 0;
    virtual void switchSchemaVersion(int version) = 0;
    virtual DocumentLayout layout() const = 0;

    // Replaces the window's document by the content (print marks and rasters
    // included): the first tab shown, the default column widths applied
    // unless the user keeps his own.
    virtual void showContent(const DocumentContent& content) = 0;
    // The document as the window holds it now.
    virtual const DocumentContent& content() = 0;
    virtual void clearComputedValues() = 0;

    // Setting fields of instance 1, as text (check boxes "ДА" or "НЕТ").
    virtual QString fieldText(const QString& key) const = 0;
    virtual void setFieldText(const QString& key, const QString& text) = 0;

    virtual QString nameBox() const = 0;
    virtual void setNameBox(const QString& text) = 0;
    virtual void setStatus(const QString& text) = 0;
    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;  // the title follows
    virtual void refreshExportParameters() = 0;
    virtual void tickVersionMenu(const QString& versionText) = 0;
    virtual void showRecentEntries(const QStringList& entries) = 0;
    virtual void hideCellEditors() = 0;

    // The per-user settings store.
    virtual QString setting(const QString& section, const QString& key) const = 0;
    virtual void setSetting(const QString& section, const QString& key, const QString& value) = 0;
    virtual QString lastDocumentFolder() const = 0;
    virtual void setLastDocumentFolder(const QString& folder) = 0;

    // The open-file dialog; nothing when the user cancels.
    virtual std::optional<QString> chooseFileToOpen(const QString& startFolder) = 0;
    // The save-file dialog, opened on the proposed path; nothing when the
    // user cancels.
    virtual std::optional<QString> chooseFileToSave(const QString& proposedPath)
    {
        (void)proposedPath;
        return std::nullopt;
    }
    virtual void openXmlFile(const QString& path) = 0;

    // After a successful save: the window may write its remembered lists and
    // settings.
    virtual void documentSaved() {}
};

// The main window's document commands: open, new, save, the save question and
// the recent files, over a DocumentWindow. Questions and messages go through
// the asker.
class DocumentSession {
public:
    explicit DocumentSession(DocumentWindow& window) : m_window(window) {}

    // Form1.Открыть: true when the document was read. A file that fails the
    // checks or cannot be read leaves the open document and its name as they were.
    bool Открыть(const QString& path);
    // Reads a document as the start of a new one (the version switch's
    // template): the document takes no name, file, recent entry or folder
    // from the file it was read from, and counts as modified.
    bool OpenUnnamed(const QString& path);
    // Form1.СоздатьФайл.
    void СоздатьФайл();
    // The name a new document gets: the first "Реестр N" free in the folder
    // its first save writes to; the document has no file yet.
    void NameAsNewDocument();
    // The Save command; true when the file was written.
    bool SaveDocumentCommand();
    // Form1.WriteDocument: writes the document under a name; a failure is
    // reported and leaves the document modified.
    bool WriteDocument(const QString& name);
    // Save as: the file chosen in the save dialog (opened in the documents
    // folder), ".grt" added when missing; once written it becomes the
    // document's file and name. A cancel or a failed write leaves the
    // document's name as it was.
    bool SaveDocumentAs();
    // Form1.СохранитьСпросить: Msg::Yes, Msg::No or Msg::Cancel (stop).
    int СохранитьСпросить();
    // The Open command and a recent file chosen from the Open menu.
    void OpenDocumentCommand();
    void OpenRecentEntry(const QString& entry);
    // The same for an entry already completed to a path.
    void OpenRecentPath(const QString& path);
    // Form1.ПоследнийФайл.
    void ПоследнийФайл();
    // The recent entries to show at start-up.
    QStringList storedRecentEntries() const;

    QString mainSFile() const { return m_mainSFile; }

private:
    bool oneFolder() const;
    // Reads and shows the document of `path`; the open document's file
    // becomes `documentFile`. False (with the reader's message) when the file
    // is refused: nothing changes then.
    bool readDocument(const QString& path, const QString& documentFile);
    // Names the fields whose characters the file cannot hold and lets the
    // user decide; false when the save is not to happen.
    bool confirmCodePage(const DocumentContent& content, const DocumentLayout& layout);
    // Writes the document to the path; reports a failure.
    bool writeDocumentFile(const QString& path);
    // What follows a written document: its file, the change mark, the recent
    // files, the lists and the status.
    void documentWritten(const QString& path);
    QString oneFolderForName() const;

    DocumentWindow& m_window;
    QString m_mainSFile;
};

// Applies the stored defaults of a new document (section "Settings", key =
// field key) to instance 1 of the covered fields of the content.
void ApplySectionDefaults(DocumentContent& content, const DocumentLayout& layout, int schemaVersion,
                          const std::function<QString(const QString&)>& storedDefault);
// Applies the default rows to the tables of instance 1.
void ApplyDefaultRowsFile(DocumentContent& content, const DocumentLayout& layout, const QString& text);
