/*
 * Applies the printing and joining rules to flat tables with one slot per (instance, section)
 * pair. Print flags live in DocumentContent::printed and join choices live in the global
 * JoinSectionChoices. Builders turn the document into ChoiceBox lists for the check-box dialogs,
 * and appliers write the ticked state back. InstancesToPrint and InstancesToJoin then read the
 * same tables in section order, then instance order. Section counts are capped at kMaxSections and
 * instance counts at kMaxInstances before any slot is indexed, and the settings section is left
 * out of both instance lists and both section box lists.
 */
#include "dialogs/print_choices.h"

#include "app/asker.h"
#include "app/files.h"
#include "app/settings_keys.h"
#include "app/utilities/number_helpers.h"
#include "dialogs/texts.h"
#include "platform/app_settings.h"

namespace {

size_t FlagIndex(int instance, int section)
{
    // Each instance owns a block of kMaxSections slots, so instance 2, section 3 maps to 2 *
    // kMaxSections + 3. Instance 0's block is never visited by the loops, which start at 1.
    return size_t(instance) * kMaxSections + size_t(section);
}

bool ValidInstance(int instance, int section)
{
    // Rejects instance 0 and negative sections, which PrintCurrentSection and ApplyJoinBoxes can
    // produce.
    return instance >= 1 && instance <= kMaxInstances && section >= 0 && section < kMaxSections;
}

// Sections of the list that the document's tables can hold.
int SectionCount(const SectionList& list)
{
    // Sections past the table width are ignored rather than indexed.
    return std::min(list.size(), kMaxSections);
}

int InstanceCount(const DocumentContent& doc, int section)
{
    // A negative stored count becomes 0, so the loops over it run no times.
    return std::clamp(doc.counts[size_t(section)], 0, kMaxInstances);
}

bool IsSettingsSection(const SectionList& list, int section)
{
    // value() gives an empty string for an index outside the key list, so such an index is never
    // taken for the settings section.
    return list.SectionKey.value(section) == PrintText::SettingsSectionKey;
}

}  // namespace

int SectionIndexOfKey(const SectionList& list, const QString& key)
{
    // The first key that matches wins if keys repeat.
    for (int i = 0; i < list.size(); ++i)
        if (list.SectionKey[i].compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString InstanceCaption(const QString& tabName, int instance)
{
    // Instance 1 gives just the tab name, and instance 3 of "Main" gives "Main (3)".
    return instance > 1 ? tabName + QStringLiteral(" (") + QString::number(instance) + QLatin1Char(')') : tabName;
}

namespace {

// The instances (section, instance) for which wanted(instance, section)
// holds, in section order and then instance order, without the settings section.
template <typename Wanted>
QList<std::pair<int, int>> InstancesWhere(const DocumentContent& doc, const SectionList& list, Wanted wanted)
{
    QList<std::pair<int, int>> result;
    for (int s = 0; s < SectionCount(list); ++s) {
        if (IsSettingsSection(list, s))
            continue;
        for (int n = 1; n <= InstanceCount(doc, s); ++n)
            if (wanted(n, s))
                result.append({s, n});
    }
    return result;
}

}  // namespace

QList<std::pair<int, int>> InstancesToPrint(const DocumentContent& doc, const SectionList& list)
{
    return InstancesWhere(doc, list, [&doc](int n, int s) { return doc.isPrinted(n, s); });
}

QList<std::pair<int, int>> InstancesToJoin(const DocumentContent& doc, const SectionList& list)
{
    return InstancesWhere(doc, list,
                          [](int n, int s) { return JoinSectionChoices[FlagIndex(n, s)] == QLatin1String("1"); });
}

void PrintSections(const DocumentContent& doc, const SectionList& list, PrintHost& host, bool alreadyMarked)
{
    // Short-circuit: with alreadyMarked true the choice dialog is never shown.
    if (!alreadyMarked && !host.chooseSectionsToPrint()) {
        host.setStatusText(PrintText::NotPrinted);
        return;
    }
    host.setStatusText(PrintText::Filling);
    // Each instance is printed in turn from the current flags, with the section passed first and
    // the instance second.
    for (const auto& [section, instance] : InstancesToPrint(doc, list))
        host.printInstance(section, instance);
    host.setStatusText(AuxText::Ready);
}

void PrintCurrentSection(DocumentContent& doc, const SectionList& list, const QString& tabTag,
                         const QString& tabCaption, PrintTool tool, const std::function<void()>& routine)
{
    // A full copy of the flags, used at the end to put the user's marks back.
    const std::vector<char> saved = doc.printed;
    const int s = SectionIndexOfKey(list, tabTag);
    // Capping at kMaxInstances + 1 keeps a huge number in a caption from overflowing int and makes
    // ValidInstance fail instead. A caption with digit 3 gives instance 3, and a result of 0 or
    // below becomes instance 1.
    int n = int(std::min(DigitsToNumber(tabCaption), double(kMaxInstances + 1)));
    if (n <= 0)
        n = 1;
    // All flags are cleared, so the routine prints this one instance only.
    std::fill(doc.printed.begin(), doc.printed.end(), 0);
    doc.setPrinted(n, s, true);

    // The range is checked first, so isAdded is asked only for an instance that lies inside the
    // tables.
    const bool added = ValidInstance(n, s) && doc.isAdded(n, s);
    const bool settings = s >= 0 && IsSettingsSection(list, s);
    if (added && !settings) {
        const QString question = tool == PrintTool::Word ? PrintText::AskPrintWord : PrintText::AskPrintWriter;
        // The routine runs only on Yes, and only when one was given.
        if (MsgBox(question, Msg::YesNo | Msg::Question) == Msg::Yes && routine)
            routine();
    } else if (added) {
        MsgBox(PrintText::NotForPrinting, Msg::OkOnly | Msg::Information);
    } else {
        MsgBox(PrintText::NotAdded, Msg::OkOnly | Msg::Exclamation);
    }

    // Only the instances that exist get their marks back; the rest stay cleared.
    for (int section = 0; section < SectionCount(list); ++section)
        for (int instance = 1; instance <= InstanceCount(doc, section); ++instance)
            doc.printed[FlagIndex(instance, section)] = saved[FlagIndex(instance, section)];
}

QList<ChoiceBox> SectionPrintBoxes(DocumentContent& doc, const SectionList& list)
{
    QList<ChoiceBox> boxes;
    for (int s = 0; s < SectionCount(list); ++s) {
        for (int n = 1; n <= InstanceCount(doc, s); ++n) {
            // Instances that were never added get no box and keep their flags.
            if (!doc.isAdded(n, s))
                continue;
            if (IsSettingsSection(list, s)) {
                // The settings section's flags are cleared so a later print cannot pick them up.
                doc.setPrinted(n, s, false);
                continue;
            }
            // The tag carries the section number as text; the applier uses the section and
            // instance fields instead.
            boxes.append({InstanceCaption(list.TabName.value(s), n), QString::number(s), s, n, doc.isPrinted(n, s)});
        }
    }
    return boxes;
}

void ApplySectionPrintBoxes(DocumentContent& doc, const QList<ChoiceBox>& boxes)
{
    // Boxes are matched by their own section and instance, so their order and their tag do not
    // matter.
    for (const ChoiceBox& box : boxes)
        doc.setPrinted(box.instance, box.section, box.checked);
}

QList<ChoiceBox> SheetPrintBoxes(const QString& razd, int count)
{
    QList<ChoiceBox> boxes;
    for (int n = 1; n <= count; ++n)
        boxes.append({razd + QStringLiteral(" [") + QString::number(n) + QLatin1Char(']'), QString::number(n), 0, n, true});
    return boxes;
}

void ApplySheetPrintBoxes(const QList<ChoiceBox>& boxes, bool printEmpty)
{
    // assign resizes to the new box count, so flags from an earlier, longer sheet list do not
    // linger.
    SheetPrintFlags.assign(size_t(boxes.size()), false);
    for (qsizetype k = 0; k < boxes.size(); ++k)
        SheetPrintFlags[size_t(k)] = boxes[k].checked;
    // The stored "1" or "0" is what frmUrDial reads to preset its check box the next time it
    // opens.
    SaveAppSetting(SettingsSection::User, SettingsKey::IsPust, printEmpty ? QStringLiteral("1") : QStringLiteral("0"));
    PrintEmptySheets = printEmpty;
}

QString PrintedSectionFile(const QString& sdir, const QString& sfl, const QString& tabName, int instance, bool isOO)
{
    // The asterisk is removed from a copy, so the caller's tabName is untouched. "Report", "Main*"
    // and instance 2 give "Report Main 2.doc".
    QString name = sfl + QLatin1Char(' ') + QString(tabName).remove(QLatin1Char('*'));
    if (instance > 1)
        name += QLatin1Char(' ') + QString::number(instance);
    name += isOO ? QStringLiteral(".odt") : QStringLiteral(".doc");
    // An empty directory leaves the name bare, with no leading slash.
    return sdir.isEmpty() ? name : sdir + QLatin1Char('/') + name;
}

QList<ChoiceBox> JoinBoxes(const DocumentContent& doc, const SectionList& list, const QString& sdir,
                           const QString& sfl, bool isOO)
{
    QList<ChoiceBox> boxes;
    for (int s = 0; s < SectionCount(list); ++s) {
        for (int n = 1; n <= InstanceCount(doc, s); ++n) {
            // A reference into the global table, so each visited instance gets its choice written
            // here or by ApplyJoinBoxes.
            QString& choice = JoinSectionChoices[FlagIndex(n, s)];
            QString path = PrintedSectionFile(sdir, sfl, list.TabName.value(s), n, isOO);
            if (IsSettingsSection(list, s) || !FindLastNumberedCopy(path)) {
                choice = QStringLiteral("0");
                continue;
            }
            // The caption is the file name after the last slash, taken from the path after
            // FindLastNumberedCopy ran. A path with no slash is used whole.
            const QString caption = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            // The tag joins section and instance, so section 3, instance 2 gives "3-2", which
            // ApplyJoinBoxes parses back.
            boxes.append({caption, QString::number(s) + QLatin1Char('-') + QString::number(n), s, n, doc.isAdded(n, s)});
        }
    }
    return boxes;
}

bool ApplyJoinBoxes(const QList<ChoiceBox>& boxes)
{
    bool any = false;
    for (const ChoiceBox& box : boxes) {
        // "3-2" gives section 3, instance 2. "3" or "3-" gives instance 0, which becomes 1. A tag
        // that does not parse gives section 0.
        const qsizetype dash = box.tag.indexOf(QLatin1Char('-'));
        const int s = box.tag.left(dash < 0 ? box.tag.size() : dash).toInt();
        int n = dash < 0 ? 0 : box.tag.mid(dash + 1).toInt();
        if (n == 0)
            n = 1;
        // Out-of-range pairs are skipped, but they still count toward the result below when
        // checked.
        if (ValidInstance(n, s))
            JoinSectionChoices[FlagIndex(n, s)] = box.checked ? QStringLiteral("1") : QStringLiteral("0");
        any = any || box.checked;
    }
    return any;
}

QString JoinRefusal(int filesFound, bool isOO)
{
    // No files and a single file each have their own refusal, and two or more give an empty
    // string, which lets the dialog open.
    if (filesFound <= 0)
        return PrintText::NoPrintedSections;
    if (filesFound == 1)
        return isOO ? PrintText::OnePrintedSectionWriter : PrintText::OnePrintedSectionWord;
    return {};
}
