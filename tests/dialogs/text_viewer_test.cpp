#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dialogs/text_viewer.h"
#include "platform/cp1251.h"
#include "support/qt_printers.h"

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
    const Case cases[] = {
        {"x\r\n\r\n", "x"}, {"\r\n\r\n", "\r\n"}, {"\r\n", ""}, {"x", "x"}, {"x\r\ny", "x\r\ny"}, {"xy\r\n\r\n\r\n", "xy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimTrailingLineBreaks(QString::fromUtf8(c.text)), QString::fromUtf8(c.trimmed)) << c.text;

    const QString reference = QStringLiteral("a\r\nb");
    EXPECT_FALSE(ViewerTextDiffers(QStringLiteral("a\nb"), reference));
    EXPECT_FALSE(ViewerTextDiffers(QStringLiteral("a\nb\n"), reference));  // Enter after the last line
    EXPECT_TRUE(ViewerTextDiffers(QStringLiteral("a\nbc"), reference));
    EXPECT_TRUE(ViewerTextDiffers(QStringLiteral("A\nb"), reference));
}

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

TEST(TextViewer, FontSizeStaysWithinBounds)
{
    EXPECT_EQ(NextViewerFontSize(40, true), 40);
    EXPECT_EQ(NextViewerFontSize(39, true), 40);
    EXPECT_EQ(NextViewerFontSize(10, true), 12);
    EXPECT_EQ(NextViewerFontSize(5, false), 4);
    EXPECT_EQ(NextViewerFontSize(10, false), 8);
}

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
