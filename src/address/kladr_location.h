#pragma once
#include <QString>
#include <QStringList>

// Where the KLADR database is looked for, in this order: the path named by the
// settings field "ПутьККладр" (when not empty), "Гравион ФИАС/kladr.sqlite" in
// each system data folder and in the user's documents folder, and
// "kladr.sqlite" in the program folder.
QStringList KladrDatabaseCandidates(const QString& settingsPath);

// The first candidate that exists as a file (a folder does not count); ""
// when none does. With an empty settings path only the fixed places count
// (the computation of the field "ПутьККладр").
QString FirstExistingKladrDatabase(const QString& settingsPath);

// The database the address dialog opens: the first existing candidate, or the
// program folder's candidate (untested) when none exists.
QString LocateKladrDatabase(const QString& settingsPath);
