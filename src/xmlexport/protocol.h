#pragma once
#include <QString>

#include <functional>

// The six check protocols. Every finding of the program's checks is written as
// one numbered line into the protocol file of its kind; the counters tell the
// caller how many errors and warnings were written since the protocol started.
enum ProtocolKind : int {
    ProtocolDerived = 0,     // derive the kind from the flags of the call
    ProtocolSignature = 1,
    ProtocolXmlExport = 2,
    ProtocolSave = 3,
    ProtocolZip = 4,
    ProtocolPrint = 5,
    ProtocolPdf = 6,
};

// Message kinds: 0 a required field is not filled, 2 free text, anything else
// a table filled incorrectly.
enum ProtocolMessageKind : int {
    ProtocolRequiredMissing = 0,
    ProtocolFreeText = 2,
};

// Process-wide counters, shared by all kinds; starting any protocol resets them.
extern int ProtocolErrorCount;    // severity 0
extern int ProtocolWarningCount;  // severity 1 and -1
extern int ProtocolOtherCount;    // any other severity
// The whole protocol file as read back after the last call that read it.
extern QString ProtocolText;
// The name of the section instance under check, quoted in check messages.
extern QString ProtocolSectionName;
// Empty, or what went wrong with the last protocol write since the last start.
// The checks go on after a failed write; their driver tells the user.
extern QString ProtocolWriteError;

// Where the document's schema version (2, 3 or 5) comes from; the notes of
// some lines depend on it. Without a source the version counts as unknown (0).
void SetProtocolSchemaVersionSource(std::function<int()> source);

// The file of a protocol kind, an absolute path in the program folder; "" for a
// kind outside 1..6. zipNumber -1 means the ZIP protocol without a number.
QString ProtocolFilePath(int kind, int zipNumber);

// The header of a protocol kind (both lines and the ending), CR LF breaks.
QString ProtocolHeader(int kind, const QString& title);

// Starts a protocol (start = true: header written, counters reset) or appends
// one line to it. Returns false when the file could not be written or read
// back; ProtocolWriteError then says why.
bool WriteProtocol(bool start, const QString& text, int messageKind, int severity, bool noReadBack,
                   bool exportFlag, const QString& title, bool printFlag, bool saveFlag, bool signatureFlag,
                   int zipNumber, int kind);
