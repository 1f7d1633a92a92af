/*
 * Converts between field widgets and the text form the document stores. ControlValue picks the
 * widget type by qobject_cast and reads its value, normalizing line breaks or formatting dates and
 * times with the fixed formats. ShowControlValue goes the other way: it turns CR LF into LF for
 * text boxes, matches list items, and parses dates and times with several formats before falling
 * back to the system locale.
 */
#include "editor/windows/control_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include "document/document_model.h"
#include "document/texts.h"

namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

QDate ParseDate(const QString& text)
{
    const QString t = text.trimmed();
    // Formats are tried in order. For example, "05.03.2024" matches the first format, while
    // "5.3.2024" fails it because dd needs two digits and is then read by "d.M.yyyy".
    for (const QString& format : {kDateFormat, QStringLiteral("d.M.yyyy"), QStringLiteral("dd.MM.yy")}) {
        const QDate d = QDate::fromString(t, format);
        if (d.isValid())
            return d;
    }
    // When no format and no locale reading fits, the result is an invalid QDate, which
    // ShowControlValue treats as "leave the picker as it is".
    return QLocale::system().toDate(t, QLocale::ShortFormat);
}

QTime ParseTime(const QString& text)
{
    const QString t = text.trimmed();
    for (const QString& format : {kTimeFormat, QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime time = QTime::fromString(t, format);
        if (time.isValid())
            return time;
    }
    return QLocale::system().toTime(t, QLocale::LongFormat);
}

}  // namespace

QString ShownLineBreaks(const QString& text)
{
    // The text is copied only when it holds a CR; only CR LF pairs are replaced, so a lone CR is
    // kept.
    return text.contains(u'\r') ? QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : text;
}

std::optional<QString> ControlValue(const QWidget* w, ValueForm form)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return NormalizeLineBreaks(line->text());
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return NormalizeLineBreaks(memo->toPlainText());
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return NormalizeLineBreaks(combo->currentText());
    if (const auto* check = qobject_cast<const QCheckBox*>(w))
        return check->isChecked() ? DocTexts::kTicked : DocTexts::kUnticked;
    // One QDateTimeEdit serves both forms; the form decides whether its time or its date is read.
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(w))
        return form == ValueForm::Time ? date->time().toString(kTimeFormat) : date->date().toString(kDateFormat);
    return std::nullopt;
}

void ShowControlValue(QWidget* w, ValueForm form, const QString& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(ShownLineBreaks(value));
        line->setCursorPosition(0);  // the box shows the value's beginning
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(ShownLineBreaks(value));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An editable combo shows any text. A fixed list switches only to an exactly matching item
        // and otherwise keeps its current selection.
        if (combo->isEditable())
            combo->setEditText(ShownLineBreaks(value));
        else if (const int i = combo->findText(value); i >= 0)
            combo->setCurrentIndex(i);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        // The comparison is made after trimming and upper-casing, so any other text, empty
        // included, unticks the box.
        check->setChecked(value.trimmed().toUpper() == DocTexts::kTicked);
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
        if (form == ValueForm::Time) {
            if (const QTime t = ParseTime(value); t.isValid())
                date->setTime(t);
        } else if (const QDate d = ParseDate(value); d.isValid()) {
            date->setDate(d);
        }
    }
}
