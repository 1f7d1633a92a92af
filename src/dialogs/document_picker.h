#pragma once
#include <QString>

#include <functional>
#include <vector>

#include "editor/commands/copy_document.h"

// The document picker's lists without the window: a tab filter, a field or
// table filter and the documents that pass both, each entry with its value
// (tab number; tab * 1000 + field row; index into the candidates).

struct PickerEntry {
    QString text;
    int value = 0;
};

// One distinct (field row, tab) pair of the candidates, with the field's caption.
struct CopyFilterRecord {
    QString Caption;
    int FieldRow = -1;
    int TabNumber = 0;
    QString Reserved;
};

class DocumentPickerModel {
public:
    // fieldCaption: the caption of a field row; tabCaption: the caption of a
    // 1-based tab of the main window.
    DocumentPickerModel(const std::vector<CopyRecord>& records, std::function<QString(int)> fieldCaption,
                        std::function<QString(int)> tabCaption);

    const std::vector<PickerEntry>& tabs() const { return m_tabs; }
    const std::vector<PickerEntry>& fields() const { return m_fields; }
    const std::vector<PickerEntry>& documents() const { return m_docs; }
    const std::vector<CopyFilterRecord>& filters() const { return m_filters; }
    int tabIndex() const { return m_tabIndex; }
    int fieldIndex() const { return m_fieldIndex; }
    int documentIndex() const { return m_docIndex; }  // -1: none

    // The user's choices; each refills what depends on it.
    void selectTab(int index);
    void selectField(int index);
    void selectDocument(int index);

    // The details pane for the selected document.
    QString details() const;
    // The chosen candidate's index, -1 when no document is selected.
    int chosenRecord() const;

private:
    void fillDocuments();
    QString tabName(int tabNumber) const;

    const std::vector<CopyRecord>& m_records;
    std::function<QString(int)> m_fieldCaption;
    std::vector<PickerEntry> m_tabs, m_fields, m_docs;
    std::vector<CopyFilterRecord> m_filters;
    int m_tabIndex = 0, m_fieldIndex = 0, m_docIndex = -1;
    int m_tabTag = -1, m_fieldTag = -1;  // the index each filter last handled
};
