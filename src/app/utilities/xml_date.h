#pragma once
#include <QString>
#include <QStringView>

// A typed date to the XML date form "yyyy-MM-dd". The text is read as day,
// month and year, in that order, separated by ".", "/", blank, "," or "-"
// (one of them must occur exactly twice); one- and two-digit years 00-29 mean
// 2000-2029 and 30-99 mean 1930-1999. The user's locale plays no part. "",
// "-" and anything that is not a valid date give "".
// "05.03.2012" and "5.3.2012" give "2012-03-05".
QString ToXmlDate(QStringView text);
