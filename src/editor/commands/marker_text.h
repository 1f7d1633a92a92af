#pragma once
#include <QString>
#include <QStringList>

// Texts in angle brackets ("markers", e.g. the symbol "<pi>") and their brace
// form, and the column steps over address columns of a grid.

QString AddMarkerBrackets(const QString& text);     // Form1.СкобкиДобавить
QString RemoveMarkerBrackets(const QString& text);  // Form1.СкобкиУбрать
bool HasMarkerBrackets(const QString& text);        // Form1.ЕстьСкобки
// Form1.MarkersToBraces: "<token>" -> "{token}" for each symbol token, in order.
QString MarkersToBraces(const QString& text);

// Form1.TableColumnRow: the row of the k-th column definition (k from 1) whose
// table key equals `tableKey`, or -1.
int TableColumnRow(const QStringList& columnTableKeys, const QString& tableKey, int k);
// Form1.СдвигВправоАдрес / СдвигВлевоАдрес: how far the current column moves
// when the current column's key is `columnKey` (empty when there is none).
int AddressStepRight(const QString& columnKey);
int AddressStepLeft(const QString& columnKey);
