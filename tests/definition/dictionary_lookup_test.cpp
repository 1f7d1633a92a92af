/*
 * Tests the classifier lookups over dictionary rows of name, code and text, in both directions and
 * in the accepted value forms. It also loads the compiled dictionary sets and compares each listed
 * dictionary with the enumeration codes of its XSD file in the source tree. Further checks cover
 * dictionary order within each set and total row counts.
 */
#include "definition/definition_table.h"
#include "definition/document_definition.h"
#include "definition/texts.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Builds entries from name, code and text triples, leaving the fourth member default-constructed.
std::vector<DictionaryEntry> rows(std::initializer_list<std::array<const char*, 3>> list)
{
    std::vector<DictionaryEntry> out;
    for (const auto& r : list)
        out.push_back({QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]), {}});
    return out;
}

// The rows include padded blanks, one text under two codes (02 and 03), and a text "05" equal to
// another row's code. They also include a 13-character dWall code whose tail equals a 12-character
// one, and a row with an empty code.
const auto kRows = rows({
    {"dOther", "001", "Другое"},
    {"dAllDocuments", "008001001000", "Паспорт гражданина Российской Федерации"},
    {" dK ", " 01 ", " Первый "},
    {"dK", "02", "Второй"},
    {"dK", "03", "Второй"},
    {"dK", "04", "05"},
    {"dK", "05", "Пятый"},
    {"dWall", "X123456789012", "Стена"},
    {"dWall", "123456789012", "Кирпич"},
    {"dE", "", "Пусто"},
});

// `metod` picks the direction: true returns the matching row's text, false returns its code.
struct FindCase {
    const char* str;
    const char* klass;
    bool metod;
    const char* result;
};

}  // namespace

TEST(FindInClassifier, MatchesTheFourFormsOfAValue)
{
    // Worked case: looking up "05" with metod false, row 04 comes first and its text is "05", so
    // "04" wins over row 05. Blanks around the searched value and the dictionary name are ignored,
    // but the result is returned with its own blanks.
    const FindCase cases[] = {
        {"02", "dK", true, "Второй"},
        {"02 - Второй", "dK", true, "Второй"},
        {"Второй", "dK", false, "02"},        // two rows with that text: the first wins
        {"второй (02)", "dK", false, "02"},   // the form with the code in parentheses ignores case
        {"ВТОРОЙ (02)", "dK", false, "02"},
        {"второй", "dK", false, ""},          // the bare text matches only in its own case
        {"02 - второй", "dK", false, ""},
        {"  01  ", "dK", true, " Первый "},   // blanks do not prevent a match; the result keeps its own
        {"Первый", " dK", false, " 01 "},
        {"05", "dK", false, "04"},            // text of an earlier row beats the code of a later one
        {"001", "dK", true, ""},              // another dictionary's code
        {"02", "dk", true, ""},               // dictionary names compare in their case
        {"", "dE", true, "Пусто"},
        {"", "dK", true, ""},
        {"123456789012", "dWall", true, "Стена"},  // a 13-character dWall code without its first character
        {"Стена", "dWall", false, "123456789012"},
        {"Кирпич", "dWall", false, "123456789012"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindInClassifier(kRows, QString::fromUtf8(c.str), QString::fromUtf8(c.klass), c.metod),
                  QString::fromUtf8(c.result))
            << c.str << " in " << c.klass;
    // No rows gives an empty result.
    EXPECT_EQ(FindInClassifier({}, QStringLiteral("02"), QStringLiteral("dK"), true), QString());
}

TEST(FindClassifierText, GivesTheTextOfACodeAndTheCodeForDocumentKinds)
{
    // Only for dAllDocuments does the result append the code in parentheses after the text; other
    // dictionaries return the bare text.
    EXPECT_EQ(FindClassifierText(kRows, QStringLiteral("008001001000"), QStringLiteral("dAllDocuments")),
              QStringLiteral("Паспорт гражданина Российской Федерации (008001001000)"));
    EXPECT_EQ(FindClassifierText(kRows, QStringLiteral(" 03 "), QStringLiteral("dK")), QStringLiteral("Второй"));
    EXPECT_EQ(FindClassifierText(kRows, QStringLiteral("01"), QStringLiteral("dK")), QStringLiteral(" Первый "));
    // A text is not accepted in place of a code here.
    EXPECT_EQ(FindClassifierText(kRows, QStringLiteral("Второй"), QStringLiteral("dK")), QString());
    // The 12-character code matches the earlier 13-character row once its first character is
    // dropped, so "Стена" is returned rather than "Кирпич".
    EXPECT_EQ(FindClassifierText(kRows, QStringLiteral("123456789012"), QStringLiteral("dWall")), QStringLiteral("Стена"));
    EXPECT_EQ(FindClassifierText({}, QStringLiteral("01"), QStringLiteral("dK")), QString());
}

namespace {

// Codes of the xs:enumeration elements of a classifier file, in order.
QStringList enumerationCodes(const QString& relative)
{
    // The directory is a compile-time string literal joined to the relative path. A missing file
    // gives a one-item marker list, so the comparison fails visibly instead of matching an empty
    // dictionary.
    QFile file(QStringLiteral(REKONTUR_SOURCE_DIR "/data/classifiers/xsd/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("missing file")};
    QXmlStreamReader xml(&file);
    QStringList codes;
    // Collects the value attribute of every element with local name "enumeration", whatever its
    // prefix, in document order.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("enumeration"))
            codes.append(xml.attributes().value(QLatin1String("value")).toString());
    return codes;
}

// Codes of one dictionary, in row order.
QStringList dictionaryCodes(const std::vector<DictionaryEntry>& set, const QString& name)
{
    QStringList codes;
    for (const DictionaryEntry& e : set)
        if (e.DictionaryName == name)
            codes.append(e.Code);
    return codes;
}

struct SourceCase {
    int set;  // 2 or 305
    const char* dictionary;
    const char* file;
    const char* codePrefix;  // only codes beginning with it (dAllDocumentsFL)
};

// Each dictionary of a set is paired with the XSD file whose codes it must reproduce; one file can
// serve both sets. dAllDocumentsFL takes only the codes of its file that begin with its prefix.
const SourceCase kSources[] = {
    {2, "dAllDocuments", "thishome153_RRStudio/V02_STD_TP/dAllDocuments.xsd", ""},
    {2, "dAss_b", "koutinho_KadOzenka/GknImport/dAssBuilding_v02.xsd", ""},
    {2, "dCategories", "annovikowa_ReaderXml/KPT_v10/SchemaCommon/dCategories_v01.xsd", ""},
    {2, "dCurrentChanges", "thishome153_RRStudio/V04_STD_Region_Cadastr_KV/dCurrentChanges.xsd", ""},
    {2, "dGovernance_Code", "thishome153_RRStudio/SchemaCommon/dGovernanceCode_v01.xsd", ""},
    {2, "dOPF", "thishome153_RRStudio/V04_STD_Region_Cadastr_KV/dOPF.xsd", ""},
    {2, "dRealty", "thishome153_RRStudio/V04_STD_Region_Cadastr_KV/dRealty.xsd", ""},
    {2, "dUtilizations", "annovikowa_ReaderXml/KPT_v10/SchemaCommon/dUtilizations_v01.xsd", ""},
    {2, "dRegionsRF", "thishome153_RRStudio/V04_STD_Region_Cadastr_KV/dRegionsRF.xsd", ""},
    {305, "dGovernance_Code", "thishome153_RRStudio/SchemaCommon/dGovernanceCode_v01.xsd", ""},
    {305, "dAllDocumentsFL", "thishome153_RRStudio/SchemaCommon/dAllDocuments_v02.xsd", "008001"},
    {305, "dAllDocuments", "thishome153_RRStudio/SchemaCommon/dAllDocuments_v02.xsd", ""},
    {305, "dUtilizations", "annovikowa_ReaderXml/KPT_v10/SchemaCommon/dUtilizations_v01.xsd", ""},
    {305, "dCultural", "thishome153_RRStudio/SchemaCommon/dCultural_v01.xsd", ""},
    {305, "dAssFlat", "rrdocru_rrd-xsd-dict/dict/dAssFlat_v01.xsd", ""},
    {305, "dAssFlatType", "thishome153_RRStudio/SchemaCommon/dAssFlatType_v01.xsd", ""},
    {305, "dRegionsRF", "annovikowa_ReaderXml/KPT_v10/SchemaCommon/dRegionsRF_v01.xsd", ""},
    {305, "dAllDocuments05", "thishome153_RRStudio/V06_TP/dAllDocuments_v05.xsd", ""},
    {305, "dAllowedUse", "annovikowa_ReaderXml/KPT_v10/SchemaCommon/dAllowedUse_v02.xsd", ""},
    {305, "dCategories", "annovikowa_ReaderXml/KPT_v10/SchemaCommon/dCategories_v01.xsd", ""},
};

}  // namespace

TEST(DictionarySets, EveryClassifierHoldsTheCodesOfItsSourceFile)
{
    const auto set02 = ParseDictionaryTable(LoadDefinitionText(DefinitionTexts::kDictionaries02));
    const auto set0305 = ParseDictionaryTable(LoadDefinitionText(DefinitionTexts::kDictionaries0305));
    for (const SourceCase& c : kSources) {
        QStringList expected;
        // An empty prefix keeps every code.
        for (const QString& code : enumerationCodes(QString::fromUtf8(c.file)))
            if (code.startsWith(QString::fromUtf8(c.codePrefix)))
                expected.append(code);
        const QStringList codes = dictionaryCodes(c.set == 2 ? set02 : set0305, QString::fromUtf8(c.dictionary));
        EXPECT_EQ(codes, expected) << c.dictionary << " of set " << c.set;
    }
    // the five object kinds of versions 03 and 05
    EXPECT_EQ(dictionaryCodes(set0305, QStringLiteral("dRealty")),
              (QStringList{"002001001000", "002001002000", "002001003000", "002001004000", "002001005000"}));
    // the dictionaries of each set, in their order; empty ones have no rows
    QStringList names02, names0305;
    // A name is added only when it differs from the last one added. Since the expected lists have
    // no repeats, this also requires each dictionary's rows to be contiguous.
    for (const auto* set : {&set02, &set0305})
        for (const DictionaryEntry& e : *set) {
            QStringList& names = set == &set02 ? names02 : names0305;
            if (names.isEmpty() || names.last() != e.DictionaryName)
                names.append(e.DictionaryName);
            // No row of either set carries a ShowCode.
            EXPECT_TRUE(e.ShowCode.isEmpty());
        }
    EXPECT_EQ(names02, (QStringList{"dAllDocuments", "dAss_b", "dCategories", "dCurrentChanges", "dGovernance_Code",
                                    "dOPF", "dRealty", "dUtilizations", "sSex", "sFamilyStatus", "sIsUnderAge",
                                    "dRegionsRF", "dVibrat", "dFXMLVibrat", "dVersion"}));
    EXPECT_EQ(names0305, (QStringList{"dVibrat", "dFXMLVibrat", "dGovernance_Code", "dAllDocumentsFL", "dAllDocuments",
                                      "dApplied_file", "dRealty", "dUtilizations", "dCulture", "dCultural", "dAssFlat",
                                      "dAssFlatType", "dVersion", "dRegionsRF", "dAllDocuments05", "dAllowedUse",
                                      "dCategories", "dUseHiredHouse", "dMunicipalHouse"}));
    EXPECT_EQ(set02.size(), 714u);
    EXPECT_EQ(set0305.size(), 1440u);
}
