/*
 * Backs the viewer window with rules that need no widgets: substring counting, trimming of
 * trailing line breaks for the modified mark, wrapping search, font steps and decoding of file
 * bytes. The XML helpers load the file into an xml::Document. DocumentKind classifies it by the
 * KAISToGKN element, a namespace declaration found anywhere in the tree and an eDocument element.
 * CheckElectronicDocument uses that kind to choose a schema and gathers the report lines.
 */
#include "dialogs/text_viewer.h"

#include <QFileInfo>

#include "app/files.h"
#include "app/program_folder.h"
#include "dialogs/texts.h"
#include "dictionary/schema_model.h"
#include "dictionary/schema_sources.h"
#include "document/document_model.h"
#include "platform/cp1251.h"
#include "platform/xml_document.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kVersion5Namespace = QStringLiteral("urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4");

// Walks the element and all its descendants depth-first and matches both the default declaration
// and prefixed ones, so a namespace declared on a nested element still counts.
bool DeclaresNamespace(const xml::Node& element, const QString& uri)
{
    for (const xml::Attribute& a : element.attributes())
        if ((a.name == QLatin1String("xmlns") || a.name.startsWith(QLatin1String("xmlns:"))) && a.value == uri)
            return true;
    for (const xml::Node& child : element.childElements())
        if (DeclaresNamespace(child, uri))
            return true;
    return false;
}

int DocumentKind(const xml::Document& doc)
{
    if (doc.selectSingleNode(QStringLiteral("//KAISToGKN")).isNull())
        return 0;
    int kind = DeclaresNamespace(doc.documentElement(), kVersion5Namespace) ? 5 : 3;
    // This test comes after the namespace test and overrides it: a file with KAISToGKN, the
    // version 5 namespace and an eDocument element is kind 2, not 5.
    if (!doc.selectSingleNode(QStringLiteral("//eDocument")).isNull())
        kind = 2;
    return kind;
}

// The faults shown in the report; the rest are counted.
constexpr int kListedViolations = 20;

}  // namespace

long StrUtils_GetCountSubStrings(const QString& strText1, const QString& strText2, long lngStartPosition)
{
    if (strText2.isEmpty())
        return 0;
    long count = 0;
    // The start is 1-based, so 1, 0 or less all start at index 0. Each search resumes past the
    // previous hit, so "aaaa" holds "aa" twice, not three times.
    qsizetype from = std::max<qsizetype>(0, lngStartPosition - 1);
    while (from <= strText1.size()) {
        const qsizetype pos = strText1.indexOf(strText2, from);
        if (pos < 0)
            break;
        ++count;
        from = pos + strText2.size();
    }
    return count;
}

QString TrimTrailingLineBreaks(QString text)
{
    if (!text.endsWith(kCrLf))
        return text;
    text.chop(2);
    while (text.size() > 2 && text.endsWith(kCrLf))
        text.chop(2);
    return text;
}

bool ViewerTextDiffers(const QString& shown, const QString& reference)
{
    return TrimTrailingLineBreaks(NormalizeLineBreaks(shown)) != TrimTrailingLineBreaks(NormalizeLineBreaks(reference));
}

std::optional<qsizetype> FindInViewerText(const QString& text, const QString& search, qsizetype selectionStart)
{
    if (search.isEmpty())
        return std::nullopt;
    const QString lower = text.toLower();
    qsizetype start = std::clamp<qsizetype>(selectionStart, 0, lower.size());
    // Stepping past a match that begins at the selection lets repeated finds move on: in "abab"
    // with search "ab" and the selection at 0, the match at 0 is skipped and 2 is returned.
    if (QStringView(lower).mid(start).startsWith(search))
        start += search.size();
    qsizetype pos = lower.indexOf(search, start);
    // The wrap from 0 can return the skipped match again, so a single occurrence is found every
    // time.
    if (pos < 0)
        pos = lower.indexOf(search, 0);
    if (pos < 0)
        return std::nullopt;
    return pos;
}

int NextViewerFontSize(int points, bool larger)
{
    return larger ? std::min(points + 2, 40) : std::max(points - 2, 4);
}

ViewerFileText DecodeViewerFile(const QByteArray& bytes)
{
    const QString utf8 = Utf8ToString(bytes);
    // The test looks anywhere in the text, for example in an XML declaration naming its encoding;
    // any other text is decoded again from the same bytes.
    if (utf8.toLower().contains(QStringLiteral("utf-8")))
        return {utf8, true};
    return {FromWindows1251(bytes), false};
}

bool IsXmlFile(const QString& path)
{
    xml::Document doc;
    return doc.loadFile(path) && !doc.xml().isEmpty();
}

int XmlDocumentKind(const QString& path)
{
    xml::Document doc;
    return doc.loadFile(path) ? DocumentKind(doc) : 0;
}

ElectronicDocumentCheck CheckElectronicDocument(const QString& path, const QString& schemaFolder)
{
    ElectronicDocumentCheck check;
    QStringList lines{ViewerText::CheckFile.arg(path)};
    // Every exit goes through this lambda, so the report holds all lines gathered so far, joined
    // by LF.
    const auto reported = [&check, &lines] {
        check.report = lines.join(QLatin1Char('\n'));
        return check;
    };
    xml::Document doc;
    if (!doc.loadFile(path)) {
        const xml::ParseError& e = doc.parseError();
        lines << ViewerText::CheckNotXml.arg(e.reason).arg(e.line).arg(e.column);
        return reported();
    }
    check.kind = DocumentKind(doc);
    if (check.kind == 0) {
        lines << ViewerText::CheckNotDocument;
        return reported();
    }
    // The kind gets a leading zero for the report: kind 5 shows as "05" and kind 2 as "02".
    const QString version = QStringLiteral("0%1").arg(check.kind);
    lines << ViewerText::CheckKind.arg(version) << ViewerText::CheckWellFormed;
    const QString schemaPath =
        JoinPath(schemaFolder, SchemaChoiceForCode(SchemaCodeForVersion(check.kind))->relativePath);
    // A missing schema file is no failure: the check passes on well-formedness alone.
    if (!QFileInfo(schemaPath).isFile()) {
        lines << ViewerText::CheckNoSchema.arg(version, schemaPath);
        check.passed = true;
        return reported();
    }
    const schema::ValidationResult v = schema::ValidateAgainstSchema(path, schemaPath);
    if (!v.schemaLoaded) {
        lines << ViewerText::CheckSchemaUnreadable.arg(schemaPath, v.schemaErrors.join(QStringLiteral("; ")));
    } else if (v.violationCount == 0) {
        lines << ViewerText::CheckValid.arg(schemaPath);
        check.passed = true;
    } else {
        lines << ViewerText::CheckInvalid.arg(schemaPath).arg(v.violationCount);
        // Only the first 20 violations get a line. With 27 found, 20 are listed and a last line
        // reports the other 7. A line number above 0 is prefixed; otherwise the bare message is
        // shown.
        for (size_t i = 0; i < v.violations.size() && i < size_t(kListedViolations); ++i) {
            const schema::Violation& f = v.violations[i];
            lines << (f.line > 0 ? ViewerText::CheckViolationLine.arg(f.line).arg(f.message) : f.message);
        }
        if (v.violationCount > kListedViolations)
            lines << ViewerText::CheckMoreViolations.arg(v.violationCount - kListedViolations);
    }
    return reported();
}
