/*
 * Checks that ParseIniText, IniText and IniStore read and write the same text as QSettings' INI
 * format, but never deserialise a value. Two shared tables drive the tests. kTricky holds full key
 * paths and values that need escaping. kHandEdited holds raw file texts, each with the value
 * expected under one key. Round trips are checked both ways: text written by QSettings is parsed
 * here, and text written here is read back by QSettings. The last test feeds in a damaged
 * serialised value and expects IniStore to keep it as plain text, both on reading and after
 * writing the file back.
 */
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/ini_store.h"
#include "platform/ini_text.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file makes the later
// comparisons fail rather than this helper.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE only returns from this helper, so after a failed open the calling test keeps running
// with no file written.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Keys (full paths) and values that need Qt's escapes one way or another.
struct Entry { const char* key; const char* value; };
// Every key here is distinct, so the count check in the first test expects exactly the table size
// plus the one key that test adds.
const Entry kTricky[] = {
    {"Settings/МПВерсияXML", "05"},
    {"User/sOpenPath", "C:\\Документы\\Реестры\\"},
    {"User/sTxtLineW", "0,5"},
    {"User/empty", ""},
    {"User/blanks", "  leading and trailing  "},
    {"User/tab", "\tx\t"},
    {"User/quotes", "say \"yes\" or 'no'"},
    {"User/punctuation", "a;b=c#d,e"},
    {"User/hash", "#not a comment"},
    {"User/semicolon", ";not a comment"},
    {"Mail/frmMAILEmail", "user@example.org"},
    {"Mail/at", "@start"},
    {"Mail/atat", "@@twice"},
    {"Mail/variant", "@Variant(\\0\\0\\0\\x7f)"},
    {"Mail/string", "@String(x)"},
    {"Mail/invalid", "@Invalid()"},
    {"Mail/lines", "first\nsecond\r\nthird"},
    {"Mail/controls", "\x01" "a\x1f" "0"},
    {"Ключи/с пробелом", "значение"},
    {"Registry/a/b c/key\\with\\backslashes", "deep"},
    {"General/x", "a group named General"},
    {"top", "a key of no group"},
};

QString Key(const Entry& e) { return QString::fromUtf8(e.key); }
QString Value(const Entry& e) { return QString::fromUtf8(e.value); }

// Splits a full path at its last slash: "Registry/a/b c/key\\with\\backslashes" gives group
// "Registry/a/b c" and the backslashed key, while "top" has no slash, so lastIndexOf gives -1, the
// group is empty and sliced(0) keeps the whole path.
std::pair<QString, QString> GroupAndKey(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return {slash == -1 ? QString() : path.first(slash), path.sliced(slash + 1)};
}

TEST(IniText, ReadsWhatQtsOwnIniFormatWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qt.ini"));
    {
        // The QSettings object lives in its own scope, so its destructor writes the file before
        // the file is read.
        QSettings qt(path, QSettings::IniFormat);
        for (const Entry& e : kTricky)
            qt.setValue(Key(e), Value(e));
        // A value with a NUL Qt writes in a form of its own.
        qt.setValue(QStringLiteral("User/nul"), QStringLiteral("a") + QChar(0) + QStringLiteral("1"));
    }
    // ParseIniText gives a flat map keyed by full path, and IniStore is looked up by group and
    // key, so each entry is checked through both.
    const QMap<QString, QString> values = ParseIniText(FileBytes(path));
    IniStore store(path);
    for (const Entry& e : kTricky) {
        // The sentinel default tells a missing key apart from one read as an empty string, which
        // User/empty needs.
        EXPECT_EQ(values.value(Key(e), QStringLiteral("<absent>")), Value(e)) << e.key;
        const auto [group, key] = GroupAndKey(Key(e));
        EXPECT_EQ(store.find(group, key), std::optional<QString>(Value(e))) << e.key;
    }
    EXPECT_EQ(values.value(QStringLiteral("User/nul")), QStringLiteral("a") + QChar(0) + QStringLiteral("1"));
    // One more than the table, for User/nul; any extra key parsed from Qt's file would also fail
    // here.
    EXPECT_EQ(values.size(), std::size(kTricky) + 1);
}

TEST(IniText, WritesWhatQtsOwnIniFormatReads)
{
    QMap<QString, QString> values;
    for (const Entry& e : kTricky)
        values.insert(Key(e), Value(e));
    // Puts the literal characters backslash and zero next to a real NUL, so the written escape for
    // NUL must not be mistaken for this literal text.
    values.insert(QStringLiteral("User/nul"), QStringLiteral("\\0") + QChar(0) + QStringLiteral("7f"));
    const QByteArray text = IniText(values);
    // Parsing the written text must give back exactly the same map before QSettings is asked about
    // it.
    EXPECT_EQ(ParseIniText(text), values) << text.toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ours.ini"));
    WriteFile(path, text);
    QSettings qt(path, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        EXPECT_EQ(qt.value(it.key()), QVariant(it.value())) << it.key().toStdString() << "\n" << text.toStdString();
    // Equal counts show that QSettings found no key beyond those written.
    EXPECT_EQ(qt.allKeys().size(), values.size());
}

// What a hand-edited file may hold, read the way Qt's INI format read it,
// except that no value is deserialised.
struct HandCase { const char* text; const char* key; const char* expected; };
// A null expected value means the key must be missing after parsing; the two cases with the same
// text check the raw group path and the decoded one.
const HandCase kHandEdited[] = {
    {"[User]\nsTxtLineW=0,5\n", "User/sTxtLineW", "0,5"},
    {"[User]\nlist = a , b ,c\n", "User/list", "a,b,c"},
    {"[User]\nquoted = \"  kept  \" \n", "User/quoted", "  kept  "},
    {"[User]\nx=value ; a comment\n", "User/x", "value"},
    {"[User]\n; x=commented out\nx=1\n", "User/x", "1"},
    {"[User]\nno equals sign here\nx=2\n", "User/x", "2"},
    {"\xef\xbb\xbf[User]\r\nx=bom and crlf\r\n", "User/x", "bom and crlf"},
    {"[User]\nx=one \\\n two\n", "User/x", "one  two"},
    {"[User]\nx=\"across\nlines\"\n", "User/x", "across\nlines"},
    {"[User]\nx=first\nx=second\n", "User/x", "second"},
    {"[ general ]\nx=root\n", "x", "root"},
    {"[%General]\nx=group\n", "General/x", "group"},
    {"[a%2Fb\\c]\nk%U0416=v\n", "a%2Fb/c/kЖ", nullptr},
    {"[a%2Fb\\c]\nk%U0416=v\n", "a/b/c/kЖ", "v"},
    {"[User]\nx=\\x41\\102\\q\n", "User/x", "AB"},
    {"[User]\nx=@Variant(\\x41\\102)\n", "User/x", "@Variant(AB)"},
    {"[User]\nx=@DateTime(\\x41)\n", "User/x", "@DateTime(A)"},
    {"[User]\nx=@Rect(1 2 3 4)\n", "User/x", "@Rect(1 2 3 4)"},
    {"[User]\nx=@Variant(a),@Variant(b)\n", "User/x", "@Variant(a),@Variant(b)"},
    {"[User]\nx=@@a,@@b\n", "User/x", "@a,@b"},
    {"[User]\nx=@ByteArray(\\xd0\\x96)\n", "User/x", "Ж"},
    {"[User]\nx=@Invalid()\n", "User/x", nullptr},
    {"[User]\nx=1\nx=@Invalid()\n", "User/x", nullptr},
    {"[User]\nx=ab  \\", "User/x", "ab  "},
    {"[User\nx=unclosed section\n", "User/x", "unclosed section"},
};

TEST(IniText, ReadsHandEditedFiles)
{
    for (const HandCase& c : kHandEdited) {
        const QMap<QString, QString> values = ParseIniText(QByteArrayView(c.text));
        const QString key = QString::fromUtf8(c.key);
        // A null expected value means the key must be missing, as with @Invalid(), whether it
        // stands alone or follows an earlier value.
        if (!c.expected) {
            EXPECT_FALSE(values.contains(key)) << c.text;
            continue;
        }
        EXPECT_EQ(values.value(key, QStringLiteral("<absent>")), QString::fromUtf8(c.expected)) << c.text;

        // Where Qt's own reader gives text, it gives the same.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.ini"));
        WriteFile(path, c.text);
        const QVariant qt = QSettings(path, QSettings::IniFormat).value(key);
        // QSettings yields other types for serialised forms such as @Rect, and those are not
        // compared; a comma-separated value comes back as a QStringList, which is joined with
        // commas to match expectations like "a,b,c".
        if (qt.typeId() == QMetaType::QString || qt.typeId() == QMetaType::QStringList)
            EXPECT_EQ(qt.toStringList().join(u','), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(IniText, ADamagedSerialisedValueReadsAsItsText)
{
    // Qt's own INI format deserialises this value: a list that claims 151
    // million entries, for which it allocates gigabytes at every start.
    const char damaged[] = "[General]\r\nx=@Variant(\\0\\0\\0\\\t\t\t\t\t\t\t\t\t\t\tx7f)\r\n"
                           "[Settings]\r\nMainTop = 200 \r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rekontur.ini"));
    // sizeof counts the array's terminating NUL, so one byte is dropped before writing.
    WriteFile(path, QByteArray(damaged, sizeof damaged - 1));
    IniStore store(path);
    // An empty group finds the keys of the [General] section, as this lookup of x shows.
    const QString text = store.find(QString(), QStringLiteral("x")).value_or(QString());
    EXPECT_TRUE(text.startsWith(QStringLiteral("@Variant(") + QChar(0) + QChar(0) + QChar(0))) << text.toStdString();
    // The lookup ignores case in both group and key, and the value comes back without its
    // surrounding blanks.
    EXPECT_EQ(store.find(QStringLiteral("settings"), QStringLiteral("maintop")), QStringLiteral("200"));

    // Written back, the text stays text for every reader of the file.
    ASSERT_TRUE(store.write(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("10")));
    EXPECT_EQ(IniStore(path).find(QString(), QStringLiteral("x")), text);
    // QSettings must also read it as a string, so the saved form must not start a serialised
    // value.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("x")), QVariant(text));
}

}  // namespace
