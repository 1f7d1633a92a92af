#pragma once
#include "definition/section_list.h"
#include "document/document_model.h"

// Three sections: a title page, the settings section and a parcel section
// with three instances, the third of which is not added.
inline SectionList PrintTestSections()
{
    SectionList list;
    list.SectionKey = {QStringLiteral("Титул"), QStringLiteral("Настройки"), QStringLiteral("Участки")};
    list.SectionTitle = list.SectionKey;
    list.TabName = {QStringLiteral("Титульный*"), QStringLiteral("Настройки"), QStringLiteral("Объекты")};
    list.Mandatory = {true, true, false};
    list.SeveralInstances = {false, false, true};
    list.TakesCoordinates = {false, false, false};
    return list;
}

inline DocumentContent PrintTestDocument()
{
    DocumentContent doc;
    doc.counts[0] = 1;
    doc.counts[1] = 1;
    doc.counts[2] = 3;
    doc.setAdded(1, 0, true);
    doc.setAdded(1, 1, true);
    doc.setAdded(1, 2, true);
    doc.setAdded(2, 2, true);
    return doc;
}
