/*
 * Holds the two tables of address element types and the rules that make an element's text end in a
 * type abbreviation. Each table is built once from flat lists of alternating abbreviation and full
 * name. FindTrailingType tries the last one to three words of a text as a type and reports one of
 * four outcomes. The set-A normaliser acts on that outcome silently, while the set-B normaliser
 * asks the user before it appends a default type. MoveLastWordToFront reorders a "name type" text.
 */
#include "address/address_types.h"

#include "address/texts.h"
#include "app/asker.h"
#include "definition/address_type_tables.h"

TypeLevel TypeLevelFromFlatList(const QStringList& flat)
{
    TypeLevel level;
    // The loop steps in pairs and stops before a lone last item, so a list of 5 gives 2 pairs.
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
        level.append({flat[i], flat[i + 1]});
    return level;
}

namespace {
TypeTable TypeTableFromLevels(const AddressTypeLevels& levels)
{
    TypeTable table;
    // Levels beyond the table's 11 slots are ignored, and missing ones stay empty.
    for (size_t i = 0; i < table.size() && i < levels.size(); ++i)
        table[i] = TypeLevelFromFlatList(levels[i]);
    return table;
}
}  // namespace

const TypeTable& AddressTypes()
{
    // A function-local static is built on the first call only, and C++ makes that initialisation
    // happen once, even across threads.
    static const TypeTable table = TypeTableFromLevels(AddressTypeTable());
    return table;
}

const TypeTable& LocationTypes()
{
    static const TypeTable table = TypeTableFromLevels(LocationTypeTable());
    return table;
}

const TypeLevel& TypeTableLevel(const TypeTable& table, int level)
{
    // This is static because the result is returned by reference and must outlive the call.
    static const TypeLevel kEmpty;
    if (level < 0 || level >= kAddressLevelCount)
        return kEmpty;
    return table[static_cast<size_t>(level)];
}

QString DefaultTypeAbbrev(const TypeTable& table, int level)
{
    const TypeLevel& pairs = TypeTableLevel(table, level);
    return pairs.isEmpty() ? QString() : pairs.first().abbrev;
}

QString GetTypeAbbrev(const QString& text, int level, const TypeTable& table)
{
    const TypeLevel& pairs = TypeTableLevel(table, level);
    const QString lower = text.toLower();
    // The abbreviation pass runs first and returns the caller's own spelling. For example, "УЛ"
    // comes back as "УЛ" if the level holds "ул", while a full-name match returns the table's
    // abbreviation.
    for (const TypePair& p : pairs)
        if (p.abbrev.toLower() == lower)
            return text;
    for (const TypePair& p : pairs)
        if (p.fullName.toLower() == lower)
            return p.abbrev;
    return QString();
}

namespace {

// Trim, then one pass that turns every pair of blanks into one blank.
QString SqueezeOnce(const QString& text)
{
    QString s = text.trimmed();
    // QString::replace is not repeated, so four blanks become two and three become two. Words
    // split from the result can therefore be empty.
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s;
}

enum class NormalizeStep { Found, OneWord, NoType, Empty };

struct NormalizeOutcome {
    NormalizeStep step;
    QString text;  // the result for Found / Empty
};

NormalizeOutcome FindTrailingType(const QString& text, int level, const TypeTable& table)
{
    const QString squeezed = SqueezeOnce(text);
    if (squeezed.isEmpty())
        return {NormalizeStep::Empty, text};
    const QStringList words = squeezed.split(QLatin1Char(' '));
    if (words.size() == 1)
        return {NormalizeStep::OneWord, squeezed};
    // Longer phrases first, so "ж/д станция" wins over "станция".
    const int maxWords = level >= 7 ? 1 : 3;
    for (int n = maxWords; n >= 1; --n) {
        // At least one word must remain in front of the type, so a two-word text tries only its
        // last word.
        if (words.size() < n + 1)
            continue;
        // With four words A B C D, n=3 tries "B C D", then "C D", then "D".
        const QString candidate = words.mid(words.size() - n).join(QLatin1Char(' '));
        const QString abbrev = GetTypeAbbrev(candidate, level, table);
        if (!abbrev.isEmpty()) {
            QString result = squeezed;
            result.replace(candidate, abbrev, Qt::CaseSensitive);
            return {NormalizeStep::Found, result};
        }
    }
    return {NormalizeStep::NoType, squeezed};
}

}  // namespace

QString NormalizeAddressElement(const QString& text, int level, const TypeTable& tableA)
{
    // Level 0 and out-of-range levels have no types, so the text is returned untouched, without
    // even trimming.
    if (TypeTableLevel(tableA, level).isEmpty())
        return text;
    const NormalizeOutcome out = FindTrailingType(text, level, tableA);
    const QString def = DefaultTypeAbbrev(tableA, level);
    switch (out.step) {
    case NormalizeStep::Empty:
    case NormalizeStep::Found:
        return out.text;
    case NormalizeStep::OneWord:
        // A single word gets the default type, e.g. "Советская" becomes "Советская " plus the
        // level's first abbreviation.
        return out.text + QLatin1Char(' ') + def;
    case NormalizeStep::NoType:
        break;
    }
    // The trimmed original is used here, not the squeezed text, so inner runs of blanks are kept.
    return text.trimmed() + QLatin1Char(' ') + def;
}

QString LocationLevelLabel(int level)
{
    static const QStringList kLabels = {
        QString(),
        QStringLiteral("Район"),
        QStringLiteral("Муниципальное образование"),
        QStringLiteral("Городской район"),
        QStringLiteral("Сельсовет"),
        QStringLiteral("Населенный пункт"),
        QStringLiteral("Улица"),
        QStringLiteral("Дом"),
        QStringLiteral("Корпус"),
        QStringLiteral("Строение"),
        QStringLiteral("Квартира"),
    };
    // The level is range-checked, so a bad level yields "" instead of an index error.
    return level >= 0 && level < kLabels.size() ? kLabels[level] : QString();
}

QString NormalizeLocationElement(const QString& text, int level, const TypeTable& tableB)
{
    if (TypeTableLevel(tableB, level).isEmpty())
        return text;
    const NormalizeOutcome out = FindTrailingType(text, level, tableB);
    const QString def = DefaultTypeAbbrev(tableB, level);
    QString question;
    QString withDefault;
    switch (out.step) {
    case NormalizeStep::Empty:
    case NormalizeStep::Found:
        return out.text;
    case NormalizeStep::OneWord:
        question = AddressTexts::kTypeMissing;
        withDefault = out.text + QLatin1Char(' ') + def;
        break;
    case NormalizeStep::NoType:
        question = AddressTexts::kTypeMissingOrWrong;
        withDefault = text.trimmed() + QLatin1Char(' ') + def;
        break;
    }
    // The question text's first placeholder takes the level's label and the second takes the
    // lower-cased default type.
    const int answer = MsgBox(question.arg(LocationLevelLabel(level), def.toLower()), Msg::YesNo | Msg::Question);
    return answer == Msg::Yes ? withDefault : AddressTexts::kError;
}

QString MoveLastWordToFront(const QString& text, bool cut)
{
    // The cut result keeps the trailing blank because it takes p+1 characters.
    const qsizetype p = text.lastIndexOf(QLatin1Char(' '));
    if (p < 0)
        return text;
    if (cut)
        return text.left(p + 1);
    return text.mid(p + 1) + QLatin1Char(' ') + text.left(p + 1);
}
