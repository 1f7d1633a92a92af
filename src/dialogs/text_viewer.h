#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// The rules of the text and XML viewer, apart from its window.

// Non-overlapping occurrences of strText2 in strText1 from the 1-based
// lngStartPosition on (case-sensitive); 0 for an empty strText2.
long StrUtils_GetCountSubStrings(const QString& strText1, const QString& strText2, long lngStartPosition);

// The text without its trailing CR LF pairs: one is always removed, further
// ones only while more than two characters remain ("x\r\n\r\n" gives "x",
// "\r\n\r\n" gives "\r\n", "\r\n" gives "").
QString TrimTrailingLineBreaks(QString text);
// Whether the shown text (line breaks in any form) differs from the
// reference text, trailing line breaks of both disregarded.
bool ViewerTextDiffers(const QString& shown, const QString& reference);

// The next match of search (already lower case) in text, case-insensitive,
// for a selection starting at selectionStart (0-based): a match right at the
// selection start is skipped, and the search wraps to the beginning once.
// The 0-based position, or nothing.
std::optional<qsizetype> FindInViewerText(const QString& text, const QString& search, qsizetype selectionStart);

// The font size after one step larger (+2, at most 40) or smaller (-2, at least 4).
int NextViewerFontSize(int points, bool larger);

// The text of a file's bytes: UTF-8 when the bytes decoded as UTF-8 hold
// "utf-8" in any letter case, Windows-1251 otherwise. A UTF-8 byte-order
// mark stays at the start of the text.
struct ViewerFileText {
    QString text;
    bool utf8 = false;
};
ViewerFileText DecodeViewerFile(const QByteArray& bytes);

// Whether the file parses as XML.
bool IsXmlFile(const QString& path);
// The kind of electronic document in a file: 0 none (no XML, or no element
// KAISToGKN), 5 with the namespace of version 5.0.4, 2 when it holds an
// eDocument element, 3 otherwise.
int XmlDocumentKind(const QString& path);

// The check of an electronic document (the viewer's "Проверить электронный
// документ"): whether the file is well-formed XML, which kind of electronic
// document it is, and, when the official schema of that kind is installed
// in the schema folder, whether it is valid against it.
struct ElectronicDocumentCheck {
    int kind = 0;          // as XmlDocumentKind
    bool passed = false;   // well-formed, an electronic document, and no schema fault found
    QString report;        // what the user is told, lines joined by LF
};
ElectronicDocumentCheck CheckElectronicDocument(const QString& path, const QString& schemaFolder);
