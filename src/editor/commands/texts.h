#pragma once
#include <QString>
#include <QStringList>

// Texts of the editing commands and editor services.
namespace CommandTexts {
inline const QString kProductName = QStringLiteral("Гравион: Реконтур");
inline constexpr int kVersionMajor = 4, kVersionMinor = 1, kVersionRevision = 0;
// Symbol tokens of the symbol dialog, in the order markers are turned into braces.
inline const QStringList kSymbolTokens = {QStringLiteral("sqrt"),  QStringLiteral("delta"), QStringLiteral("2"),
                                          QStringLiteral("rho"),   QStringLiteral("alpha"), QStringLiteral("beta"),
                                          QStringLiteral("sigma"), QStringLiteral("pi"),    QStringLiteral("summa")};
}  // namespace CommandTexts
