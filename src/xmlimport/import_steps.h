#pragma once
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "xmlimport/import_services.h"

class DocumentDefinition;
class ImportTarget;

// Steps every importer shares.

// The most tabs the main window holds.
inline constexpr int kMaxTabs = 255;

// The values an import puts into one section instance: field row and text,
// in the order found. Importers gather them from the file before they touch
// the document, so that an import that would fill nothing changes nothing.
class FieldWrites {
public:
    explicit FieldWrites(const DocumentDefinition& definition) : m_def(&definition) {}

    void set(int fieldRow, const QString& value);
    // Nothing when the current field table has no such key.
    void set(const QString& key, const QString& value);
    bool isEmpty() const { return m_values.empty(); }
    // Writes the values into the fields of an instance.
    void applyTo(ImportTarget& target, int instance) const;

private:
    const DocumentDefinition* m_def;
    std::vector<std::pair<int, QString>> m_values;
};

// True when some field row carries a path in import column `column` (0 for
// column 13 … 5 for column 18).
bool HasImportPaths(const DocumentDefinition& definition, int column);

// Says that the import fills nothing, and why: no field of the document's
// version takes values from a file of this kind (`noFields`), or the file
// holds none for the fields. The document stays as it was.
void ReportNothingToFill(ImportTarget& target, bool noFields);

// How the importer treats an instance that already holds data.
enum class FilledQuestion {
    None,         // never asks
    CancelAdds,   // asks; Cancel adds an instance
    BySection,    // asks; Cancel adds an instance when the section takes several, else ends the import
};

// What the import does to the instance of the selected tab before it fills
// it: the answers to the filled-instance question, carried out only once the
// import knows what it will write.
struct TargetPlan {
    QString sectionKey;
    int instance = 1;          // the instance of the selected tab
    bool addSelected = false;  // it is not in the document yet
    bool clear = false;        // "Да": emptied first
    bool addNew = false;       // "Отмена": the import goes into a new instance
};

// Asks the filled-instance question (as `question` says) and returns what to
// do; nothing when the user ended the import or when the instance it needs
// cannot be added (said so). Changes nothing in the document.
std::optional<TargetPlan> PlanTargetInstance(ImportTarget& target, FilledQuestion question);

// Carries a plan out. False (said so) when an instance it needs could not be
// added; `changed` tells whether the document was changed all the same.
bool ApplyTargetPlan(ImportTarget& target, const TargetPlan& plan, bool& changed);

// Why no further instance of the selected tab's section can be added:
// the tab limit, the section's instance limit or its single instance.
// Nothing when one can be.
std::optional<QString> NoFurtherInstanceReason(ImportTarget& target);
// Adds an instance of the selected tab's section (its tab becomes the
// selected one); the reason when none was added.
std::optional<QString> AddInstance(ImportTarget& target);

// The closing steps: modified flag cleared, title and recent files renewed,
// the status (by default the success status).
void FinishImport(ImportTarget& target, const std::optional<QString>& status = std::nullopt);

// An address: its readable text into the partner field (when it has one)
// and the machine form into the field of `fieldRow`.
void GatherAddress(FieldWrites& writes, int fieldRow, const QString& key, const AddressPairs& pairs,
                   const QString& machineValue);

// The address rule of the parcel fillers: the readable text into the
// partner field, then either the object kind "Земельный участок" and the
// Location XML of the address element (`locationXml`) or the sixteen-part
// address value into the field of `fieldRow`.
void GatherParcelAddress(FieldWrites& writes, const DocumentDefinition& definition, int fieldRow,
                         const QString& key, const xml::Node& address, AddressNames names, bool locationXml);
