/*
 * Shared import steps: gather values into FieldWrites without touching the document, plan what to
 * do with the selected tab's instance (asking the user if it already holds data), carry the plan
 * out, then write the values and run the closing steps. PlanTargetInstance only asks and checks.
 * ApplyTargetPlan makes the additions and clearing. The two go through NoFurtherInstanceReason and
 * AddInstance, which read the selected tab again each time, because an addition selects the new
 * tab.
 */
#include "xmlimport/import_steps.h"

#include "address/address_value.h"
#include "app/asker.h"
#include "definition/document_definition.h"
#include "definition/element_addressing.h"
#include "xmlimport/import_target.h"
#include "xmlimport/texts.h"

// A key that the field table lacks reaches this overload as a negative row, which the check below
// drops.
void FieldWrites::set(int fieldRow, const QString& value)
{
    if (fieldRow >= 0)
        m_values.emplace_back(fieldRow, value);
}

void FieldWrites::set(const QString& key, const QString& value)
{
    set(m_def->НомерЗакладки(key), value);
}

// Each row is turned into an element of the given instance. Rows with no element there (a negative
// result) are skipped, so a partial write is not an error.
void FieldWrites::applyTo(ImportTarget& target, int instance) const
{
    for (const auto& [row, text] : m_values) {
        const int element = ImportElement(instance, row);
        if (element >= 0)
            target.setValue(element, text);
    }
}

bool HasImportPaths(const DocumentDefinition& definition, int column)
{
    for (const FieldDefinition& row : definition.Fields)
        if (!row.ImportPath[size_t(column)].isEmpty())
            return true;
    return false;
}

// The version code is padded to two digits, so version 3 appears as "03".
void ReportNothingToFill(ImportTarget& target, bool noFields)
{
    using namespace ImportTexts;
    const QString text =
        noFields ? kNoFieldsForFile.arg(target.definition().SchemaVersionCode, 2, 10, QLatin1Char('0'))
                 : kNothingInFile.arg(target.selectedTabCaption());
    target.setStatusText(kStatusNotImported);
    MsgBox(text, Msg::OkOnly | Msg::Exclamation);
}

namespace {

QString SelectedTabName(ImportTarget& target)
{
    DocumentDefinition& def = target.definition();
    const int section = def.НомерРаздела(target.selectedTabKey());
    return def.Sections.TabName.value(section, target.selectedTabKey());
}

void ReportCannotAdd(ImportTarget& target, const QString& reason)
{
    target.setStatusText(ImportTexts::kStatusNotImported);
    MsgBox(ImportTexts::kCannotAddInstance.arg(reason), Msg::OkOnly | Msg::Exclamation);
}

}  // namespace

// The checks run in a fixed order, and only the first reason found is returned. The tab limit
// comes first. Next is a single-instance section whose instance 1 already exists. Last is the
// instance limit, which counts deleted slots too, so it can trip with fewer live instances.
std::optional<QString> NoFurtherInstanceReason(ImportTarget& target)
{
    using namespace ImportTexts;
    DocumentDefinition& def = target.definition();
    const int section = def.НомерРаздела(target.selectedTabKey());
    if (target.tabCount() >= kMaxTabs)
        return kReasonTabLimit.arg(kMaxTabs);
    if (!def.Sections.SeveralInstances.value(section) && target.isInstanceAdded(section, 1))
        return kReasonSingleInstance.arg(SelectedTabName(target));
    if (target.instanceCount(section) >= Elements::kMaxInstances)
        return kReasonInstanceLimit.arg(SelectedTabName(target)).arg(Elements::kMaxInstances);
    return std::nullopt;
}

std::optional<QString> AddInstance(ImportTarget& target)
{
    if (std::optional<QString> reason = NoFurtherInstanceReason(target))
        return reason;
    // The quiet flag matters here: a refusal is returned as a reason rather than shown by
    // addSection itself.
    if (!target.addSection(true))
        return ImportTexts::kReasonNotAdded.arg(SelectedTabName(target));
    return std::nullopt;
}

std::optional<TargetPlan> PlanTargetInstance(ImportTarget& target, FilledQuestion question)
{
    DocumentDefinition& def = target.definition();
    TargetPlan plan;
    plan.sectionKey = target.selectedTabKey();
    const int section = def.НомерРаздела(plan.sectionKey);
    const QString caption = target.selectedTabCaption();
    plan.instance = InstanceFromCaption(caption);
    // The instance number comes from the caption's digits. A selected tab whose instance is not
    // yet in the document must be added before it can be written, so the add limits are checked
    // now, before any question is asked.
    plan.addSelected = !target.isInstanceAdded(section, plan.instance);
    if (plan.addSelected) {
        if (const std::optional<QString> reason = NoFurtherInstanceReason(target)) {
            ReportCannotAdd(target, *reason);
            return std::nullopt;
        }
    }
    // With no question asked, or when the instance is empty, the plan is returned unchanged.
    if (question == FilledQuestion::None || !IsSectionFilled(target, caption, plan.sectionKey))
        return plan;

    // For BySection this is true only when the section takes several instances. Otherwise Cancel
    // ends the import.
    const bool cancelAdds = question == FilledQuestion::CancelAdds || def.Sections.SeveralInstances.value(section);
    const QString text = (cancelAdds ? ImportTexts::kFilledAddSection : ImportTexts::kFilledCancelImport).arg(caption);
    // Any answer other than Yes or No, such as closing the box, counts as Cancel.
    switch (MsgBox(text, Msg::YesNoCancel | Msg::Question)) {
    case Msg::Yes: plan.clear = true; break;
    case Msg::No: break;
    default:
        if (!cancelAdds)
            return std::nullopt;
        // The user declined this instance: when no other can be added, the
        // import stops rather than write into it.
        if (const std::optional<QString> reason = NoFurtherInstanceReason(target)) {
            ReportCannotAdd(target, *reason);
            return std::nullopt;
        }
        plan.addNew = true;
        break;
    }
    return plan;
}

// The order is fixed: add the missing selected instance, then clear, then add a new one. `changed`
// records each step that succeeded. A failure in the last add can therefore return false with
// `changed` already true.
bool ApplyTargetPlan(ImportTarget& target, const TargetPlan& plan, bool& changed)
{
    changed = false;
    const auto add = [&] {
        if (const std::optional<QString> reason = AddInstance(target)) {
            ReportCannotAdd(target, *reason);
            return false;
        }
        changed = true;
        return true;
    };
    if (plan.addSelected && !add())
        return false;
    if (plan.clear) {
        target.clearInstance(plan.sectionKey, plan.instance);
        changed = true;
    }
    return !plan.addNew || add();
}

void FinishImport(ImportTarget& target, const std::optional<QString>& status)
{
    target.setDocumentModified(false);
    target.refreshTitleAndRecentFiles();
    target.setStatusText(status.value_or(ImportTexts::kStatusDone));
}

// The readable text goes to the partner field by key, so an address whose partner key has no row
// only gets its machine value.
void GatherAddress(FieldWrites& writes, int fieldRow, const QString& key, const AddressPairs& pairs,
                   const QString& machineValue)
{
    const QString readable = ReadableAddress(pairs);
    if (!readable.isEmpty())
        writes.set(AddressPartnerKey(key), readable);
    writes.set(fieldRow, machineValue);
}

void GatherParcelAddress(FieldWrites& writes, const DocumentDefinition& definition, int fieldRow,
                         const QString& key, const xml::Node& address, AddressNames names, bool locationXml)
{
    const AddressPairs pairs = ReadAddressPairs(address, names, definition.Dictionaries);
    if (!locationXml) {
        GatherAddress(writes, fieldRow, key, pairs, SixteenPartAddress(pairs, names));
        return;
    }
    // Only the Location XML form sets the object kind.
    writes.set(QStringLiteral("НВидОбъекта"), ImportTexts::kLandParcelKind);
    GatherAddress(writes, fieldRow, key, pairs, AddressNodeToLocationXml(address));
}
