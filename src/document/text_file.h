#pragma once
#include <QString>
#include <optional>

// Text files the program keeps for itself, in Windows-1251 so that they move
// between this program and the Windows one.

// The whole file decoded, or nothing when it cannot be read.
std::optional<QString> ReadAnsiFile(const QString& path);

// Writes the text through a temporary file that replaces the target only when
// everything was written; false (with the reason) leaves the old file as it was.
bool WriteAnsiFileAtomically(const QString& path, const QString& text, QString* error = nullptr);

// Appends to an existing file; false when it cannot be opened or written.
bool AppendAnsiFile(const QString& path, const QString& text);

// Copies a file to its backup name, replacing an older backup.
bool CopyToBackup(const QString& path, const QString& backupPath);

// "listgrt.txt" -> "listgrt_bak.txt".
QString BackupName(const QString& path);
