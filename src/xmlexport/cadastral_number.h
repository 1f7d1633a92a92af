#pragma once
#include <QString>

// Kinds of cadastral number a field or a table column can expect.
enum CadastralNumberKind : int {
    CadastralDistrict = 0,       // ХХ:ХХ
    CadastralQuarter = 1,        // ХХ:ХХ:ХХХХХХХ
    CadastralParcel = 2,         // ХХ:ХХ:ХХХХХХХ:N
    CadastralDesignation = 3,    // ХХ:ХХ:ХХХХХХХ:N/Обозначение, or :ЗУ1
    CadastralRealty = 4,         // ХХ:ХХ:ХХХХХХХ:N:NОН
    CadastralPremises = 5,       // ХХ:ХХ:ХХХХХХХ:N:NОН:Nпом
};

// The characters that belong in a cadastral number (digits, ":", "/", "(",
// ")"), in their order.
QString KeepCadastralChars(const QString& text);

// The shape of a value: "-1" without ":", a kind digit, or that digit followed
// by "1" when one of the parts has a wrong length ("61" for six ":" and more).
QString ClassifyCadastralNumber(const QString& value, int expectedKind);

// Checks a value that must be a cadastral number of the given kind, writes the
// findings (when writeFindings is set) into the save protocol (saveMode) or the
// XML export protocol, and returns the value cleaned of foreign characters.
// row is -1 for a field, else the grid row; tableCaption is "" for a field.
// strict turns every doubt into an error. The last argument has no effect.
QString CheckCadastralNumberField(const QString& value, int expectedKind, const QString& caption, int row,
                                  const QString& tableCaption, bool saveMode, bool writeFindings, bool strict,
                                  int unused = 0);
