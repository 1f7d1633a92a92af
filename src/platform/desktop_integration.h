#pragma once
#include <QString>

// The freedesktop side of the document file type: a MIME type for the
// extension and a desktop entry that opens such files with this program, both
// in the user's data folder (XDG_DATA_HOME).
inline constexpr const char* kDocumentMimeType = "application/x-rekontur-grt";

// Writes mime/packages/rekontur-grt.xml and applications/rekontur.desktop
// when their contents differ from what is there, and then lets
// update-mime-database (when installed) refresh the user's MIME cache.
// Returns false when a file could not be written.
bool InstallDesktopIntegration(const QString& description, const QString& extension,
                               const QString& executablePath);

QString MimePackageXml(const QString& description, const QString& extension);
QString DesktopEntryText(const QString& name, const QString& executablePath);
// One argument of a desktop entry's Exec key, quoted and escaped as the
// freedesktop desktop-entry format asks.
QString DesktopExecArgument(const QString& argument);
