#pragma once
#include <QString>

// Names and keys the document definition uses, kept in one place.
namespace DefinitionTexts {
// The table-settings files in the program folder.
inline const QString kTableSettingsFile02 = QStringLiteral("inigrt.txt");
inline const QString kTableSettingsFile03 = QStringLiteral("inigrt_03.txt");
// First value of a field-height record in the table-settings file.
inline const QString kHeightRecord = QStringLiteral("Размер");
// Key of the auto-save field (`Form1.lAuto`).
inline const QString kAutoSaveFieldKey = QStringLiteral("МПАвтоФайл");

// Field kinds the definition itself looks at.

// Dictionary of the schema-version texts.
inline const QString kVersionDictionary = QStringLiteral("dVersion");

// The compiled-in table texts.
inline const QString kFields02 = QStringLiteral(":/definition/fields_02.txt");
inline const QString kColumns02 = QStringLiteral(":/definition/columns_02.txt");
inline const QString kFields03 = QStringLiteral(":/definition/fields_03.txt");
inline const QString kColumns03 = QStringLiteral(":/definition/columns_03.txt");
inline const QString kFields05 = QStringLiteral(":/definition/fields_05.txt");
inline const QString kColumns05 = QStringLiteral(":/definition/columns_05.txt");
inline const QString kDictionaries02 = QStringLiteral(":/classifiers/dictionaries_02.txt");
inline const QString kDictionaries0305 = QStringLiteral(":/classifiers/dictionaries_0305.txt");
}  // namespace DefinitionTexts
