/*
 * Tests the protocol writer against the files it leaves in the program folder. A call with the
 * first argument true starts a protocol: it writes the header and resets the counters. Later calls
 * append numbered lines, encoded as windows-1251 with CR LF line ends, and mirror the text in
 * ProtocolText. The protocol kind is given directly or, when it is 0, chosen from the export,
 * print, save and signature flags and the ZIP number; each kind has its own file and header. The
 * tests also cover schema-dependent notes, recreation of a deleted file, write failures and
 * characters outside the code page.
 */
#include "protocol_fixture.h"

#include "xmlexport/texts.h"

#include <QFileInfo>

namespace t = xmlexport_texts;

namespace {
// Turns the UTF-8 text constants from xmlexport_texts into QString for comparison.
QString u(const char* text) { return QString::fromUtf8(text); }
// The second header line, which every header in HeadersOfEveryKind carries.
const QString kMadeBy = QStringLiteral("(сформировано программой \"Гравион: Реконтур\", версия " REKONTUR_VERSION ")");
}  // namespace

TEST_F(ProtocolTest, SaveProtocolFileHasExactBytes)
{
    // The counters are set nonzero first, to show that starting a protocol resets them.
    ProtocolErrorCount = 5;
    // Kind 0 with only the save flag set selects the save protocol, "Протокол ошибок.txt" in the
    // program folder, titled "X".
    ASSERT_TRUE(WriteProtocol(true, QString(), 0, 0, false, false, QStringLiteral("X"), false, true, false, -1, 0));
    EXPECT_EQ(ProtocolErrorCount + ProtocolWarningCount + ProtocolOtherCount, 0);
    // Severity 0 is an error, severity -1 and severity 1 are warnings, and severity 2 goes to the
    // other counter. The other counter prints as "Предупреждение" with its own numbering, so
    // "иная" is numbered 1 while warnings reach 2.
    AppendFinding(QStringLiteral("первая"), 0, true);
    AppendFinding(QStringLiteral("вторая"), -1, true);
    AppendFinding(QStringLiteral("третья"), 0, true);
    AppendFinding(QStringLiteral("иная"), 2, true);
    // ProtocolRequiredMissing wraps the text as a missing required field, and message kind 1 (next
    // call) wraps it as a badly filled table.
    WriteProtocol(false, QStringLiteral("Поле"), ProtocolRequiredMissing, 1, false, false, QString(), false, true,
                  false, -1, 0);
    WriteProtocol(false, QStringLiteral("Таблица"), 1, 0, false, false, QString(), false, true, false, -1, 0);

    const QString expected = QStringLiteral(
        "Ошибки и предупреждения при сохранении сведений \"X\"\r\n") + kMadeBy + QStringLiteral("\r\n\r\n"
        "Ошибка: 1. первая.\r\n"
        "Предупреждение: 1. вторая.\r\n"
        "Ошибка: 2. третья.\r\n"
        "Предупреждение: 1. иная.\r\n"
        "Предупреждение: 2. Не заполнено обязательное поле Поле.\r\n"
        "Ошибка: 3. Некорректно заполнена таблица Таблица.\r\n");
    // The file holds the windows-1251 bytes of the same text that ProtocolText holds.
    EXPECT_EQ(fileBytes(JoinPath(ProgramFolder(), QStringLiteral("Протокол ошибок.txt"))), ansi(expected));
    EXPECT_EQ(ProtocolText, expected);
    EXPECT_EQ(ProtocolErrorCount, 3);
    EXPECT_EQ(ProtocolWarningCount, 2);
    EXPECT_EQ(ProtocolOtherCount, 1);
}

// Kinds 2 and 5 end their header after one CR LF; the others add an empty line.
TEST_F(ProtocolTest, HeadersOfEveryKind)
{
    struct Case { int kind; QString first; QString ending; };
    const Case cases[] = {
        {1, QStringLiteral("Протокол электронной подписи "), QStringLiteral("\r\n\r\n")},
        {2, QStringLiteral("Ошибки и предупреждения при XML-выгрузке изменений кадастра:"), QStringLiteral("\r\n")},
        {3, QStringLiteral("Ошибки и предупреждения при сохранении сведений \"T\""), QStringLiteral("\r\n\r\n")},
        {4, QStringLiteral("Протокол формирования ZIP-архива \"T\""), QStringLiteral("\r\n\r\n")},
        {5, QStringLiteral("Ошибки и предупреждения при печати изменений кадастра:"), QStringLiteral("\r\n")},
        {6, QStringLiteral("Протокол преобразования печатных документов в формат pdf"), QStringLiteral("\r\n\r\n")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteProtocol(true, QString(), 0, 0, true, false, QStringLiteral("T"), false, false, false, -1,
                                  c.kind));
        EXPECT_EQ(fileText(c.kind), c.first + QStringLiteral("\r\n") + kMadeBy + c.ending) << c.kind;
    }
}

// With kind 0, the signature flag wins even when every other flag is set. Save alone gives the
// save file, and export or print alone gives the xmlGRT file. With no flag set, the ZIP protocol
// is chosen, and a ZIP number is appended to its file name.
TEST_F(ProtocolTest, KindFollowsFlagsAndFileNames)
{
    struct Case { bool exportFlag, print, save, signature; int zip; QString file; };
    const QString xml = QStringLiteral("xmlGRT/Протокол ошибок.txt");
    const Case cases[] = {
        {true, false, false, false, -1, xml},
        {true, true, false, false, -1, xml},  // printing, into the export protocol's file
        {false, true, false, false, -1, xml},
        {false, false, true, false, -1, QStringLiteral("Протокол ошибок.txt")},
        {true, true, true, true, -1, QStringLiteral("Архив/Протокол электронной подписи.txt")},
        {false, false, false, false, -1, QStringLiteral("Архив/Протокол формирования ZIP.txt")},
        {false, false, false, false, 3, QStringLiteral("Архив/Протокол формирования ZIP3.txt")},
    };
    for (const auto& c : cases) {
        // Clearing the folder before each case makes the existence check prove that this case
        // created the file.
        SetUp();
        WriteProtocol(true, QString(), 0, 0, false, c.exportFlag, QString(), c.print, c.save, c.signature, c.zip,
                      0);
        EXPECT_TRUE(QFileInfo::exists(JoinPath(ProgramFolder(), c.file))) << c.file.toStdString();
    }
    EXPECT_EQ(ProtocolFilePath(6, -1), JoinPath(ProgramFolder(), QStringLiteral("Экспорт/Протокол PDF.txt")));
    // Kinds 0 and 7 have no file path.
    EXPECT_EQ(ProtocolFilePath(0, -1), QString());
    EXPECT_EQ(ProtocolFilePath(7, -1), QString());

    // Print and export set: the print protocol's header in the shared file.
    SetUp();
    // Print and export together write into the export file, but with the print header.
    WriteProtocol(true, QString(), 0, 0, false, true, QString(), true, false, false, -1, 0);
    EXPECT_TRUE(fileText(2).startsWith(u(t::kHeaderPrint)));
}

// Signature and PDF protocols number lines with one running count whatever the severity (0, 5, 1)
// and print no label. Text is split at CR LF or LF, empty lines are dropped, and continuation
// lines stay unnumbered.
TEST_F(ProtocolTest, SignatureAndPdfLinesAreNumberedBySumWithoutEmptyLines)
{
    for (int kind : {1, 6}) {
        SetUp();
        WriteProtocol(true, QString(), 0, 0, false, false, QString(), false, false, false, -1, kind);
        WriteProtocol(false, QStringLiteral("ошибка"), 2, 0, false, false, QString(), false, false, false, -1, kind);
        WriteProtocol(false, QStringLiteral("a\r\n\r\nb\n\nc"), 2, 5, false, false, QString(), false, false, false,
                      -1, kind);
        WriteProtocol(false, QStringLiteral("w"), 2, 1, false, false, QString(), false, false, false, -1, kind);
        EXPECT_EQ(linesAfterHeader(kind), QStringList({"1. ошибка", "2. a", "b", "c", "3. w"})) << kind;
    }
}

TEST_F(ProtocolTest, NotesFollowTheSchemaVersion)
{
    EXPECT_EQ(u(t::kNoteRequisites).size(), 317);
    EXPECT_EQ((u(t::kNoteTitleSection) + u(t::kNoteRequisites)).size(), 362);
    const QString required = QStringLiteral("\"! * Реквизиты документа\" в разделе \"Титульный\"");
    const QString title03 = u(t::kTitleEmpty03);
    const QString title05 = u(t::kTitleEmpty05);
    struct Case { int version; int messageKind; QString text; QString ending; };
    const QString n1 = u(t::kNoteRequisites);
    const QString n2 = QStringLiteral("\r\n") + u(t::kNoteTitleSection) + n1;
    // The requisites note follows a required-field message for versions 3 and 5 but not 2. An
    // empty-title message gets both notes only when its text matches the running version's text
    // exactly; a lower-cased text gets none.
    const Case cases[] = {
        {5, 0, required, n1},
        {3, 0, required, n1},
        {2, 0, required, QString()},
        {3, 2, title03, n2},
        {5, 2, title05, n2},
        {5, 2, title03, QString()},
        {3, 2, title05, QString()},
        {5, 2, title05.toLower(), QString()},
    };
    for (const auto& c : cases) {
        SetUp();
        const int version = c.version;
        // The schema version comes from the injected source; the fixture resets it in SetUp and
        // TearDown.
        SetProtocolSchemaVersionSource([version] { return version; });
        WriteProtocol(true, QString(), 0, 0, false, false, QString(), false, true, false, -1, 0);
        WriteProtocol(false, c.text, c.messageKind, 0, false, false, QString(), false, true, false, -1, 0);
        const QString opening = c.messageKind == 0 ? QStringLiteral("Ошибка: 1. Не заполнено обязательное поле ")
                                                   : QStringLiteral("Ошибка: 1. ");
        EXPECT_TRUE(ProtocolText.endsWith(opening + c.text + QLatin1Char('.') + c.ending + QStringLiteral("\r\n")))
            << c.version << " " << c.messageKind;
    }
}

TEST_F(ProtocolTest, AppendWithoutStartCreatesFolderAndHeader)
{
    // An append without a start, outside save mode, creates the export protocol (kind 2) with its
    // header.
    ASSERT_TRUE(AppendFinding(QStringLiteral("без начала"), 0, false));
    EXPECT_EQ(fileText(2), ProtocolHeader(2, QString()) + QStringLiteral("Ошибка: 1. без начала.\r\n"));

    // A started protocol whose file was removed meanwhile is begun again.
    WriteProtocol(true, QString(), 0, 0, false, false, QStringLiteral("Д"), false, true, false, -1, 0);
    AppendFinding(QStringLiteral("одна"), 0, true);
    // The file is deleted after the start. The next append recreates it with a header without the
    // earlier title and restarts numbering, so "две" becomes warning 1 and "одна" is gone.
    QFile::remove(ProtocolFilePath(3, -1));
    AppendFinding(QStringLiteral("две"), -1, true);
    EXPECT_EQ(fileText(3), ProtocolHeader(3, QString()) + QStringLiteral("Предупреждение: 1. две.\r\n"));
}

TEST_F(ProtocolTest, FailedWriteIsReportedAndCounted)
{
    // A file where the archive folder should be: nothing can be created there.
    QFile blocker(JoinPath(ProgramFolder(), QStringLiteral("Архив")));
    // A plain file named "Архив" keeps the archive folder, and so the ZIP protocol, from being
    // created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProtocolText = QStringLiteral("прежний");
    EXPECT_FALSE(WriteProtocol(true, QString(), 0, 0, false, false, QStringLiteral("Z"), false, false, false, -1, 4));
    EXPECT_TRUE(ProtocolWriteError.contains(QStringLiteral("Протокол формирования ZIP")));
    // The failed append still counts its error and leaves ProtocolText unchanged.
    EXPECT_FALSE(WriteProtocol(false, QStringLiteral("x"), 2, 0, false, false, QString(), false, false, false, -1, 4));
    EXPECT_EQ(ProtocolErrorCount, 1);
    EXPECT_EQ(ProtocolText, QStringLiteral("прежний"));

    // The next start of a writable protocol clears the report.
    EXPECT_TRUE(WriteProtocol(true, QString(), 0, 0, false, false, QString(), false, true, false, -1, 0));
    EXPECT_TRUE(ProtocolWriteError.isEmpty());
}

TEST_F(ProtocolTest, CharactersOutsideTheCodePageDoNotBreakTheFile)
{
    WriteProtocol(true, QString(), 0, 0, false, false, QString(), false, true, false, -1, 0);
    EXPECT_TRUE(AppendFinding(QStringLiteral("знак € и 漢"), 0, true));
    // The append succeeds. The check stops before 漢, so the test leaves open what the file holds
    // for it.
    EXPECT_TRUE(ProtocolText.contains(QStringLiteral("Ошибка: 1. знак € и ")));
}
