/*
 * Tests the print choice logic that sits behind the print dialogs. PrintCurrentSection prints one
 * instance with the other print marks set aside. PrintSections prints marked instances through a
 * PrintHost. The box builders turn document marks, sheet counts or printed files into ChoiceBox
 * lists, and their Apply counterparts write the boxes back. BoxPager moves through the box
 * columns, and the join functions track printed files in JoinSectionChoices.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/settings_keys.h"
#include "dialogs/print_choices.h"
#include "dialogs/texts.h"
#include "platform/app_settings.h"
#include "print_fixture.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"

namespace {

// Records each PrintHost call. chooserCalls counts the times the section chooser is asked, and the
// chooser answers with accept.
class RecordingHost : public PrintHost {
public:
    bool accept = true;
    int chooserCalls = 0;
    QList<std::pair<int, int>> printed;
    QStringList statuses;
    bool chooseSectionsToPrint() override
    {
        ++chooserCalls;
        return accept;
    }
    void printInstance(int section, int instance) override { printed.append({section, instance}); }
    void setStatusText(const QString& text) override { statuses.append(text); }
};

// Collects (section, instance) pairs that carry a print mark. Note that isPrinted takes the
// instance first, and that instances run from 0 through kMaxInstances inclusive.
QList<std::pair<int, int>> Marked(const DocumentContent& doc)
{
    QList<std::pair<int, int>> marked;
    for (int s = 0; s < kMaxSections; ++s)
        for (int n = 0; n <= kMaxInstances; ++n)
            if (doc.isPrinted(n, s))
                marked.append({s, n});
    return marked;
}

}  // namespace

TEST(PrintChoices, CurrentSectionIsPrintedAloneAndTheEarlierMarksComeBack)
{
    struct Case {
        QString tag;
        QString caption;
        PrintTool tool;
        QList<int> answers;
        QString expectedText;
        bool printed;
        QList<std::pair<int, int>> markedDuringPrint;
    };
    // The tag is matched to a section key regardless of case ("участки"), and the caption names
    // the instance ("Объекты (2)" is instance 2). The settings section and instances that are
    // missing or not added are refused with a message and no print.
    const Case cases[] = {
        {QStringLiteral("участки"), QStringLiteral("Объекты (2)"), PrintTool::Word, {Msg::Yes}, PrintText::AskPrintWord, true, {{2, 2}}},
        {QStringLiteral("Титул"), QStringLiteral("Титульный"), PrintTool::Writer, {Msg::Yes}, PrintText::AskPrintWriter, true, {{0, 1}}},
        {QStringLiteral("Титул"), QStringLiteral("Титульный"), PrintTool::Word, {Msg::No}, PrintText::AskPrintWord, false, {}},
        {QStringLiteral("Настройки"), QStringLiteral("Настройки"), PrintTool::Word, {}, PrintText::NotForPrinting, false, {}},
        {QStringLiteral("Участки"), QStringLiteral("Объекты (3)"), PrintTool::Word, {}, PrintText::NotAdded, false, {}},
        {QStringLiteral("Нет такого"), QStringLiteral("Нет"), PrintTool::Word, {}, PrintText::NotAdded, false, {}},
    };
    const SectionList list = PrintTestSections();
    for (const Case& c : cases) {
        DocumentContent doc = PrintTestDocument();
        // Every case starts with title instance 1 and parcel instance 1 marked, so the test can
        // check that these marks are set aside during the print and come back after it.
        doc.setPrinted(1, 0, true);
        doc.setPrinted(1, 2, true);
        doc.setPrinted(250, 2, true);  // beyond the section's instances: stays cleared
        ScriptedAsker asker(c.answers);
        bool called = false;
        PrintCurrentSection(doc, list, c.tag, c.caption, c.tool, [&] {
            called = true;
            // During the print, only the chosen instance is marked.
            EXPECT_EQ(Marked(doc), c.markedDuringPrint) << c.caption.toStdString();
        });
        EXPECT_EQ(called, c.printed) << c.caption.toStdString();
        EXPECT_EQ(asker.texts, QStringList{c.expectedText});
        // Afterwards the two earlier marks return, but the mark on instance 250 is not kept.
        EXPECT_EQ(Marked(doc), (QList<std::pair<int, int>>{{0, 1}, {2, 1}})) << c.caption.toStdString();
    }
}

TEST(PrintChoices, FullPrintAsksFirstAndPrintsMarkedInstancesInOrder)
{
    const SectionList list = PrintTestSections();
    DocumentContent doc = PrintTestDocument();
    doc.setPrinted(2, 2, true);
    doc.setPrinted(1, 1, true);  // the settings section is never printed
    doc.setPrinted(1, 0, true);
    RecordingHost host;
    // With false, the chooser is asked once. Marked instances are then printed in section order,
    // and the settings section's mark is skipped, giving (0,1) and then (2,2).
    PrintSections(doc, list, host, false);
    EXPECT_EQ(host.chooserCalls, 1);
    EXPECT_EQ(host.printed, (QList<std::pair<int, int>>{{0, 1}, {2, 2}}));
    EXPECT_EQ(host.statuses, (QStringList{PrintText::Filling, AuxText::Ready}));

    RecordingHost refused;
    refused.accept = false;
    PrintSections(doc, list, refused, false);
    EXPECT_TRUE(refused.printed.isEmpty());
    // A refused chooser prints nothing and reports NotPrinted as its only status.
    EXPECT_EQ(refused.statuses, QStringList{PrintText::NotPrinted});

    RecordingHost marked;
    // With true, the chooser is skipped and the two marked instances are printed directly.
    PrintSections(doc, list, marked, true);
    EXPECT_EQ(marked.chooserCalls, 0);
    EXPECT_EQ(marked.printed.size(), 2);
}

TEST(PrintChoices, SectionBoxesOfferAddedInstancesAndClearTheSettingsFlags)
{
    const SectionList list = PrintTestSections();
    DocumentContent doc = PrintTestDocument();
    doc.setPrinted(1, 1, true);
    doc.setPrinted(2, 2, true);
    // One box is built per added instance of each section except settings: title instance 1, and
    // parcel instances 1 and 2. Building the boxes also clears the settings section's mark.
    QList<ChoiceBox> boxes = SectionPrintBoxes(doc, list);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Титульный*"));
    EXPECT_EQ(boxes[1].caption, QStringLiteral("Объекты"));
    EXPECT_EQ(boxes[2].caption, QStringLiteral("Объекты (2)"));
    EXPECT_EQ(boxes[2].tag, QStringLiteral("2"));
    // Each box's check mirrors the instance's current print mark.
    EXPECT_EQ((QList<bool>{boxes[0].checked, boxes[1].checked, boxes[2].checked}), (QList<bool>{false, false, true}));
    EXPECT_FALSE(doc.isPrinted(1, 1));

    for (ChoiceBox& b : boxes)
        b.checked = !b.checked;
    // Inverting every box and applying it marks title 1 and parcel 1 and unmarks parcel 2.
    ApplySectionPrintBoxes(doc, boxes);
    EXPECT_EQ(Marked(doc), (QList<std::pair<int, int>>{{0, 1}, {2, 1}}));
}

TEST(PrintChoices, SheetBoxesAndTheirFlags)
{
    // The captions are "<prefix> [n]" for n from 1 to count, so an empty prefix leaves a leading
    // blank.
    QList<ChoiceBox> boxes = SheetPrintBoxes(QString(), 3);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].caption, QStringLiteral(" [1]"));
    EXPECT_EQ(boxes[2].caption, QStringLiteral(" [3]"));
    EXPECT_TRUE(boxes[1].checked);
    boxes[1].checked = false;
    // Applying the boxes writes one flag per sheet and the empty-sheets choice, and saves that
    // choice as "1" in the user settings.
    ApplySheetPrintBoxes(boxes, true);
    EXPECT_EQ(SheetPrintFlags, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(PrintEmptySheets);
    EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::IsPust), QStringLiteral("1"));
    EXPECT_EQ(SheetPrintBoxes(QStringLiteral("Лист"), 1)[0].caption, QStringLiteral("Лист [1]"));
}

TEST(PrintChoices, PagerMovesByOneColumnWithinTheBoxes)
{
    struct Case {
        int boxes;
        QList<char> moves;  // '<' or '>'
        int first;
        int shown;
    };
    // The pager moves by columns of 15 boxes and shows up to two columns (30 boxes) from first*15.
    // It never moves beyond the column that still keeps the last box in view. For example, 31
    // boxes allow first 1 (boxes 15 to 30, 16 shown), and 46 boxes allow first 2 (boxes 30 to 45).
    const Case cases[] = {
        {10, {'>'}, 0, 10},       {10, {'<'}, 0, 10},      {15, {'>'}, 0, 15},
        {31, {}, 0, 30},          {31, {'>'}, 1, 16},      {31, {'>', '>'}, 1, 16},
        {31, {'>', '<'}, 0, 30},  {46, {'>', '>', '>'}, 2, 16}, {0, {'>', '<'}, 0, 0},
    };
    for (const Case& c : cases) {
        BoxPager pager{c.boxes, 0};
        for (char m : c.moves)
            m == '>' ? pager.next() : pager.previous();
        EXPECT_EQ(pager.first, c.first) << c.boxes;
        EXPECT_EQ(pager.firstShownBox(), c.first * 15) << c.boxes;
        EXPECT_EQ(pager.shownCount(), c.shown) << c.boxes;
    }
}

TEST(PrintChoices, JoiningFindsPrintedFilesAndTheirLastCopies)
{
    QTemporaryDir tmp;
    auto touch = [&](const QString& name) { QFile(tmp.filePath(name)).open(QIODevice::WriteOnly); };
    // Of the title files, the one with the highest copy number, "(5)", is offered.
    touch(QStringLiteral("Док Титульный.doc"));
    touch(QStringLiteral("Док Титульный (2).doc"));
    touch(QStringLiteral("Док Титульный (5).doc"));
    touch(QStringLiteral("Док Объекты 3.doc"));  // instance 3 is not added
    // The settings file is never offered, and the .odt file is ignored when looking for Word
    // files.
    touch(QStringLiteral("Док Настройки.doc"));
    touch(QStringLiteral("Док Объекты.odt"));
    const SectionList list = PrintTestSections();
    const DocumentContent doc = PrintTestDocument();
    // JoinSectionChoices is indexed by instance*21 + section; this entry is parcel instance 1.
    JoinSectionChoices[1 * 21 + 2] = QStringLiteral("1");

    QList<ChoiceBox> boxes = JoinBoxes(doc, list, tmp.path(), QStringLiteral("Док"), false);
    // Only the title file and "Объекты 3" are offered. Their tags are "section-instance", so the
    // file for instance 3 is offered although that instance is not added.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Док Титульный (5).doc"));
    EXPECT_EQ(boxes[0].tag, QStringLiteral("0-1"));
    EXPECT_TRUE(boxes[0].checked);
    EXPECT_EQ(boxes[1].caption, QStringLiteral("Док Объекты 3.doc"));
    EXPECT_EQ(boxes[1].tag, QStringLiteral("2-3"));
    EXPECT_FALSE(boxes[1].checked);
    // Building the boxes reset the choices of the sections looked at to "0", which is why the
    // earlier "1" is gone and the parcel box starts unchecked.
    EXPECT_EQ(JoinSectionChoices[1 * 21 + 1], QStringLiteral("0"));
    EXPECT_EQ(JoinSectionChoices[1 * 21 + 2], QStringLiteral("0"));

    // With one box checked the result is true, and with none it is false. Each box writes "1" or
    // "0" to its section and instance.
    EXPECT_TRUE(ApplyJoinBoxes(boxes));
    EXPECT_EQ(JoinSectionChoices[1 * 21 + 0], QStringLiteral("1"));
    EXPECT_EQ(JoinSectionChoices[3 * 21 + 2], QStringLiteral("0"));
    boxes[0].checked = false;
    EXPECT_FALSE(ApplyJoinBoxes(boxes));
    EXPECT_EQ(JoinSectionChoices[1 * 21 + 0], QStringLiteral("0"));
    // A tag without an instance stands for instance 1; a damaged one is skipped.
    EXPECT_TRUE(ApplyJoinBoxes({{QString(), QStringLiteral("2"), 0, 0, true}, {QString(), QStringLiteral("99-999"), 0, 0, true}}));
    EXPECT_EQ(JoinSectionChoices[1 * 21 + 2], QStringLiteral("1"));

    // In Writer mode only the .odt file matches, so one box is offered.
    EXPECT_EQ(JoinBoxes(doc, list, tmp.path(), QStringLiteral("Док"), true).size(), 1);
    EXPECT_EQ(JoinRefusal(0, false), PrintText::NoPrintedSections);
    EXPECT_EQ(JoinRefusal(1, true), PrintText::OnePrintedSectionWriter);
    EXPECT_EQ(JoinRefusal(1, false), PrintText::OnePrintedSectionWord);
    // Two or more printed files need no refusal, so the refusal text is empty.
    EXPECT_TRUE(JoinRefusal(2, false).isEmpty());
    // A Word file name is "<folder>/<prefix> <tab name> <instance>.doc".
    EXPECT_EQ(PrintedSectionFile(QStringLiteral("/d"), QStringLiteral("Док"), QStringLiteral("Объекты"), 2, false),
              QStringLiteral("/d/Док Объекты 2.doc"));
}
