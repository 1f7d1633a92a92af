#pragma once
#include <QString>

// Texts of the font and symbol dialogs.
namespace DialogTexts {
inline const QString FontCaption = QStringLiteral("Выбор шрифта");
inline const QString SymbolCaption = QStringLiteral("Вставка символа");
inline const QString Ok = QStringLiteral("OK");
inline const QString Cancel = QStringLiteral("Отмена");
inline const QString FontSample = QStringLiteral("Образец шрифта");
inline const QString DefaultFont = QStringLiteral("Times New Roman");
}  // namespace DialogTexts
