/*
 * Checks the Windows-1251 conversions byte by byte against Qt's own converter, through a round
 * trip of all 256 bytes, and for characters the page lacks.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "platform/cp1251.h"

#include <QStringDecoder>

namespace {

TEST(Windows1251, EveryByteMatchesTheSystemTable)
{
    QStringDecoder reference("windows-1251");
    // The comparison needs the system converter; builds without one skip instead of failing.
    if (!reference.isValid())
        GTEST_SKIP() << "no windows-1251 converter in this Qt build";
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;  // unassigned in the page
        const QByteArray byte(1, static_cast<char>(b));
        const QString expected = reference.decode(byte);
        EXPECT_EQ(FromWindows1251(byte), expected) << "byte " << b;
        EXPECT_EQ(ToWindows1251(expected), byte) << "byte " << b;
    }
}

TEST(Windows1251, RoundTripOfEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(ToWindows1251(FromWindows1251(all)), all);
}

TEST(Windows1251, MissingCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(ToWindows1251(u"Ёж №5 €"), QByteArray("\xA8\xE6 \xB9\x35 \x88"));
    // Each character absent from the page turns into one question mark, while spaces pass through.
    EXPECT_EQ(ToWindows1251(u"中文 é"), QByteArray("?? ?"));
    EXPECT_EQ(ToWindows1251(QString::fromUtf8("\xF0\x9F\x98\x80")), QByteArray("?"));  // one emoji, one mark
}

}  // namespace
