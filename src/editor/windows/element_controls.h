#pragma once
#include <QString>

// Control families of the field controls and the element arithmetic the
// window uses to find them.
// TEMPORARY: the element arithmetic below stands in for the document
// definition's element addressing until it is merged; the names and
// signatures are the same, so the window code does not change then.

namespace Elements {
inline constexpr int kRowsPerInstance = 1000;
inline constexpr int kElementsPerSet = 30000;
inline constexpr int kControlSets = 10;
inline constexpr int kMaxInstances = 300;
inline constexpr int kLastElement = kMaxInstances * kRowsPerInstance;
}  // namespace Elements

constexpr int FloorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr int FloorMod(int a, int b) { return a - FloorDiv(a, b) * b; }
constexpr int ElementNumber(int instance, int fieldRow) { return (instance - 1) * Elements::kRowsPerInstance + fieldRow; }
constexpr int ElementFieldRow(int element)
{
    return FloorMod(FloorMod(element, Elements::kElementsPerSet), Elements::kRowsPerInstance);
}
constexpr int ElementInstance(int element) { return FloorDiv(element, Elements::kRowsPerInstance) + 1; }
constexpr int ElementControlSet(int element) { return FloorDiv(element, Elements::kElementsPerSet) + 1; }
constexpr int ElementIndex(int element) { return FloorMod(element, Elements::kElementsPerSet); }
int ElementNumberFromControl(const QString& objectName, int index);
QString ElementFamilyForKind(const QString& kind, const QString& lines);

// The number at the start of a definition column, read after a "0" so that an
// empty column counts as 0 (blanks skipped, "." as the decimal point).
double ColumnNumber(const QString& text);

// The ten families of field controls, by the names their members carry.
namespace Family {
inline const QString Text = QStringLiteral("Text");
inline const QString TextM = QStringLiteral("TextM");
inline const QString Label = QStringLiteral("Label");
inline const QString LabelH = QStringLiteral("LabelH");
inline const QString Cmd = QStringLiteral("Cmd");
inline const QString Line = QStringLiteral("Line");
inline const QString FG = QStringLiteral("FG");
inline const QString Cm = QStringLiteral("Cm");
inline const QString DT = QStringLiteral("DT");
inline const QString Ch = QStringLiteral("Ch");
}  // namespace Family
