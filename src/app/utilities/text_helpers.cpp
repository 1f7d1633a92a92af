/*
 * Trims and collapses spaces only, which underlies both field cleaning and caption squeezing.
 * LimitedLength and FittingInsertion count characters the same way, so a box's length limit and
 * its insertion cut agree.
 */
#include "app/utilities/text_helpers.h"

namespace {

QString CollapseSpaceRuns(QString text)
{
    // Repeats until no pair is left: four spaces become two on the first pass and one on the
    // second.
    const QString two(2, QLatin1Char(' '));
    while (text.contains(two))
        text.replace(two, QStringLiteral(" "));
    return text;
}

}  // namespace

QString TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin).toString();
}

QString CleanFieldText(QStringView text, bool dashMeansEmpty)
{
    QString s = TrimBlanks(text);
    // Stops at one character, so a text that is only one LF stays as it is.
    while (s.size() > 1) {
        const QChar last = s.back();
        if (last != QLatin1Char('\n') && last != QLatin1Char('\r') && last != QChar(0))
            break;
        s.chop(1);
    }
    s = TrimBlanks(CollapseSpaceRuns(std::move(s)));
    s.remove(QChar(30));

    const QString dash = QStringLiteral("-");
    if (dashMeansEmpty && s == dash)
        return QString();
    // "-" itself reaches this point only when dashMeansEmpty is off, and it is kept.
    if (!s.isEmpty() && s != dash && s.contains(QLatin1Char('-'))) {
        bool onlyDashesAndSpaces = true;
        for (QChar c : s)
            if (c != QLatin1Char('-') && c != QLatin1Char(' ')) {
                onlyDashesAndSpaces = false;
                break;
            }
        if (onlyDashesAndSpaces)
            return dashMeansEmpty ? QString() : dash;
    }
    return s;
}

QString SqueezeSpaces(QStringView text)
{
    if (text.isEmpty())
        return QString();
    QString s = text.toString();
    s.replace(QLatin1Char('*'), QLatin1Char(' '));
    return CollapseSpaceRuns(TrimBlanks(s));
}

qsizetype LimitedLength(QStringView text, bool lineBreaksAsTwo)
{
    return text.size() + (lineBreaksAsTwo ? text.count(QLatin1Char('\n')) : 0);
}

QString FittingInsertion(QStringView inserted, qsizetype room, bool lineBreaksAsTwo)
{
    qsizetype taken = 0;
    // Stops before the first character whose cost would pass room. Example: room 3 and "a\nb" with
    // lineBreaksAsTwo cost 1, 3 and 4 in turn, so "a\n" is kept.
    for (qsizetype used = 0; taken < inserted.size(); ++taken) {
        used += lineBreaksAsTwo && inserted[taken] == QLatin1Char('\n') ? 2 : 1;
        if (used > room)
            break;
    }
    return inserted.left(taken).toString();
}
