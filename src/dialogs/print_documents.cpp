/*
 * Builds the print documents, writes them to disk, and resolves the print template that a section
 * names. ComposePrintDocument lays out the instances in the given order and leaves the content of
 * each to the caller's callback. WritePrintDocument renders the result in memory as PDF,
 * OpenDocument or HTML and only then commits the bytes to the target path. PrintTemplatePath turns
 * a field value into a file path, and ChoosePrintTemplate checks that path in a fixed order,
 * returning either the file or the message that says why none opens.
 */
#include "dialogs/print_documents.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include "app/process_names.h"
#include "app/program_folder.h"
#include "dialogs/texts.h"

QString PrintFormatExtension(PrintFormat format)
{
    switch (format) {
    case PrintFormat::Word: return QStringLiteral(".doc");
    case PrintFormat::Writer: return QStringLiteral(".odt");
    case PrintFormat::Pdf: return QStringLiteral(".pdf");
    }
    // Reached only when format holds a value outside the three enumerators.
    return {};
}

std::unique_ptr<QTextDocument> ComposePrintDocument(const QList<std::pair<int, int>>& instances,
                                                    const SectionContent& content)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    for (qsizetype i = 0; i < instances.size(); ++i) {
        // A page-break block goes before every instance except the first, so a single instance
        // produces no break at all.
        if (i > 0) {
            cursor.movePosition(QTextCursor::End);
            QTextBlockFormat newPage;
            newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(newPage, QTextCharFormat());
        }
        // Without a callback the document holds only the empty blocks and page breaks.
        if (content)
            content(cursor, instances[i].first, instances[i].second);
    }
    return document;
}

bool WritePrintDocument(const QTextDocument& document, const QString& path, PrintFormat format, QString* error)
{
    // The writers close the device they write to, which a file saved through
    // a temporary one does not allow: the bytes are made in memory first.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    bool made = true;
    if (format == PrintFormat::Pdf) {
        QPdfWriter pdf(&bytes);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(QFileInfo(path).completeBaseName());
        document.print(&pdf);
    } else {
        QTextDocumentWriter writer(&bytes, format == PrintFormat::Writer ? QByteArray("odf") : QByteArray("html"));
        // Only the text writers can report failure; the PDF branch always counts as made.
        made = writer.write(&document);
    }
    QSaveFile file(path);
    // Short-circuiting keeps the file from being opened when nothing was made, and commit replaces
    // the target only after a full-length write; QSaveFile discards its temporary file when commit
    // is never reached.
    const bool written = made && file.open(QIODevice::WriteOnly) && file.write(bytes.data()) == bytes.data().size()
                         && file.commit();
    if (!written && error)
        *error = made ? file.errorString() : QStringLiteral("документ не сформирован");
    return written;
}

QString PrintTemplatePath(const QString& fieldValue)
{
    const QString value = fieldValue.trimmed();
    // A value containing either separator is used as it stands, so "act.odt" becomes <program
    // folder>/<templates folder>/act.odt while "C:\t\act.odt" is left unchanged.
    if (value.isEmpty() || value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\')))
        return value;
    return JoinPath(JoinPath(ProgramFolder(), TemplatesFolderName), value);
}

PrintTemplateChoice ChoosePrintTemplate(const QString& tabCaption, bool hasTemplateField, const QString& value)
{
    const QString quoted = QLatin1Char('"') + tabCaption + QLatin1Char('"');
    // The checks run in order: the field is absent, then its value is blank, then the file is
    // missing; the first failure decides the message.
    if (!hasTemplateField)
        return {{}, PrintText::NoTemplateField.arg(quoted)};
    const QString path = PrintTemplatePath(value);
    if (path.isEmpty())
        return {{}, PrintText::NoTemplateSet.arg(quoted)};
    if (!QFileInfo(path).isFile())
        return {{}, PrintText::TemplateMissing.arg(path)};
    return {path, {}};
}
