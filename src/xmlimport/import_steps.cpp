#include "xmlimport/import_steps.h"

#include "app/asker.h"
#include "definition/document_definition.h"
#include "xmlimport/import_services.h"
#include "xmlimport/import_target.h"
#include "xmlimport/texts.h"

std::optional<int> PrepareTargetInstance(ImportTarget& target, FilledQuestion question, bool hideEditors)
{
    DocumentDefinition& def = target.definition();
    const QString key = target.selectedTabKey();
    const int section = def.НомерРаздела(key);
    int instance = InstanceFromCaption(target.selectedTabCaption());
    if (!target.isInstanceAdded(section, instance))
        target.addSection(true);
    if (hideEditors)
        target.hideCellEditors();
    if (question == FilledQuestion::None)
        return instance;

    const QString caption = target.selectedTabCaption();
    if (!IsSectionFilled(target, caption, key))
        return instance;
    const bool several = section >= 0 && section < def.Sections.SeveralInstances.size()
                         && def.Sections.SeveralInstances[section];
    const bool cancelAdds = question == FilledQuestion::CancelAdds || several;
    const QString text = (cancelAdds ? ImportTexts::kFilledAddSection : ImportTexts::kFilledCancelImport).arg(caption);
    switch (MsgBox(text, Msg::YesNoCancel | Msg::Question)) {
    case Msg::Yes: target.clearInstance(key, instance); break;
    case Msg::No: break;
    default:
        if (!cancelAdds)
            return std::nullopt;
        target.addSection(true);
        instance = InstanceFromCaption(target.selectedTabCaption());
        break;
    }
    return instance;
}

void FinishImport(ImportTarget& target)
{
    target.setDocumentModified(false);
    target.refreshTitleAndRecentFiles();
    target.setStatusText(ImportTexts::kStatusDone);
}

void SetFieldByRow(ImportTarget& target, int instance, int fieldRow, const QString& value)
{
    const int element = ImportElement(instance, fieldRow);
    if (element >= 0)
        target.setValue(element, value);
}

void SetFieldByKey(ImportTarget& target, int instance, const QString& key, const QString& value)
{
    const int row = target.definition().НомерЗакладки(key);
    if (row >= 0)
        SetFieldByRow(target, instance, row, value);
}
