// Adding and deleting section instances, the same in both editor windows.
#include "editor/windows/section_commands.h"

#include <QTabBar>

#include "app/asker.h"
#include "definition/section_list.h"
#include "definition/element_addressing.h"
#include "document/section_instances.h"
#include "editor/windows/section_screen.h"
#include "editor/windows/texts.h"

using namespace Form1Texts;

namespace {
// Adding is refused once the tab strip holds this many tabs.
constexpr int kMaxTabs = 255;

// Searches from the end, so the newest tab of a section wins; returns -1 when no tab has the key.
int LastTabOfKey(const QTabBar* tabs, const QString& key)
{
    for (int t = tabs->count() - 1; t >= 0; --t)
        if (tabs->tabData(t).toString() == key)
            return t;
    return -1;
}

// With no current tab, currentIndex is -1, tabData gives an empty variant and the key comes back
// empty.
QString SelectedKey(const QTabBar* tabs) { return tabs->tabData(tabs->currentIndex()).toString(); }
}  // namespace

void AddSectionInstance(SectionInstanceWindow& w, QString dirt, bool withoutQuast)
{
    QTabBar* tabs = w.tabStrip();
    SectionInstanceTable& instances = w.instanceTable();
    const SectionList& list = w.sectionList();
    if (tabs->count() >= kMaxTabs) {
        if (!withoutQuast)
            MsgBox(kTooManyTabs, Msg::Exclamation);
        return;
    }
    // In the dialog the key is always the selected tab's, whatever was passed in.
    if (dirt.isEmpty() || w.dialogRules())
        dirt = SelectedKey(tabs);
    // The main window quietly moves to the section's last tab, so the caption number read below is
    // that tab's.
    if (!w.dialogRules())
        if (const int t = LastTabOfKey(tabs, dirt); t >= 0)
            w.selectTab(t, true);
    const int i = int(list.SectionKey.indexOf(dirt));
    if (i < 0)
        return;
    // A single-instance section whose instance 1 is already added is refused.
    if (!list.SeveralInstances.value(i) && instances.added(i, 1)) {
        w.setStatusText(kCannotAddStatus);
        MsgBox(kSingleInstance, Msg::Exclamation);
        return;
    }
    int count = instances.count(i);
    if (count >= Elements::kMaxInstances) {
        w.setStatusText(kCannotAddStatus);
        MsgBox(kInstanceLimit + QString::number(Elements::kMaxInstances) + QLatin1Char('.'), Msg::Exclamation);
        return;
    }
    bool found = false;
    // found is true when any instance from 1 to count is already added; with count 0, only
    // instance 1 is checked.
    for (int k = 1; k <= std::max(count, 1) && !found; ++k)
        found = instances.added(i, k);
    // The count grows only when a new tab is needed: a several-instance section gets count+1, and
    // a section without instances gets 1. Otherwise the selected, not-yet-added tab is the one
    // added. Example: count 2 with instance 1 added gives count 3 and instance 3.
    if (count == 0 || found) {
        count = list.SeveralInstances.value(i) ? count + 1 : 1;
        instances.setCount(i, count);
    }
    const int selectedNumber = CaptionNumber(tabs->tabText(tabs->currentIndex()));
    const int instance = found ? count : std::max(1, selectedNumber);
    instances.setAdded(i, instance, true);
    w.instanceAdded(i, instance);
    // For a new tab beyond the first, the shown layout is taken off the screen before the newest
    // instance's controls are built.
    if (count > 1 && found) {
        w.hideOnlyFlag() = true;
        w.layoutShown();
        w.hideOnlyFlag() = false;
        w.buildNewest(i);
    } else {
        w.loadNewestLists(i);
    }
    // With a single instance, the layout runs for the selected tab's number. shownInstance is then
    // set to count before the tab is selected again.
    w.shownInstance() = (selectedNumber > 0 && count == 1) ? selectedNumber : count;
    w.layoutShown();
    w.markModified();
    w.setStatusText(kSectionAdded);
    w.shownInstance() = count;
    w.selectTab(LastTabOfKey(tabs, SelectedKey(tabs)), !w.dialogRules());
}

void DeleteSectionInstance(SectionInstanceWindow& w, const QString& key)
{
    QTabBar* tabs = w.tabStrip();
    SectionInstanceTable& instances = w.instanceTable();
    const SectionList& list = w.sectionList();
    const bool interactive = key.isEmpty();
    // Deleting by program selects the section's tab itself: it never offers
    // to add the instance it is about to delete.
    if (!interactive)
        w.selectTab(LastTabOfKey(tabs, key), true);
    // Matches the selected tab's key without regard to case; -1 leaves only the tab reselection at
    // the end.
    int i = -1;
    for (int s = 0; s < list.size() && i < 0; ++s)
        if (list.SectionKey.value(s).compare(SelectedKey(tabs), Qt::CaseInsensitive) == 0)
            i = s;
    // A caption without a number counts as instance 1.
    const int inst = std::max(1, CaptionNumber(tabs->tabText(tabs->currentIndex())));
    if (i >= 0 && !instances.added(i, inst)) {
        if (interactive)
            MsgBox(kOnlyAdd, Msg::Exclamation);
        w.setStatusText(kNotDeletedStatus);
        return;
    }
    w.showNotAddedFlag() = false;
    // other tells whether any instance of the section other than inst stays added.
    bool other = false;
    if (i >= 0)
        for (int k = 1; k <= instances.count(i) && !other; ++k)
            other = k != inst && instances.added(i, k);
    auto confirmed = [&] {
        return !interactive || MsgBox(kDeleteQuestion, Msg::YesNo | Msg::Exclamation) == Msg::Yes;
    };
    auto refuseMandatory = [&] {
        if (interactive)
            MsgBox(kMandatory, Msg::Exclamation);
        w.setStatusText(kNotDeletedStatus);
    };
    // The last added instance of a several-instance section keeps its tab: the tab is shown as not
    // added, and the count stays the same.
    if (i >= 0 && list.SeveralInstances.value(i) && instances.count(i) >= 1 && !other) {
        if (!confirmed())
            return;
        if (list.Mandatory.value(i)) {
            refuseMandatory();
            return;
        }
        instances.setAdded(i, inst, false);
        w.clearInstance(w.shownKey(), w.shownInstance());
        w.showNotAddedFlag() = true;
        w.layoutShown();
        w.showNotAddedFlag() = false;
        w.markModified();
        w.setStatusText(kDeletedStatus);
        return;
    }
    // Otherwise the tab goes: the controls are hidden and the instance is cleared, the controls
    // are rebuilt with -1, and the shown instance steps back by one.
    if (!confirmed())
        return;
    if (i >= 0) {
        // A mandatory section may lose an instance only while another instance stays added.
        if (list.Mandatory.value(i) && !other) {
            refuseMandatory();
            return;
        }
        w.hideOnlyFlag() = true;
        w.clearInstance(w.shownKey(), w.shownInstance());
        w.layoutShown();
        w.hideOnlyFlag() = false;
        instances.setAdded(i, inst, false);
        w.buildNewest(-1);
        w.shownInstance() = w.shownInstance() - 1;
        w.layoutShown();
        w.markModified();
        w.setStatusText(kDeletedStatus);
    }
    w.selectTab(LastTabOfKey(tabs, w.shownKey()), !interactive);
}
