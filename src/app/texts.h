#pragma once
#include <QString>

// The shell's own texts: file names and messages exactly as the program shows them.

// User manual.
inline const QString kManualFileName = QStringLiteral("Руководство пользователя.doc");
inline const QString kManualFileName05 = QStringLiteral("Руководство пользователя 05.doc");
inline const QString kManualFileName03 = QStringLiteral("Руководство пользователя 03.doc");
inline const QString kManualNotFoundIntro =
    QStringLiteral("Руководство пользователя не найдено. Оно должно находиться в папке программы: ");
inline const QString kManualNotFoundInFile = QStringLiteral(" в файле: ");
inline const QString kManualCannotOpenIntro = QStringLiteral("Не удается открыть Руководство пользователя.");
inline const QString kManualHowToOpen = QStringLiteral(" Для открытия Руководства пользователя выполните: Пуск - Программы - ");
inline const QString kManualHowToOpenEnd =
    QStringLiteral(" - Руководство пользователя, либо найдите файл руководства самостоятельно с помощью Проводника.");

namespace ShellText {
inline const QString UnexpectedError = QStringLiteral("Произошла непредвиденная ошибка. ");

// Splash window.
inline const QString SplashProductName = QStringLiteral("Гравион:");
inline const QString SplashProduct = QStringLiteral("Реконтур");
inline const QString SplashVersionPrefix = QStringLiteral("Версия ");
inline const QString SplashAudience = QStringLiteral("Программа для сотрудников органов власти");
inline const QString SplashDescription =
    QStringLiteral("Программа создания электронных документов для внесения в ГКН");
}  // namespace ShellText
