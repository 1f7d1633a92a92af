/*
 * Tests how tips are read from XML, shuffled with an injected random source, stepped through with
 * wrap-around and linked by a text run, and the frmDoYouKnow window that shows them. The window is
 * built with the tip list and a generator, and its openTarget hook is replaced so clicks on links
 * are recorded instead of opened. The last test checks that closing the window stores the
 * show-on-start choice in the settings and that TipsWantedOnStart and ShowTipsOnStartIfWanted read
 * it back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "app/settings_keys.h"
#include "dialogs/tips_window.h"
#include "platform/app_settings.h"
#include "support/qt_printers.h"

namespace {

// Four tips. In the first the link text sits inside the text at offset 23, the second has no link,
// the third says "true" rather than "1", and the fourth has its link at the very start.
const char* const kTipSet = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <tip><Text>Первый совет: смотрите сайт программы.</Text><HasHyperlink>1</HasHyperlink>
       <HyperlinkText>сайт программы</HyperlinkText><Hyperlink>https://example.org/help</Hyperlink></tip>
  <tip><Text>Второй совет</Text><HasHyperlink>0</HasHyperlink></tip>
  <tip><Text>Третий</Text><HasHyperlink>true</HasHyperlink><HyperlinkText>Третий</HyperlinkText><Hyperlink>x</Hyperlink></tip>
  <tip><Text>Ссылка в начале</Text><HasHyperlink>1</HasHyperlink><HyperlinkText>Ссылка</HyperlinkText><Hyperlink>https://example.org/a</Hyperlink></tip>
</root>)";

// A generator that keeps the set's order reversed for two tips and gives
// a known order otherwise: always just below 1.
double AlmostOne()
{
    return 0.999;
}

// Tip texts in list order, so whole orders can be compared in one check.
QStringList Texts(const QList<TipRecord>& tips)
{
    QStringList texts;
    for (const TipRecord& t : tips)
        texts.append(t.Text);
    return texts;
}

}  // namespace

TEST(Tips, ReadsTheTipSet)
{
    const QList<TipRecord> tips = ReadTips(QString::fromUtf8(kTipSet));
    ASSERT_EQ(tips.size(), 4);
    EXPECT_TRUE(tips[0].HasHyperlink);
    EXPECT_EQ(tips[0].Hyperlink, QStringLiteral("https://example.org/help"));
    EXPECT_EQ(tips[0].HyperlinkText, QStringLiteral("сайт программы"));
    EXPECT_FALSE(tips[1].HasHyperlink);
    EXPECT_FALSE(tips[2].HasHyperlink);  // only exactly "1" makes a link
    EXPECT_TRUE(tips[2].Hyperlink.isEmpty());
    // Text that is not XML yields an empty list, not an error.
    EXPECT_TRUE(ReadTips(QStringLiteral("не XML")).isEmpty());

    const QList<TipRecord> builtIn = BuiltInTips();
    EXPECT_GE(builtIn.size(), 10);
    for (const TipRecord& t : builtIn) {
        EXPECT_FALSE(t.Text.isEmpty());
        // In every built-in tip the link flag matches whether the link text can actually be found
        // in the text.
        EXPECT_EQ(t.HasHyperlink, TipLinkRun(t).has_value()) << t.Text.toStdString();
    }
}

TEST(Tips, ShuffleMovesEveryTip)
{
    QList<TipRecord> two = ReadTips(QString::fromUtf8(kTipSet)).mid(0, 2);
    // With the generator at 0 the two tips swap places.
    ShuffleTips(two, [] { return 0.0; });
    EXPECT_EQ(Texts(two), (QStringList{QStringLiteral("Второй совет"), QStringLiteral("Первый совет: смотрите сайт программы.")}));

    // For every generator value, including out-of-range ones such as 1.0, 7.0 and −1.0, each tip
    // leaves its place.
    for (double r : {0.0, 0.3, 0.999, 1.0, 7.0, -1.0}) {
        const QList<TipRecord> original = ReadTips(QString::fromUtf8(kTipSet));
        QList<TipRecord> tips = original;
        ShuffleTips(tips, [r] { return r; });
        for (qsizetype i = 0; i < tips.size(); ++i)
            EXPECT_NE(tips[i].Text, original[i].Text) << r;
    }
    QList<TipRecord> none;
    ShuffleTips(none, AlmostOne);
    EXPECT_TRUE(none.isEmpty());
}

TEST(Tips, StepsWrapAndLinksAreFound)
{
    struct Case {
        int current, last;
        bool forward;
        int next;
    };
    // Stepping past the last tip wraps to 0 and stepping before 0 wraps to the last. With one tip
    // (last 0) or none (last −1) the step stays at 0.
    const Case cases[] = {{2, 2, true, 0}, {0, 2, false, 2}, {1, 2, true, 2}, {1, 2, false, 0},
                          {0, 0, true, 0}, {0, 0, false, 0}, {0, -1, true, 0}, {0, -1, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(StepTip(c.current, c.last, c.forward), c.next) << c.current << " " << c.last;

    const QList<TipRecord> tips = ReadTips(QString::fromUtf8(kTipSet));
    // The run is given as (start, length): "сайт программы" starts after the 23 characters of
    // "Первый совет: смотрите " and is 14 characters long.
    EXPECT_EQ(TipLinkRun(tips[0]), std::make_pair(qsizetype(23), qsizetype(14)));
    EXPECT_EQ(TipLinkRun(tips[3]), std::make_pair(qsizetype(0), qsizetype(6)));
    EXPECT_FALSE(TipLinkRun(tips[1]).has_value());
    EXPECT_EQ(TipLinkTarget(tips[0], QStringLiteral("сайт программы")), QStringLiteral("https://example.org/help"));
    // A click outside the exact link text returns the clicked text itself rather than the
    // hyperlink.
    EXPECT_EQ(TipLinkTarget(tips[0], QStringLiteral("сайт")), QStringLiteral("сайт"));
}

TEST(TipsWindow, ShowsLinksAndOpensThemOnClick)
{
    frmDoYouKnow w(nullptr, ReadTips(QString::fromUtf8(kTipSet)), [] { return 0.0; });
    QStringList opened;
    // Records the link targets instead of opening them.
    w.openTarget = [&](const QString& target) { opened.append(target); };
    // With r = 0 the set [A, B, C, D] becomes [B, C, D, A].
    EXPECT_EQ(w.txt->toPlainText(), QStringLiteral("Второй совет"));
    // The first tip shown has no link, so a click opens nothing.
    w.clickAt(2);
    EXPECT_TRUE(opened.isEmpty());

    // Previous from index 0 wraps to index 3, the first tip of the set.
    QTest::mouseClick(w.btnPrevious, Qt::LeftButton);
    EXPECT_EQ(w.current(), 3);
    const QString text = w.txt->toPlainText();
    ASSERT_EQ(text, QStringLiteral("Первый совет: смотрите сайт программы."));
    QTextCursor c(w.txt->document());
    // charFormat reads the character before the cursor, so position 24 tests character 23, the
    // first of the link, which must be underlined and blue.
    c.setPosition(24);
    EXPECT_TRUE(c.charFormat().fontUnderline());
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255));
    c.setPosition(3);
    EXPECT_FALSE(c.charFormat().fontUnderline());
    // Position 3 lies before the link run, so the click opens nothing. 23 + 14 − 1 = 36 is the
    // run's last character.
    w.clickAt(3);
    EXPECT_TRUE(opened.isEmpty());
    w.clickAt(36);  // the last character of the link run
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.org/help")});

    QTest::mouseClick(w.btnNext, Qt::LeftButton);
    // Next from index 3 wraps to 0. Two more steps reach index 2, the tip whose link starts at 0.
    EXPECT_EQ(w.current(), 0);
    QTest::mouseClick(w.btnNext, Qt::LeftButton);
    QTest::mouseClick(w.btnNext, Qt::LeftButton);
    EXPECT_EQ(w.txt->toPlainText(), QStringLiteral("Ссылка в начале"));
    w.clickAt(0);
    EXPECT_EQ(opened.last(), QStringLiteral("https://example.org/a"));
}

TEST(TipsWindow, ClosingRemembersWhetherToShowAtStart)
{
    // Nothing is stored at first, so tips are wanted.
    EXPECT_TRUE(TipsWantedOnStart());
    {
        frmDoYouKnow w(nullptr, {});
        w.show();
        QTest::mouseClick(w.btnNext, Qt::LeftButton);  // no tips: nothing to show, nothing fails
        EXPECT_TRUE(w.txt->toPlainText().isEmpty());
        // With the box checked, closing stores "0", after which ShowTipsOnStartIfWanted shows
        // nothing and returns false.
        w.chkShowOnStart->setChecked(true);
        QTest::mouseClick(w.btnClose, Qt::LeftButton);
    }
    EXPECT_EQ(GetAppSetting(SettingsSection::Settings, SettingsKey::ShowOnStart), QStringLiteral("0"));
    EXPECT_FALSE(TipsWantedOnStart());
    EXPECT_FALSE(ShowTipsOnStartIfWanted(nullptr));
    {
        frmDoYouKnow w(nullptr, {});
        w.show();
        // Closing with Escape while the box is unchecked also stores the choice, so tips are
        // wanted again.
        QTest::keyClick(&w, Qt::Key_Escape);
    }
    EXPECT_TRUE(TipsWantedOnStart());
}
