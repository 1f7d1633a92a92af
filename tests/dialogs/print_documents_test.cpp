/*
 * Tests ComposePrintDocument and WritePrintDocument. ComposePrintDocument calls a content callback
 * once per (section, instance) pair in the order given, building one QTextDocument in which each
 * instance after the first begins on a new page. WritePrintDocument saves that document as Word,
 * Writer or PDF, reports an error text on failure and leaves no file behind.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "dialogs/print_documents.h"
#include "platform/archiver.h"

namespace {

// Each instance: its heading and one line.
void Content(QTextCursor& cursor, int section, int instance)
{
    // Each instance is a heading block followed by a value block, so three instances give six
    // blocks.
    cursor.insertText(QStringLiteral("Раздел %1 (%2)").arg(section).arg(instance));
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("значение"));
}

TEST(PrintDocuments, ComposedInstancesEachStartANewPageInTheGivenOrder)
{
    const auto doc = ComposePrintDocument({{3, 1}, {0, 2}, {1, 1}}, Content);
    // Splitting on both the paragraph separator and the newline gives one entry per block,
    // whichever separator the plain text uses.
    const QStringList blocks = doc->toPlainText().split(QChar::ParagraphSeparator).join(u'\n').split(u'\n');
    EXPECT_EQ(blocks, (QStringList{"Раздел 3 (1)", "значение", "Раздел 0 (2)", "значение", "Раздел 1 (1)", "значение"}));
    int breaks = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        breaks += b.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore ? 1 : 0;
    // Only the first block of each later instance carries the page break; the first instance and
    // the value blocks carry none.
    EXPECT_EQ(breaks, 2);  // before the second and the third instance, on their first line only
}

TEST(PrintDocuments, WritesEachFormatAndReportsAFailedWrite)
{
    QTemporaryDir dir;
    const auto doc = ComposePrintDocument({{0, 1}, {1, 1}}, Content);
    struct Case {
        PrintFormat format;
        std::function<bool(const QString& path)> looksRight;
    };
    const Case cases[] = {
        {PrintFormat::Word,
         [](const QString& path) {
             QFile f(path);
             // The Word output is checked as text carrying a CSS page break.
             return f.open(QIODevice::ReadOnly) && f.readAll().contains("page-break-before:always");
         }},
        {PrintFormat::Writer, [](const QString& path) { return Archiver::readEntry(path, "content.xml").has_value(); }},
        {PrintFormat::Pdf,
         [](const QString& path) {
             QFile f(path);
             // A PDF is recognised by its "%PDF-" header.
             return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
         }},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("Реестр") + PrintFormatExtension(c.format));
        QString error;
        ASSERT_TRUE(WritePrintDocument(*doc, path, c.format, &error)) << error.toStdString();
        EXPECT_TRUE(c.looksRight(path)) << path.toStdString();

        // The folder does not exist, so every format must fail, fill in the error and create no
        // file.
        const QString missing = dir.filePath(QStringLiteral("нет папки/x") + PrintFormatExtension(c.format));
        EXPECT_FALSE(WritePrintDocument(*doc, missing, c.format, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFile::exists(missing));
    }
}

}  // namespace
