#include "editor/windows/element_controls.h"

#include "editor/windows/texts.h"

QString ControlFamilyName(ControlFamily family)
{
    switch (family) {
    case ControlFamily::Text: return QStringLiteral("Text");
    case ControlFamily::TextM: return QStringLiteral("TextM");
    case ControlFamily::Label: return QStringLiteral("Label");
    case ControlFamily::LabelH: return QStringLiteral("LabelH");
    case ControlFamily::Cmd: return QStringLiteral("Cmd");
    case ControlFamily::Line: return QStringLiteral("Line");
    case ControlFamily::FG: return QStringLiteral("FG");
    case ControlFamily::Cm: return QStringLiteral("Cm");
    case ControlFamily::DT: return QStringLiteral("DT");
    case ControlFamily::Ch: return QStringLiteral("Ch");
    }
    return {};
}

namespace {
int FloorDiv(int a, int b)
{
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
}  // namespace

int ElementSet(int element) { return FloorDiv(element, kSetSize) + 1; }
int ElementIndex(int element) { return element - FloorDiv(element, kSetSize) * kSetSize; }

bool IsOneLine(const QString& lines)
{
    if (lines == QLatin1String("1"))
        return true;
    bool ok = false;
    const double v = lines.trimmed().toDouble(&ok);
    return ok && v == 1.0;
}

ElementTarget ChooseElementTarget(int element, int part, const QString& kind, const QString& lines)
{
    ElementTarget t;
    if (element == -1)
        return t;
    t.set = ElementSet(element);
    t.index = ElementIndex(element);
    const bool inSets = t.set >= 1 && t.set <= kControlSetCount;
    auto control = [&](ControlFamily f) {
        t.family = f;
        t.kind = inSets ? ElementTarget::Kind::Control : ElementTarget::Kind::Nothing;
        return t;
    };
    switch (part) {
    case 1: return control(ControlFamily::Label);
    case 2: return control(ControlFamily::LabelH);
    case 3: return control(ControlFamily::Cmd);
    case 0: break;
    default: return t;
    }
    using namespace FieldKinds;
    if (kind == kText || kind == kTextDate || kind == kBrowse || kind == kFont || kind == kColor
        || kind == kEdit || kind == kEditOkato || kind == kTextHidden)
        return control(kind == kTextHidden || IsOneLine(lines) ? ControlFamily::Text : ControlFamily::TextM);
    if (kind == kCaption) return control(ControlFamily::Label);
    if (kind == kSeparator) return control(ControlFamily::Line);
    if (kind == kTable) return control(ControlFamily::FG);
    if (kind == kCombo) return control(ControlFamily::Cm);
    if (kind == kDate || kind == kTime) return control(ControlFamily::DT);
    if (kind == kCheckYes || kind == kCheckNo) return control(ControlFamily::Ch);
    if (kind == kCalculated) {
        if (element >= 0 && element <= kCalculatedStoreLast)
            t.kind = ElementTarget::Kind::CalculatedValue;
        return t;
    }
    return t;
}

int ElementFromControlName(const QString& objectName, std::optional<int> index)
{
    if (!index || *index < 0 || objectName.isEmpty())
        return -1;
    const QChar last = objectName.back();
    int set = 10;
    if (last >= QLatin1Char('1') && last <= QLatin1Char('9'))
        set = last.unicode() - '0';
    return (set - 1) * kSetSize + *index;
}
