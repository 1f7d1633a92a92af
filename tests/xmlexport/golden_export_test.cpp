// Whole exports of fixture documents, one per schema version, compared byte
// for byte with files written by hand from the skeleton tables, the field
// and column paths and the positional children of schema-02 addresses.
#include "export_fixture.h"

#include "xmlexport/official_xml.h"
#include "xmlexport/xml_export.h"

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the lines of two texts first differ, for a readable failure.
std::string FirstDifference(const QByteArray& actual, const QByteArray& expected)
{
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    const qsizetype from = std::max<qsizetype>(0, i - 80);
    return "at byte " + std::to_string(i) + "\n  actual:   ..." + actual.mid(from, 200).toStdString() +
           "\n  expected: ..." + expected.mid(from, 200).toStdString();
}

struct GoldenCase {
    int version;
    const char* fixture;
    const char* expected;
    const char* fileName;  // the pinned date and unique part in the name
    int errors;
    int warnings;
    std::vector<const char*> lines;  // protocol lines that must be there, whole
};

const GoldenCase kGoldenCases[] = {
    {5, "golden_05.grt", "expected_05.xml", "KAISToGKN_guid-05.xml", 1, 1,
     {"Ошибка: 1. Некорректно заполнено поле \"2. Адрес\" в разделе \"Объекты недвижимости(3)\". Регион адреса не "
      "указан (при вводе адреса было отказано в сохранении региона). Регион не выгружен в электронный документ.",
      "Предупреждение: 1. Возможно, некорректно заполнено поле \"Вид жилого помещения\" в разделе \"Объекты "
      "недвижимости(3)\". Значение \"Квартира\" не выгружено в электронный документ, так как при выбранных "
      "значениях других полей это поле не заполняется."}},
    {3, "golden_03.grt", "expected_03.xml", "KAISToGKN_20160201.xml", 1, 1,
     {"Ошибка: 1. Не заполнено обязательное поле \"! Должность\" в разделе \"Представитель заявителя\".",
      "Предупреждение: 1. Возможно, некорректно заполнено поле \"! Регистрационный номер в ЕГРОКН\" в разделе "
      "\"Объекты недвижимости\". Значение \"1\" не выгружено в электронный документ, так как при выбранных "
      "значениях других полей это поле не заполняется."}},
    // The third change has no kind (E3, its element kept), the second one a
    // kind the purpose does not allow (W3); a bitmap scan (W2); the second
    // organisation lacks three required fields.
    {2, "golden_02.grt", "expected_02.xml", "KAIS_50_7701_guid-02.xml", 4, 2,
     {"Ошибка: 2. Не заполнено обязательное поле \"! ИНН\" в разделе \"Заявитель - юридическое лицо(2)\".",
      "Ошибка: 3. Не заполнено обязательное поле \"! Код ОГРН\" в разделе \"Заявитель - юридическое лицо(2)\".",
      "Ошибка: 4. Не заполнено обязательное поле \"! Дата государственной регистрации\" в разделе \"Заявитель - "
      "юридическое лицо(2)\"."}},
};

}  // namespace

TEST_F(ExportProtocolTest, GoldenExportsOfEachVersion)
{
    for (const GoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.fixture);
        const ContentDocument d(c.version, QString::fromLatin1(c.fixture));
        SetProtocolSchemaVersionSource([&c] { return c.version; });
        const XmlExportResult r =
            ExportOfficialXml(d.document(), QDate(2016, 2, 1), QStringLiteral("guid-0%1").arg(c.version));
        ASSERT_TRUE(r.saved) << r.error.toStdString();
        EXPECT_EQ(QFileInfo(r.path).fileName(), QString::fromUtf8(c.fileName));
        const QByteArray actual = Bytes(r.path);
        const QByteArray expected = Bytes(ExportFixture(QString::fromLatin1(c.expected)));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected);

        EXPECT_EQ(r.errors, c.errors);
        EXPECT_EQ(r.warnings, c.warnings);
        const QStringList written = lines();
        for (const char* line : c.lines)
            EXPECT_TRUE(written.contains(QString::fromUtf8(line))) << line << "\n" << written.join(u'\n').toStdString();
    }
}
