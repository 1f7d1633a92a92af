#pragma once
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "{";
    for (const auto& text : list)
        *os << "\n  \"" << text.toStdString() << "\"";
    *os << " }";
}

#include "app/program_folder.h"
#include "xmlexport/protocol.h"

// Every protocol test starts from a program folder without protocol files and
// with the counters at 0, as after program start.
class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(ProgramFolder()).removeRecursively();
        QDir().mkpath(ProgramFolder());
        ProtocolErrorCount = ProtocolWarningCount = ProtocolOtherCount = 0;
        ProtocolText.clear();
        ProtocolSectionName.clear();
        ProtocolWriteError.clear();
        SetProtocolSchemaVersionSource({});
    }
    void TearDown() override { SetProtocolSchemaVersionSource({}); }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString fileText(int kind, int zip = -1)
    {
        QStringDecoder decoder("windows-1251");
        return decoder.decode(fileBytes(ProtocolFilePath(kind, zip)));
    }
    static QByteArray ansi(const QString& text)
    {
        QStringEncoder encoder("windows-1251");
        return encoder.encode(text);
    }
    // The protocol lines after the header, without their CR LF.
    static QStringList linesAfterHeader(int kind, const QString& title = QString())
    {
        QString text = fileText(kind);
        const QString header = ProtocolHeader(kind, title);
        if (!text.startsWith(header))
            return {QStringLiteral("<no header>")};
        text = text.mid(header.size());
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }
};

// Appends one free-text line the way the checks do.
inline bool AppendFinding(const QString& text, int severity, bool saveMode)
{
    return WriteProtocol(false, text, ProtocolFreeText, severity, false, !saveMode, QString(), false, saveMode,
                         false, -1, ProtocolDerived);
}
