/*
 * Turns a control's name and index into an element number, and picks the control family that shows
 * part 0 of a field from its kind and Lines value. ElementNumberFromControl reverses the set and
 * index layout of element numbers. SecondEditorFamilyForKind adjusts a few kinds and then defers
 * to ElementFamilyForKind.
 */
#include "definition/element_addressing.h"

#include "definition/field_kinds.h"

#include <QStringList>

int ElementNumberFromControl(const QString& objectName, int index)
{
    // An index of kElementsPerSet or more would reach into the next set's numbers, so it gives -1
    // just like a negative one.
    if (index < 0 || index >= Elements::kElementsPerSet)
        return -1;
    // Set 10 is used for an empty name or a last character outside 1 to 9, so "Text0" with index 0
    // gives 270000.
    int set = 10;
    if (!objectName.isEmpty()) {
        const QChar last = objectName.back();
        if (last >= QLatin1Char('1') && last <= QLatin1Char('9'))
            set = last.unicode() - '0';
    }
    // For example, "Text3" with index 5 gives (3 - 1) * 30000 + 5 = 60005.
    return (set - 1) * Elements::kElementsPerSet + index;
}

QString ElementFamilyForKind(const QString& kind, const QString& lines)
{
    static const QStringList textKinds = {
        FieldKinds::kText, FieldKinds::kTextDate, FieldKinds::kBrowse, FieldKinds::kFont,
        FieldKinds::kColor, FieldKinds::kEdit, FieldKinds::kEditOkato, FieldKinds::kTextHidden};
    if (textKinds.contains(kind)) {
        bool ok = false;
        const bool oneLine = lines == QLatin1String("1") || (lines.toDouble(&ok) == 1.0 && ok);
        return (kind == FieldKinds::kTextHidden || oneLine) ? QStringLiteral("Text") : QStringLiteral("TextM");
    }
    if (kind == FieldKinds::kCaption)
        return QStringLiteral("Label");
    if (kind == FieldKinds::kSeparator)
        return QStringLiteral("Line");
    if (kind == FieldKinds::kTable)
        return QStringLiteral("FG");
    if (kind == FieldKinds::kCombo)
        return QStringLiteral("Cm");
    if (kind == FieldKinds::kDate || kind == FieldKinds::kTime)
        return QStringLiteral("DT");
    if (kind == FieldKinds::kCheckYes || kind == FieldKinds::kCheckNo)
        return QStringLiteral("Ch");
    // Any kind not listed gives an empty family, kCalculated, kChoice and kPassword included.
    return {};
}

QString SecondEditorFamilyForKind(const QString& kind, const QString& lines)
{
    if (kind == FieldKinds::kTime || kind == FieldKinds::kEditOkato)
        return {};
    if (kind == FieldKinds::kPassword || kind == FieldKinds::kChoice)
        return ElementFamilyForKind(FieldKinds::kText, lines);
    return ElementFamilyForKind(kind, lines);
}
