/*
 * Decides whether an entered house belongs to a classifier house list. MakeHouseKey turns the
 * house, building and construction texts into one key: each piece splits at its first blank into a
 * number and a type word, and the building piece depends on the house piece and the construction
 * text. HouseListContains splits the comma-separated list, and each element is either a numeric
 * range, optionally even-only or odd-only, or an exact name. A range element tests the key's
 * leading number, and a name element compares the whole key, ignoring case.
 */
#include "address/house_matching.h"

#include <QStringList>

#include <cmath>

namespace {

struct HousePiece {
    bool hasType = false;
    QString number;  // text before the first blank
    QString type;    // rest after the first blank, lower-cased
};

// Only the first blank splits the piece, so "5 лит а" gives number "5" and type "лит а".
HousePiece SplitPiece(const QString& text)
{
    HousePiece p;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        p.number = text;
        return p;
    }
    p.hasType = true;
    p.number = text.left(blank);
    p.type = text.mid(blank + 1).toLower();
    return p;
}

// Types other than the two recognised ones are dropped, so "12 д" gives "12".
QString HouseKeyPiece(const QString& h)
{
    if (h.isEmpty())
        return QString();
    const HousePiece p = SplitPiece(h);
    if (!p.hasType)
        return h;
    if (p.type == QStringLiteral("вл"))
        return QStringLiteral("влд") + p.number;
    if (p.type == QStringLiteral("сооружение"))
        return QStringLiteral("сооружение") + p.number;
    return p.number;
}

// The "вл" type becomes "влд" only when there is no house piece. Otherwise it falls through to the
// "к" prefix.
QString BuildingKeyPiece(const QString& b, const QString& housePiece, const QString& c)
{
    if (b.isEmpty())
        return QString();
    const HousePiece p = SplitPiece(b);
    if (!p.hasType)
        return QStringLiteral("к") + b;
    if (p.type == QStringLiteral("вл") && housePiece.isEmpty())
        return QStringLiteral("влд") + p.number;
    if (p.type == QStringLiteral("сооружение"))
        return QStringLiteral("сооружение") + p.number;
    // The "строение" type maps to "стр" only when the construction text is empty or mentions
    // "литера". Otherwise it is written as a building.
    if (p.type == QStringLiteral("строение") && (c.isEmpty() || c.contains(QStringLiteral("литера"))))
        return QStringLiteral("стр") + p.number;
    return QStringLiteral("к") + p.number;
}

QString ConstructionKeyPiece(const QString& c, const QString& buildingPiece)
{
    if (c.isEmpty())
        return QString();
    const HousePiece p = SplitPiece(c);
    if (!p.hasType)
        return QStringLiteral("стр") + c;
    if (p.type == QStringLiteral("литера"))
        return QStringLiteral("литер") + p.number;
    // "сооружение" and "корп" keep their own prefix only when there is no building piece.
    // Otherwise they become a "стр" construction.
    if (p.type == QStringLiteral("сооружение") && buildingPiece.isEmpty())
        return QStringLiteral("сооружение") + p.number;
    if (p.type == QStringLiteral("корп") && buildingPiece.isEmpty())
        return QStringLiteral("к") + p.number;
    return QStringLiteral("стр") + p.number;
}

// The decimal number at the start of the text (digits, optionally a point and
// more digits); 0 when the text does not start with a digit.
double LeadingNumber(const QString& text)
{
    const auto isDigit = [&text](qsizetype i) {
        return i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
    };
    qsizetype i = 0;
    while (isDigit(i))
        ++i;
    if (i == 0)
        return 0;
    // For example, "12.5а" gives 12.5, "12.а" gives 12 and "а12" gives 0.
    if (i < text.size() && text[i] == QLatin1Char('.') && isDigit(i + 1)) {
        ++i;
        while (isDigit(i))
            ++i;
    }
    return text.left(i).toDouble();
}

// Nearest integer, an exact half going to the even neighbour.
long long RoundHalfEven(double v)
{
    // std::nearbyint follows the current rounding mode, which by default rounds to nearest with
    // ties to even, so 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(std::nearbyint(v));
}

bool ElementContains(QString e, const QString& key)
{
    enum class Parity { Any, Even, Odd } parity = Parity::Any;
    double lower = 1;
    double upper = 999;
    bool range = false;
    // A leading Ч makes the element an even-only range and a leading Н an odd-only one. Both
    // default to 1..999 unless a dash gives bounds.
    if (!e.isEmpty() && e[0].toUpper() == QChar(0x0427)) {  // Ч
        parity = Parity::Even;
        e.remove(0, 1);
        range = true;
    }
    if (!e.isEmpty() && e[0].toUpper() == QChar(0x041D)) {  // Н
        parity = Parity::Odd;
        e.remove(0, 1);
        range = true;
    }
    // "(10-20)" loses its brackets and gives lower 10, upper 20, each from the leading number on
    // its side of the first dash.
    if (e.contains(QLatin1Char('-'))) {
        range = true;
        e.remove(QLatin1Char('('));
        e.remove(QLatin1Char(')'));
        lower = static_cast<double>(RoundHalfEven(LeadingNumber(e)));
        upper = static_cast<double>(RoundHalfEven(LeadingNumber(e.mid(e.indexOf(QLatin1Char('-')) + 1))));
    }
    if (range) {
        // A range only matches keys that start with a digit, so a key like "влд5" never falls in a
        // range.
        if (key.isEmpty() || key[0] < QLatin1Char('0') || key[0] > QLatin1Char('9'))
            return false;
        const double v = LeadingNumber(key);
        // An upper bound of 999 is treated as open, widening it to 10000. For example, "Ч" alone
        // admits key "14к2" (14 is even) but not "15".
        const double limit = upper == 999 ? 10000 : upper;
        if (v < lower || v > limit)
            return false;
        if (parity == Parity::Any)
            return true;
        const bool even = RoundHalfEven(v) % 2 == 0;
        return parity == Parity::Even ? even : !even;
    }
    if (key.compare(e, Qt::CaseInsensitive) == 0)
        return true;
    const QString vld = QStringLiteral("влд");
    // Keys with "влд" are tried a second time with that text replaced by "двлд".
    if (key.contains(vld)) {
        QString alt = key;
        alt.replace(vld, QStringLiteral("двлд"));
        return alt.compare(e, Qt::CaseInsensitive) == 0;
    }
    return false;
}

}  // namespace

// The order matters because the building piece needs the house piece and the construction piece
// needs the building piece. For example, "12", "2" and "" give "12" + "к2" = "12к2".
QString MakeHouseKey(const QString& h, const QString& b, const QString& c)
{
    const QString house = HouseKeyPiece(h);
    const QString building = BuildingKeyPiece(b, house, c);
    const QString construction = ConstructionKeyPiece(c, building);
    return house + building + construction;
}

bool HouseListContains(const QString& houseList, const QString& key)
{
    if (houseList.isEmpty())
        return false;
    // The list is expected without blanks, as the resolver passes it, and each comma-separated
    // element is tested until one matches.
    const QStringList elements = houseList.split(QLatin1Char(','));
    for (const QString& e : elements)
        if (ElementContains(e, key))
            return true;
    return false;
}
