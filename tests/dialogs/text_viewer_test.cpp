/*
 * Unit tests for the free functions behind the text viewer: counting substrings, trimming trailing
 * line breaks for the modified mark, wrap-around search, font-size steps, choosing between UTF-8
 * and Windows-1251, telling the kind of an XML document and checking one against schemas on disk.
 * Most tests loop over a table of cases and stream the input on failure, so a failing row can be
 * identified. The schema test builds its own schema folder in a temporary directory and compares
 * the report line by line as prefixes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "dialogs/text_viewer.h"
#include "dialogs/texts.h"
#include "platform/cp1251.h"
#include "support/qt_printers.h"

// The start is 1-based and matches do not overlap. "aaaa" with "aa" from 1 finds positions 1 and
// 3, giving 2, while from 2 only the pair at 2–3 fits, giving 1. An empty part, or a start past
// the end, gives 0.
TEST(TextViewer, CountsSubstrings)
{
    struct Case {
        const char* text;
        const char* part;
        long start;
        long count;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", "\r\n", 1, 2}, {"", "\r\n", 1, 0},     {"aaaa", "aa", 1, 2},
        {"aaaa", "aa", 2, 1},         {"abcabc", "abc", 4, 1}, {"abc", "", 1, 0},
        {"abc", "x", 1, 0},           {"ab", "b", 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrUtils_GetCountSubStrings(QString::fromUtf8(c.text), QString::fromUtf8(c.part), c.start), c.count)
            << c.text << " / " << c.part;
}

TEST(TextViewer, ModifiedMarkIgnoresTrailingLineBreaks)
{
    struct Case {
        const char* text;
        const char* trimmed;
    };
    // The table fixes exact results, including texts that are nothing but line breaks.
    const Case cases[] = {
        {"x\r\n\r\n", "x"}, {"\r\n\r\n", "\r\n"}, {"\r\n", ""}, {"x", "x"}, {"x\r\ny", "x\r\ny"}, {"xy\r\n\r\n\r\n", "xy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimTrailingLineBreaks(QString::fromUtf8(c.text)), QString::fromUtf8(c.trimmed)) << c.text;

    // The editor gives LF line ends while the reference keeps CRLF. Those differences and one
    // trailing Enter do not count as a change, but a changed letter or an extra character does.
    const QString reference = QStringLiteral("a\r\nb");
    EXPECT_FALSE(ViewerTextDiffers(QStringLiteral("a\nb"), reference));
    EXPECT_FALSE(ViewerTextDiffers(QStringLiteral("a\nb\n"), reference));  // Enter after the last line
    EXPECT_TRUE(ViewerTextDiffers(QStringLiteral("a\nbc"), reference));
    EXPECT_TRUE(ViewerTextDiffers(QStringLiteral("A\nb"), reference));
}

// The search ignores case, so "abc" also matches "ABC". A match starting exactly at the start
// position is skipped, so from 0 the result is 4 and from 4 it wraps to 0. When the only match
// sits at the start (7) the wrap returns it again, and a start past the end (99) wraps to 0. An
// empty search finds nothing.
TEST(TextViewer, FindSkipsTheCurrentMatchAndWrapsOnce)
{
    const QString text = QStringLiteral("ABC abc");
    EXPECT_EQ(FindInViewerText(text, QStringLiteral("abc"), 0), 4);
    EXPECT_EQ(FindInViewerText(text, QStringLiteral("abc"), 4), 0);
    EXPECT_EQ(FindInViewerText(text, QStringLiteral("abc"), 2), 4);
    EXPECT_EQ(FindInViewerText(QStringLiteral("только одно"), QStringLiteral("одно"), 7), 7);
    EXPECT_FALSE(FindInViewerText(text, QStringLiteral("xyz"), 0).has_value());
    EXPECT_FALSE(FindInViewerText(text, QString(), 0).has_value());
    EXPECT_EQ(FindInViewerText(text, QStringLiteral("abc"), 99), 0);
}

// The size moves by 2 and is then held within 4..40: 39 + 2 gives 40, 5 − 2 gives 4, and 10 goes
// to 12 or 8.
TEST(TextViewer, FontSizeStaysWithinBounds)
{
    EXPECT_EQ(NextViewerFontSize(40, true), 40);
    EXPECT_EQ(NextViewerFontSize(39, true), 40);
    EXPECT_EQ(NextViewerFontSize(10, true), 12);
    EXPECT_EQ(NextViewerFontSize(5, false), 4);
    EXPECT_EQ(NextViewerFontSize(10, false), 8);
}

// Text is read as UTF-8 only when the bytes say so, through an XML declaration with encoding UTF-8
// or a UTF-8 byte-order mark. Otherwise it is read as Windows-1251, so undeclared UTF-8 Cyrillic
// comes out garbled. The mark stays in the text as U+FEFF.
TEST(TextViewer, DecodesFilesByTheirUtf8Mark)
{
    const QString cyr = QStringLiteral("Протокол");
    const ViewerFileText declared =
        DecodeViewerFile(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>%1</a>").arg(cyr).toUtf8());
    EXPECT_TRUE(declared.utf8);
    EXPECT_TRUE(declared.text.contains(cyr));
    const ViewerFileText cp = DecodeViewerFile(ToWindows1251(cyr));
    EXPECT_FALSE(cp.utf8);
    EXPECT_EQ(cp.text, cyr);
    const ViewerFileText undeclared = DecodeViewerFile(cyr.toUtf8());
    EXPECT_FALSE(undeclared.utf8);
    EXPECT_NE(undeclared.text, cyr);
    const ViewerFileText bom = DecodeViewerFile(QByteArray("\xEF\xBB\xBFutf-8"));
    EXPECT_TRUE(bom.utf8);
    EXPECT_EQ(bom.text, QStringLiteral("\uFEFFutf-8"));
}

// The kind is found whether or not KAISToGKN is the root, and the v05 namespace counts even when
// only a descendant declares it. An eDocument child gives 2 with any namespace. A prefixed element
// name, another root, non-XML text and a missing file all give 0, and only the non-XML text fails
// IsXmlFile.
TEST(TextViewer, TellsTheKindOfElectronicDocument)
{
    QTemporaryDir tmp;
    struct Case {
        const char* content;
        int kind;
        bool xml;
    };
    const Case cases[] = {
        {"<KAISToGKN xmlns=\"urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4\"><a/></KAISToGKN>", 5, true},
        {"<KAISToGKN xmlns=\"urn://other\"><a/></KAISToGKN>", 3, true},
        {"<Root><KAISToGKN><b xmlns:x=\"urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4\"/></KAISToGKN></Root>", 5, true},
        {"<KAISToGKN xmlns=\"urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4\"><eDocument/></KAISToGKN>", 2, true},
        {"<p:KAISToGKN xmlns:p=\"urn://p\"/>", 0, true},
        {"<Other/>", 0, true},
        {"Протокол ошибок: 0", 0, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        const QString path = tmp.filePath(QString::number(i++));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        EXPECT_EQ(XmlDocumentKind(path), c.kind) << c.content;
        EXPECT_EQ(IsXmlFile(path), c.xml) << c.content;
    }
    EXPECT_EQ(XmlDocumentKind(tmp.filePath(QStringLiteral("absent"))), 0);
}

TEST(TextViewer, ChecksAnElectronicDocumentAsFarAsItsSchemaIsInstalled)
{
    QTemporaryDir tmp;
    // CheckElectronicDocument looks for the schemas below this folder, in the
    // KAISToGKN_vNN/KAISToGKN/KAISToGKN_vNN.xsd layout.
    const QString schemas = tmp.filePath(QStringLiteral("xmlGRT"));
    auto write = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Version 05: titles of at most two characters. The version 02 schema is broken; none of 03.
    const QByteArray v05 = "urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4";
    write(schemas + "/KAISToGKN_v05/KAISToGKN/KAISToGKN_v05.xsd",
          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
          "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"" + v05 +
              "\" elementFormDefault=\"qualified\">"
              "<xs:element name=\"KAISToGKN\"><xs:complexType><xs:sequence>"
              "<xs:element name=\"Title\" maxOccurs=\"unbounded\"><xs:simpleType><xs:restriction base=\"xs:string\">"
              "<xs:maxLength value=\"2\"/></xs:restriction></xs:simpleType></xs:element>"
              "</xs:sequence></xs:complexType></xs:element></xs:schema>\n");
    // Only the start of a schema, so reading it fails. The kind 02 case expects this file to be
    // reported as unreadable.
    write(schemas + "/STD_KAIS.xsd", "<xs:schema");
    QByteArray longTitles = "<KAISToGKN xmlns=\"" + v05 + "\">\n";
    for (int i = 0; i < 25; ++i)
        longTitles += "<Title>длинно</Title>\n";
    longTitles += "</KAISToGKN>";

    struct Case {
        QByteArray content;
        int kind;
        bool passed;
        QStringList lines;  // the report's lines after the file's
    };
    // Keeps CheckNotXml only up to its first placeholder, so the prefix comparison ignores the
    // detail inserted there.
    const QString notXml = ViewerText::CheckNotXml.left(ViewerText::CheckNotXml.indexOf(QLatin1Char('%')));
    const QString v05Schema = schemas + "/KAISToGKN_v05/KAISToGKN/KAISToGKN_v05.xsd";
    // The empty second argument leaves the reason out, and the startsWith comparison below accepts
    // any reason.
    const QString unreadable = ViewerText::CheckSchemaUnreadable.arg(schemas + "/STD_KAIS.xsd", QString());
    // A report starts with the file line, then the kind, well-formedness and the schema outcome. A
    // kind 03 document passes even though its v03 schema is absent, while the unreadable schema
    // and the two failures before the kind line do not pass.
    const Case cases[] = {
        {"Протокол ошибок: 0", 0, false, {notXml}},
        {"<Other/>", 0, false, {ViewerText::CheckNotDocument}},
        {"<KAISToGKN xmlns=\"" + v05 + "\"><Title>ab</Title></KAISToGKN>", 5, true,
         {ViewerText::CheckKind.arg("05"), ViewerText::CheckWellFormed, ViewerText::CheckValid.arg(v05Schema)}},
        {longTitles, 5, false,
         {ViewerText::CheckKind.arg("05"), ViewerText::CheckWellFormed, ViewerText::CheckInvalid.arg(v05Schema).arg(25)}},
        {"<KAISToGKN xmlns=\"urn://other\"/>", 3, true,
         {ViewerText::CheckKind.arg("03"), ViewerText::CheckWellFormed,
          ViewerText::CheckNoSchema.arg("03", schemas + "/KAISToGKN_v03/KAISToGKN/KAISToGKN_v03.xsd")}},
        {"<KAISToGKN><eDocument/></KAISToGKN>", 2, false,
         {ViewerText::CheckKind.arg("02"), ViewerText::CheckWellFormed, unreadable}},
    };
    int i = 0;
    for (const Case& c : cases) {
        const QString path = tmp.filePath(QStringLiteral("doc%1.xml").arg(i++));
        write(path, c.content);
        const ElectronicDocumentCheck check = CheckElectronicDocument(path, schemas);
        EXPECT_EQ(check.kind, c.kind) << c.content.constData();
        EXPECT_EQ(check.passed, c.passed) << c.content.constData();
        const QStringList lines = check.report.split(QLatin1Char('\n'));
        // Requires at least one line beyond the expected ones, since the file line comes first.
        ASSERT_GT(lines.size(), c.lines.size()) << check.report.toStdString();
        EXPECT_EQ(lines[0], ViewerText::CheckFile.arg(path));
        // Compared as prefixes because the report lines may carry details after the expected text.
        for (qsizetype k = 0; k < c.lines.size(); ++k)
            EXPECT_TRUE(lines[k + 1].startsWith(c.lines[k])) << lines[k + 1].toStdString() << " / " << c.lines[k].toStdString();
    }
    // 25 faults: the first 20 are listed with their lines, the rest counted.
    const QStringList lines = CheckElectronicDocument(tmp.filePath("doc3.xml"), schemas).report.split(QLatin1Char('\n'));
    // Four header lines (file, kind, well-formed, invalid), then 20 listed faults, then one line
    // counting the remaining 25 − 20 = 5.
    ASSERT_EQ(lines.size(), 4 + 20 + 1);
    EXPECT_TRUE(lines[4].startsWith(ViewerText::CheckViolationLine.arg(2).arg(QString()))) << lines[4].toStdString();
    EXPECT_EQ(lines.last(), ViewerText::CheckMoreViolations.arg(5));
}

