/*
 * Builds the rows of the copy-source picker from the main window's tabs, and joins fixed texts
 * into the two picker captions.
 */
#include "dialogs/list_picker.h"

#include "app/utilities/number_helpers.h"
#include "dialogs/texts.h"

QList<ListPickerRow> CopySourceRows(const QList<TabInfo>& tabs, int currentIndex)
{
    QList<ListPickerRow> rows;
    // An index outside the tab list gives an empty list.
    if (currentIndex < 0 || currentIndex >= tabs.size())
        return rows;
    const QString& tag = tabs[currentIndex].tag;
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        if (i == currentIndex || tabs[i].tag != tag)
            continue;
        // Captions hold at most a few digits; clamp what a damaged one could give.
        const double digits = DigitsToNumber(tabs[i].caption);
        // Values from 1 to 1e6 are kept and truncated. A value such as 0, 0.5 or 2e7 becomes 1.
        const int instance = digits >= 1 && digits <= 1e6 ? int(digits) : 1;
        rows.append({tabs[i].caption, instance});
    }
    return rows;
}

QString CopyPickerCaption(bool allFields)
{
    // Without allFields the middle text is an empty string, so the caption is only CopyCaption
    // followed by CopyFromSection.
    return ListPickerText::CopyCaption + (allFields ? ListPickerText::CopyAllFields : QString())
           + ListPickerText::CopyFromSection;
}

QString SnapshotPickerCaption(const QString& section)
{
    return ListPickerText::LoadCaption + section + QStringLiteral("...");
}
