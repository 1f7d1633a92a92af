#pragma once
#include <QString>

// The folder that the original kept "beside the program": REKONTUR_HOME when
// set, otherwise the per-user data folder (e.g. ~/.local/share/rekontur).
// Always without a trailing "/".
QString ProgramFolder();

// Joins a folder and a name with "/" (no doubled separator).
QString JoinPath(const QString& folder, const QString& name);
