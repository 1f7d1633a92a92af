#pragma once
// Which fields of a document are available, as the dependent-field rules
// make them from the values (not from controls): a field the rules grey out
// is not part of the official XML, and its required flag does not count.
#include <QHash>

class ExportDocument;

class ExportAvailability {
public:
    // Runs the rules (all triggers, in their order) for every added instance
    // of the sections that hold triggers. Version 02: the rules change
    // nothing, every field is available.
    explicit ExportAvailability(const ExportDocument& document);

    bool available(int element) const { return m_enabled.value(element, true); }

private:
    QHash<int, bool> m_enabled;  // the input control's state where a rule set it
};
