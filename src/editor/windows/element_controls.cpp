/*
 * Parses numeric definition columns via LeadingNumber, with a leading zero so empty text gives 0.
 */
#include "editor/windows/element_controls.h"

#include "app/utilities/number_helpers.h"

double ColumnNumber(const QString& text) { return LeadingNumber(QString(QLatin1Char('0') + text)); }
