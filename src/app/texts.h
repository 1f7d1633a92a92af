/*
 * Holds the shell's fixed user-facing texts in two blocks of ShellText: the manual's file names
 * with the pieces of the messages shown when it is missing or cannot be opened, and the start-up
 * error prefix with the splash window's texts. The message pieces are concatenated with paths and
 * names by whoever uses them, so their leading and trailing spaces are part of the text.
 */
#pragma once
#include <QString>

// The shell's own texts: file names and messages exactly as the program shows them.

namespace ShellText {
// User manual.
inline const QString ManualFileName = QStringLiteral("Руководство пользователя.doc");
// Two variants of the manual file name, with the suffixes 05 and 03, beside the plain name.
inline const QString ManualFileName05 = QStringLiteral("Руководство пользователя 05.doc");
inline const QString ManualFileName03 = QStringLiteral("Руководство пользователя 03.doc");
inline const QString ManualNotFoundIntro =
    QStringLiteral("Руководство пользователя не найдено. Оно должно находиться в папке программы: ");
inline const QString ManualNotFoundInFile = QStringLiteral(" в файле: ");
inline const QString ManualCannotOpenIntro = QStringLiteral("Не удается открыть Руководство пользователя.");
inline const QString ManualHowToOpen = QStringLiteral(" Для открытия Руководства пользователя выполните: Пуск - Программы - ");
inline const QString ManualHowToOpenEnd =
    QStringLiteral(" - Руководство пользователя, либо найдите файл руководства самостоятельно с помощью Проводника.");
}  // namespace ShellText

namespace ShellText {
// The trailing space separates it from the exception text RunStartup appends.
inline const QString UnexpectedError = QStringLiteral("Произошла непредвиденная ошибка. ");

// Splash window.
inline const QString SplashProductName = QStringLiteral("Гравион:");
inline const QString SplashProduct = QStringLiteral("Реконтур");
// The trailing space separates it from the version text Form_Load appends.
inline const QString SplashVersionPrefix = QStringLiteral("Версия ");
inline const QString SplashAudience = QStringLiteral("Программа для сотрудников органов власти");
inline const QString SplashDescription =
    QStringLiteral("Программа создания электронных документов для внесения в ГКН");
}  // namespace ShellText
