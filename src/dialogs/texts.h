#pragma once
#include <QString>

// Texts of the auxiliary windows.
namespace DialogTexts {
inline const QString kBrowseFolderTitle = QStringLiteral("Выберите папку:");
inline const QString kDriveCaption = QStringLiteral("Выбор диска");
inline const QString kDriveFrame = QStringLiteral("Выберите диск:");
inline const QString kOk = QStringLiteral("OK");
inline const QString kCancel = QStringLiteral("Отмена");
inline const QString kDriveMissing = QStringLiteral(
    "Выбранный диск не существует, либо не готов носитель. Выберите другой диск или нажмите Отмена.");
}  // namespace DialogTexts
