#pragma once
// The save of the settings and sub-record dialog: checks, protocol, building
// the fragment or storing the settings, consistency warnings, storing into
// the owner and the outcome. The dialog's side (its owner, message boxes,
// status bar, list files) is reached through SaveHost.
#include <QString>

#include "subdocument/sub_document_view.h"

class SaveHost {
public:
    virtual ~SaveHost() = default;
    virtual bool settingsMode() const = 0;
    virtual QString formname() const = 0;
    // The owner is the main window (not an outer dialog).
    virtual bool ownerIsMainWindow() const = 0;
    virtual bool fourDeclarantKinds() const = 0;
    // Index of the first checked item of the declarant-kind menu, or one past
    // the last item when none is checked.
    virtual int declarantKind() const = 0;
    // A message box through the program's asker; the answer code.
    virtual int ask(const QString& text, int style) = 0;
    virtual void setStatus(const QString& text) = 0;
    virtual void showProtocol() = 0;
    virtual void storeSetting(const QString& key, const QString& value) = 0;
    // Store step; each returns "" or the text of what failed.
    virtual QString writePrintFieldToOwner(const QString& ownKey, const QString& value) = 0;
    virtual QString storeFragment(const QString& text) = 0;
    virtual QString writeSummary(const QString& sectionKey, bool fragmentStored) = 0;
    // Successful outcome: DialogAccepted, NoSaveM cleared, caption renewed.
    virtual void markSaved() = 0;
    // DialogAccepted := -1.
    virtual void markAccepted() = 0;
    virtual void saveListFiles() = 0;
};

struct SaveRun {
    bool closeAfter = false;  // in: close after success; cleared by every stop
    bool ok = false;
    bool agentPartEmpty = true;
    QString filtrDoc;
};

// The save itself. Returns ok.
bool SaveSubDocumentToOwner(SubDocumentView& view, SaveHost& host, SaveRun& run);

// The question on closing with unsaved changes: 0 when there is nothing to
// ask, else the answer (6 Yes, 7 No, 2 Cancel; a failed save on Yes gives 2).
int AskSaveSubDocument(SubDocumentView& view, SaveHost& host, bool noSave, SaveRun& run);

// The consistency warnings of print fields against the electronic values
// they repeat; writes warnings into the save protocol.
void CheckPrintConsistency(const SubDocumentView& view, bool electronicFilled, bool ownerIsMainWindow,
                           const QString& parcelNeighbourNumbers);

// Appends the totals (errors and warnings lines) to the save protocol when
// either counter is not zero. "" or what failed.
QString AppendProtocolTotals();
