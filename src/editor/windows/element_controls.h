#pragma once
#include <QString>

#include "definition/element_addressing.h"

// The ten families of field controls, by the names their members carry
// ("Text3" is set 3 of family Text).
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

// The number of a numeric definition column, read after a "0" so that an
// empty column counts as 0.
double ColumnNumber(const QString& text);
