#include "editor/windows/element_controls.h"

#include "editor/windows/texts.h"

int ElementNumberFromControl(const QString& objectName, int index)
{
    if (index < 0 || objectName.isEmpty())
        return -1;
    const QChar last = objectName.back();
    const int set = (last >= QLatin1Char('1') && last <= QLatin1Char('9')) ? last.unicode() - '0' : 10;
    return (set - 1) * Elements::kElementsPerSet + index;
}

QString ElementFamilyForKind(const QString& kind, const QString& lines)
{
    using namespace FieldKinds;
    if (kind == kText || kind == kTextDate || kind == kBrowse || kind == kFont || kind == kColor || kind == kEdit
        || kind == kEditOkato || kind == kTextHidden) {
        bool ok = false;
        const bool one = lines == QLatin1String("1") || (lines.toDouble(&ok) == 1.0 && ok);
        return kind == kTextHidden || one ? Family::Text : Family::TextM;
    }
    if (kind == kCaption) return Family::Label;
    if (kind == kSeparator) return Family::Line;
    if (kind == kTable) return Family::FG;
    if (kind == kCombo) return Family::Cm;
    if (kind == kDate || kind == kTime) return Family::DT;
    if (kind == kCheckYes || kind == kCheckNo) return Family::Ch;
    return {};
}

double ColumnNumber(const QString& text)
{
    const QString t = QLatin1Char('0') + text.trimmed();
    qsizetype end = 0;
    bool point = false;
    while (end < t.size() && (t[end].isDigit() || (t[end] == QLatin1Char('.') && !point))) {
        point = point || t[end] == QLatin1Char('.');
        ++end;
    }
    return t.left(end).toDouble();
}
