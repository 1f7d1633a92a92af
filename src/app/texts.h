#pragma once
#include <QString>

// Texts of the application shell shown to the user.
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
