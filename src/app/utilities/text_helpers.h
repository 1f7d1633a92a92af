#pragma once
#include <QString>
#include <QStringView>

// Cleaning of typed values and captions. Pure; never fail. A "blank" here is
// the space character only: tabs, CR, LF and NUL are not trimmed.

// The text without spaces at either end.
QString TrimBlanks(QStringView text);

// The standard cleaning of a value typed into a field or cell: trimmed,
// trailing CR, LF and NUL dropped while more than one character is left, runs
// of spaces made one, trimmed again, every character 30 removed. A text made
// only of dashes and spaces ("--", "- -", but not "" ) then gives "" when
// dashMeansEmpty is set and "-" when it is not; "-" itself gives "" with the
// flag and stays "-" without it.
QString CleanFieldText(QStringView text, bool dashMeansEmpty);

// Every "*" made a space, trimmed, runs of spaces made one. Window captions
// are compared through it.
QString SqueezeSpaces(QStringView text);

// Of a text typed or pasted into a box held to a maximum length, the front
// part that fits into `room` more characters (none when room is 0 or less).
// With lineBreaksAsTwo an LF counts as the CR LF a saved value gives it.
QString FittingInsertion(QStringView inserted, qsizetype room, bool lineBreaksAsTwo = false);
// The length a maximum length holds a text to, counted as FittingInsertion does.
qsizetype LimitedLength(QStringView text, bool lineBreaksAsTwo = false);
