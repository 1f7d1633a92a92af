#pragma once
#include <QString>

#include <optional>

class ImportTarget;

// Steps every importer shares.

// How the importer treats an instance that already holds data.
enum class FilledQuestion {
    None,         // never asks
    CancelAdds,   // asks; Cancel adds an instance
    BySection,    // asks; Cancel adds an instance when the section takes several, else ends the import
};

// Makes the instance of the selected tab ready: adds it when it is not in
// the document yet, hides the in-cell editors when asked, then asks the
// filled-instance question. Returns the instance to import into, or nothing
// when the user ended the import.
std::optional<int> PrepareTargetInstance(ImportTarget& target, FilledQuestion question, bool hideEditors);

// The closing steps: modified flag cleared, title and recent files renewed,
// the success status.
void FinishImport(ImportTarget& target);

// Sets the field `key` of an instance; nothing when the key is absent.
void SetFieldByKey(ImportTarget& target, int instance, const QString& key, const QString& value);
// Sets the field of a field row of an instance.
void SetFieldByRow(ImportTarget& target, int instance, int fieldRow, const QString& value);
