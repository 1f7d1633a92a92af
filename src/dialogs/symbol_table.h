#pragma once
#include <QString>

#include <array>

// The symbols offered by the symbol dialog, in list order: the caption shown
// and the text inserted into a field or cell.
struct SymbolChoice {
    const char* caption;  // UTF-8
    const char16_t* text;
};

inline constexpr std::array<SymbolChoice, 10> kSymbolChoices{{
    {"Корень", u"<sqrt>"},
    {"Дельта", u"<delta>"},
    {"Плюс-минус", u"\u00B1"},
    {"Квадрат", u"<2>"},
    {"Альфа", u"<alpha>"},
    {"Бета", u"<beta>"},
    {"Ро", u"<rho>"},
    {"Сигма", u"<sigma>"},
    {"Пи", u"<pi>"},
    {"Сумма (сигма)", u"<summa>"},
}};

// The row chosen last in the symbol dialog; it opens on that row next time.
inline int LastSymbolIndex = 0;
