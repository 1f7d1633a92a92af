#pragma once
// The documents of printing: one section instance, several joined into one,
// and the PDF of several, all from the same content; and the print template
// a section names. Pure apart from the files written (no window).
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

#include "dialogs/print_choices.h"

class QTextCursor;
class QTextDocument;

// Word documents are HTML saved as ".doc", which Word and Writer both open;
// Writer documents are OpenDocument text (".odt").
enum class PrintFormat { Word, Writer, Pdf };
// ".doc", ".odt" or ".pdf".
QString PrintFormatExtension(PrintFormat format);

// Appends the captions, values and tables of one section instance at the
// cursor, starting in the cursor's (empty) block.
using SectionContent = std::function<void(QTextCursor& cursor, int section, int instance)>;

// One document of the instances (section, instance) in the given order, each
// after the first starting on a new page.
std::unique_ptr<QTextDocument> ComposePrintDocument(const QList<std::pair<int, int>>& instances,
                                                    const SectionContent& content);

// Writes the document through a temporary file that replaces the path only
// when complete. False with the reason in `error` when it cannot be written.
bool WritePrintDocument(const QTextDocument& document, const QString& path, PrintFormat format, QString* error);

// The file a print template field names: a bare name lies in the program's
// template folder ("Шаблоны ГРТ"), anything else is a path as it stands.
QString PrintTemplatePath(const QString& fieldValue);

// "Открыть шаблон": the template file to open, or the message that says why
// none opens. hasTemplateField: the section of the current tab has a field
// "Файл шаблона документа"; value: that field's text in the tab's instance.
struct PrintTemplateChoice {
    QString path;     // the existing file to open; "" when message is set
    QString message;  // shown with the information icon
};
PrintTemplateChoice ChoosePrintTemplate(const QString& tabCaption, bool hasTemplateField, const QString& value);
