/*
 * Maps a schema code to the file and titles to show and a version number to a code, and gathers
 * namespace prefixes and enumeration values from the XSD files near a chosen schema.
 * ReadSchemaSources picks the folder two levels above the schema file and reads every XSD file in
 * each direct subfolder, then in that folder itself. Each file goes through
 * SchemaSources::addSource, which appends to parallel lists: namespace URIs with their prefixes,
 * and enumeration type names, values and comments at matching positions. GetSchemaPrefix and
 * IsKnownNamespace read those lists afterwards.
 */
#include "dictionary/schema_sources.h"

#include "app/process_names.h"
#include "app/program_folder.h"
#include "dictionary/schema_texts.h"
#include "platform/fso.h"
#include "platform/xml_document.h"

#include <QDir>

std::optional<SchemaChoice> SchemaChoiceForCode(int code)
{
    // Codes other than V02, V03 and V05 give no choice.
    switch (code) {
    case SchemaCode::V02:
        return SchemaChoice{QStringLiteral("STD_KAIS.xsd"), SchemaText::TitleStdKais,
                            SchemaText::TitleStdKais + QStringLiteral(" v.02"), SchemaText::RootKais};
    case SchemaCode::V03:
        return SchemaChoice{QStringLiteral("KAISToGKN_v03/KAISToGKN/KAISToGKN_v03.xsd"), SchemaText::TitleKais,
                            SchemaText::TitleKais + QStringLiteral(" v.03"), SchemaText::RootKais};
    case SchemaCode::V05:
        return SchemaChoice{QStringLiteral("KAISToGKN_v05/KAISToGKN/KAISToGKN_v05.xsd"), SchemaText::TitleKais,
                            SchemaText::TitleKais + QStringLiteral(" v.05"), SchemaText::RootKais};
    default:
        return std::nullopt;
    }
}

QString SchemaFolder(const QString& programFolder)
{
    return JoinPath(programFolder, QStringLiteral("xml") + DocExtension);
}

int SchemaCodeForVersion(int schemaVersion)
{
    // Any version but 2, 3 or 5 maps to 0.
    switch (schemaVersion) {
    case 2: return SchemaCode::V02;
    case 3: return SchemaCode::V03;
    case 5: return SchemaCode::V05;
    default: return 0;
    }
}

QString SchemaLegendText()
{
    const QStringList lines = {
        QStringLiteral("Условные обозначения:"),
        QStringLiteral("* О - обязательный элемент (заполнение строго обязательно, остальные необязательны)"),
        QStringLiteral("* М - множественный элемент (если есть цифра, например: М2 - повторяется не более чем 2 "
                       "раза; если обязательный, то не менее, чем 1 раз)"),
        QStringLiteral("* У -из нескольких соседних элементов надо заполнить только один (если необязательный, то "
                       "можно и ни одного)"),
        QStringLiteral("* А - атрибут (выделены курсивом)"),
        QStringLiteral("* / - до черты - наименование элемента, либо значение (указывается в XML-файле), после - "
                       "комментарий (не выводится в XML, не выводятся и обозначения О, М, У, А)"),
        QStringLiteral("* 01 - значения утвержденного справочника (нужно выбрать только одно значение, другие "
                       "значения недопустимы)"),
        QStringLiteral("* Количество символов - указывается максимальное количество символов, которое можно "
                       "ввести (больше символов не допускается)"),
    };
    // The lines are joined with CR LF, with no trailing break.
    return lines.join(QStringLiteral("\r\n"));
}

QString SchemaSources::GetSchemaPrefix(const QString& uri) const
{
    // A prefix sits at the same position as its URI, so the URI's index picks it; an unknown URI
    // gives "", and so does the xs prefix, so built-in types print without one.
    const qsizetype i = NamespaceUris.indexOf(uri);
    if (i < 0 || i >= NamespacePrefixes.size())
        return {};
    const QString& prefix = NamespacePrefixes.at(i);
    return prefix == QLatin1String("xs") ? QString() : prefix;
}

bool SchemaSources::IsKnownNamespace(const QString& uri) const { return NamespaceUris.contains(uri); }

bool SchemaSources::addSource(const QString& path)
{
    xml::Document doc;
    // A file that does not load as XML is passed over with true, but XML without an xs:schema
    // element returns false, which makes ReadFolder and ReadSchemaSources stop.
    if (!doc.loadFile(path))
        return true;  // not XML: skipped without a word
    const xml::Node schemaElement = doc.selectSingleNode(QStringLiteral("//xs:schema"));
    if (!schemaElement)
        return false;
    for (const xml::Attribute& a : schemaElement.attributes()) {
        // "xmlns:tns" yields prefix "tns" through mid(6), and a plain "xmlns" yields ""; a URI
        // already known keeps its first prefix.
        if (!a.name.startsWith(QLatin1String("xmlns"), Qt::CaseInsensitive) || IsKnownNamespace(a.value))
            continue;
        NamespaceUris << a.value;
        NamespacePrefixes << a.name.mid(6);
    }
    // Each enumeration of a top-level simple type adds one entry to each of the three enum lists
    // at the same position; its comment is the documentation text or, when there is none, the
    // value itself.
    for (const xml::Node& simpleType : doc.selectNodes(QStringLiteral("//xs:schema/xs:simpleType"))) {
        const QString typeName = simpleType.attribute("name");
        for (const xml::Node& e : simpleType.selectNodes(QStringLiteral("xs:restriction/xs:enumeration"))) {
            const QString value = e.attribute("value");
            const xml::Node documentation = e.selectSingleNode(QStringLiteral("xs:annotation/xs:documentation"));
            EnumTypeNames << typeName;
            EnumValues << value;
            EnumComments << (documentation ? documentation.text() : value);
        }
    }
    return true;
}

namespace {

bool IsXsdFile(const QString& path)
{
    return TheFso().GetExtensionName(path).compare(QLatin1String("XSD"), Qt::CaseInsensitive) == 0;
}

bool ReadFolder(const QString& folder, SchemaSources& sources)
{
    const auto files = TheFso().GetFolderFiles(folder);
    if (!files)
        return false;
    for (const QString& file : *files) {
        // A folder that cannot be listed, or any file that fails addSource, ends the whole read
        // with false.
        if (IsXsdFile(file) && !sources.addSource(file))
            return false;
    }
    return true;
}

}  // namespace

bool ReadSchemaSources(const QString& schemaPath, SchemaSources& sources)
{
    Fso& fso = TheFso();
    if (schemaPath.isEmpty() || !fso.FileExists(schemaPath))
        return false;
    // Two levels above the schema: for ".../KAISToGKN_v05/KAISToGKN/KAISToGKN_v05.xsd" this is the
    // KAISToGKN_v05 folder. Its direct subfolders, hidden ones too, are read in name order, then
    // the folder itself; deeper folders are not read.
    const QString sourceFolder = fso.GetParentFolderName(fso.GetParentFolderName(schemaPath));
    const QStringList subfolders =
        QDir(sourceFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& sub : subfolders) {
        if (!ReadFolder(fso.BuildPath(sourceFolder, sub), sources))
            return false;
    }
    return ReadFolder(sourceFolder, sources);
}
