/*
 * Tests how a table row's file-list columns and nested XML fragments are written into an export
 * document. Each case gets a fresh context built from a definition, parses a template row, and
 * runs AddStroka or WriteDocumentListColumn on it. The test then compares the resulting XML, and
 * the protocol lines or error count the run left. SetUp is called again inside the case loops so
 * that each case starts from the fixture's state rather than from the previous case's protocol.
 */
#include "export_fixture.h"

#include "xmlexport/row_lists.h"

namespace {

// Shared prefix of the XML paths of grid columns 12 and 13; it is also passed as the list path.
const QString kDocs = QStringLiteral("BoundToGKN/Request_BoundToGKN/Bounds/Bound/Documents");

// A document table whose grid columns 12 and 13 are the file names and
// addresses of the row's image list (its eleventh child).
DocumentDefinition DocumentListDefinition()
{
    DocumentDefinition d;
    FieldDefinition table;
    table.FieldKey = QStringLiteral("Т");
    table.Caption = QStringLiteral("Документы");
    table.Kind = QStringLiteral("Таблица");
    d.Fields = {table};
    // Builds thirteen columns, but only 12 and 13 get an XmlPath: 12 the Name attribute of an
    // Image, 13 its URL attribute.
    for (int c = 1; c <= 13; ++c) {
        ColumnDefinition column;
        column.TableKey = QStringLiteral("Т");
        column.Caption = QStringLiteral("Графа %1").arg(c);
        if (c >= 12)
            column.XmlPath = kDocs + (c == 13 ? QStringLiteral("/Document/Images/Image/@URL")
                                              : QStringLiteral("/Document/Images/Image/@Name"));
        d.Columns.push_back(column);
    }
    return d;
}

QString DocumentRow()
{
    QString children;
    // Ten placeholder children C0..C9 come first, so Images is the Document's eleventh child, as
    // the definition's comment requires.
    for (int i = 0; i < 10; ++i)
        children += QStringLiteral("<C%1/>").arg(i);
    return QStringLiteral("<BoundToGKN><Request_BoundToGKN><Bounds><Bound><Documents><Document>") + children +
           QStringLiteral("<Images><Image/></Images></Document></Documents></Bound></Bounds></Request_BoundToGKN>"
                          "</BoundToGKN>");
}

// One run of AddStroka over a row whose only filled cells are the name and address columns.
struct ListCase {
    const char* name;
    const char* names;      // grid column 12
    const char* addresses;  // grid column 13
    // Copied into context.ExportReplacePaths before the row is written.
    bool replacePaths;
    const char* images;     // the image list afterwards, "" when it is gone
};

// Entries are split on "|". With replacement on and the prefix "Images\", "C:\Скан\a.pdf" keeps
// only its file name and becomes "Images\a.pdf". The template Image is filled by the first entry
// and copied for the second. Blank and "-" entries are dropped. An empty or "-" name cell removes
// the untouched list. An address is placed before the names.
const ListCase kListCases[] = {
    {"two files fill the template and one copy", "C:\\Скан\\a.pdf|b.pdf", "", true,
     "<Images><Image Name=\"Images\\a.pdf\"/><Image Name=\"Images\\b.pdf\"/></Images>"},
    {"blank and dash entries are skipped", "a.pdf|  | - |b.pdf", "", true,
     "<Images><Image Name=\"Images\\a.pdf\"/><Image Name=\"Images\\b.pdf\"/></Images>"},
    {"an empty name cell takes an untouched list out", "", "", true, ""},
    {"addresses enter the list before the names", "a.pdf", "http://x/1", true,
     "<Images><Image URL=\"http://x/1\"/><Image Name=\"Images\\a.pdf\"/></Images>"},
    {"a dash name cell takes it out too", "-", "", true, ""},
};

}  // namespace

TEST_F(ExportProtocolTest, FileListsOfDocumentTables)
{
    const DocumentDefinition def = DocumentListDefinition();
    for (const ListCase& c : kListCases) {
        SetUp();
        ExportContext context = ExportContextFromDefinition(def);
        context.ExportReplacePaths = c.replacePaths;
        context.ExportAttachmentPrefix = QStringLiteral("Images\\");
        const xml::Document doc = ParseXml(DocumentRow());
        xml::Node documents = doc.selectSingleNode(QStringLiteral("//Documents"));
        // The row is "1" plus eleven empty cells for columns 1..11, then names at index 12 and
        // addresses at index 13, fourteen cells in all.
        QStringList row{QStringLiteral("1")};
        for (int col = 1; col <= 11; ++col)
            row << QString();
        row << QString::fromUtf8(c.names) << QString::fromUtf8(c.addresses);
        QStringList captions;
        // The header must have as many cells as the row, fourteen.
        for (int col = 0; col <= 13; ++col)
            captions << QStringLiteral("Графа");
        AddStroka(context, kDocs, MakeTable({captions, row}), 1, QStringLiteral("Document"), documents, 1, 0);
        const xml::Node images = doc.selectSingleNode(QStringLiteral("//Images"));
        // A removed Images element yields a null node, so it is compared as an empty string
        // against the "" of the case.
        EXPECT_EQ(images ? images.xml() : QString(), QString::fromUtf8(c.images)) << c.name;
    }
}

TEST_F(ExportProtocolTest, FileListNamesAFullPathWhenPathsAreKept)
{
    const DocumentDefinition def = DocumentListDefinition();
    ExportContext context = ExportContextFromDefinition(def);
    // ExportReplacePaths is left as ExportContextFromDefinition sets it; the expected XML shows
    // both names written unchanged.
    context.ExportAttachmentPrefix = QStringLiteral("Images\\");
    // Only kind 0 files ending in ".pdf" pass, so "C:/b.doc" fails the format check and adds the
    // second protocol line.
    context.isAllowedAttachment = [](const QString& file, int kind) { return kind == 0 && file.endsWith(".pdf"); };
    // Row 2 of the cell is the number quoted in the message "в строке 2".
    const RowCell cell{context, QStringLiteral("Документы"), QStringLiteral("Имя"), 2, 11};
    const xml::Document doc = ParseXml(DocumentRow());
    WriteDocumentListColumn(cell, QStringLiteral("images/a.pdf|C:/b.doc"), true, kDocs, QStringLiteral("Document"),
                            doc.selectSingleNode(QStringLiteral("//Documents")), 1);
    EXPECT_EQ(doc.selectSingleNode(QStringLiteral("//Images")).xml(),
              QStringLiteral("<Images><Image Name=\"images/a.pdf\"/><Image Name=\"C:/b.doc\"/></Images>"));
    // images/a.pdf already is the archive path (compared without case, "/"
    // read as "\"); C:/b.doc is not, and is no image format either.
    const QStringList l = lines();
    // One warning that "C:/b.doc" is not an archive path, and one format line; "images/a.pdf"
    // produces neither.
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith("Предупреждение: 1. Возможно, некорректно заполнена таблица \"Документы\""));
    EXPECT_TRUE(l[0].contains("Значение \"C:/b.doc\" поля \"Имя\" в строке 2 не соответствует данным"));
    EXPECT_TRUE(l[1].endsWith("так как формат файла не соответствует указанным."));

    // An empty address cell leaves an untouched list alone.
    const xml::Document other = ParseXml(DocumentRow());
    WriteDocumentListColumn(cell, QString(), false, kDocs, QStringLiteral("Document"),
                            other.selectSingleNode(QStringLiteral("//Documents")), 1);
    // The template Image survives unchanged when the value is empty.
    EXPECT_EQ(other.selectSingleNode(QStringLiteral("//Images")).xml(), QStringLiteral("<Images><Image/></Images>"));
}

namespace {

// One nested fragment written into a Floor element through a single dictionary column.
struct FragmentCase {
    const char* name;
    const char* fragment;
    bool checked;
    // Compared with the xml() of the Row element, the Floor's parent.
    const char* target;  // the target's parent afterwards
    int errors;
};

// With a text flag of "Да" the Levels element goes and Position stays, while "нет" drops Position
// instead. A plan path is rebuilt with the "Images\" prefix, and <ENTER> markers are removed. A
// fragment that does not parse leaves an empty Floor and one error when checked. Unchecked, or
// when the fragment has no child elements, the Floor itself is removed with no error.
const FragmentCase kFragmentCases[] = {
    {"levels dropped for a text flag of yes",
     "<Part><PositionInObject><XMLTextNode>Да</XMLTextNode><Levels><Level/></Levels><Position>"
     "<Number>1</Number></Position></PositionInObject><Plans><Plan Name=\"C:\\p\\plan.jpg\"/></Plans></Part>",
     false,
     "<Row><Floor><PositionInObject><XMLTextNode>Да</XMLTextNode><Position><Number>1</Number></Position>"
     "</PositionInObject><Plans><Plan Name=\"Images\\plan.jpg\"/></Plans></Floor></Row>",
     0},
    {"position dropped for a text flag of no",
     "<Part><PositionInObject><XMLTextNode>нет</XMLTextNode><Levels><Level/></Levels><Position/>"
     "</PositionInObject></Part>",
     false,
     "<Row><Floor><PositionInObject><XMLTextNode>нет</XMLTextNode><Levels><Level/></Levels></PositionInObject>"
     "</Floor></Row>",
     0},
    {"line breaks stand as <ENTER>", "<Part><ENTER><Note>a</Note><ENTER></Part>", false,
     "<Row><Floor><Note>a</Note></Floor></Row>", 0},
    {"a fragment that does not parse, checked", "<Part><Note>", true, "<Row><Floor/></Row>", 1},
    {"a fragment that does not parse, unchecked", "<Part><Note>", false, "<Row/>", 0},
    {"a fragment without elements, unchecked", "<Part/>", false, "<Row/>", 0},
};

}  // namespace

TEST_F(ExportProtocolTest, NestedFragmentsAreCopiedIntoTheRow)
{
    DocumentDefinition def;
    FieldDefinition table;
    table.FieldKey = QStringLiteral("Т");
    table.Caption = QStringLiteral("Части");
    def.Fields = {table};
    ColumnDefinition column;
    column.TableKey = QStringLiteral("Т");
    column.Caption = QStringLiteral("Расположение");
    column.Dictionary = QStringLiteral("ЧастиЭтажи");
    // The column's path ends at the Floor element that receives the fragment's children.
    column.XmlPath = QStringLiteral("R/L/Row/Floor");
    def.Columns = {column};
    for (const FragmentCase& c : kFragmentCases) {
        SetUp();
        ExportContext context = ExportContextFromDefinition(def);
        context.ExportReplacePaths = true;
        context.ExportAttachmentPrefix = QStringLiteral("Images\\");
        // One entry for the single column, "1" when the structure check is on.
        context.ColumnStructureChecked = {c.checked ? QStringLiteral("1") : QString()};
        const xml::Document doc = ParseXml(QStringLiteral("<R><L><Row><Floor/></Row></L></R>"));
        xml::Node list = doc.documentElement().firstChildElement(u"L");
        AddStroka(context, QStringLiteral("R/L"), MakeTable({{"№", "Расположение"}, {"1", c.fragment}}), 1,
                  QStringLiteral("Row"), list, 1, 0);
        EXPECT_EQ(list.firstChildElement(u"Row").xml(), QString::fromUtf8(c.target)) << c.name;
        EXPECT_EQ(ProtocolErrorCount, c.errors) << c.name;
        // Only the checked unparsable case logs a line, and it names the table, column and row.
        if (c.errors) {
            EXPECT_EQ(lines().value(0),
                      QStringLiteral("Ошибка: 1. Некорректно заполнена таблица \"Части\" в разделе \"Раздел\". "
                                     "Некорректная структура в поле \"Расположение\" в строке 1. Сведения не "
                                     "выгружены в электронный документ."))
                << c.name;
        }
    }
}
