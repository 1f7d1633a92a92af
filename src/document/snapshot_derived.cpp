// Derived texts of version 2 documents: the composed address, the customer's
// summary and the engineer's texts. Every key is used in instance 1.
#include "address/address_types.h"
#include "document/snapshot.h"

namespace {

// Reads and writes values by field key, treating a key the layout lacks, or whose row lies at or
// beyond kFieldsPerInstance, as absent: reads then give "" and writes do nothing.
class Fields {
public:
    explicit Fields(SnapshotDocument& doc) : m_doc(doc) {}

    bool has(const char* key) const { return row(key) >= 0; }
    QString read(const char* key) const
    {
        const int r = row(key);
        return r < 0 ? QString() : m_doc.value(r);
    }
    // A tick that is missing or unreadable counts as set.
    bool ticked(const char* key) const
    {
        const int r = row(key);
        if (r < 0)
            return true;
        // Text that is not a number, an empty value included, counts as set, so only a value
        // reading as zero clears the tick; "0" and " 0.0 " both clear it.
        bool ok = false;
        const double v = m_doc.value(r).trimmed().toDouble(&ok);
        return !ok || v != 0;
    }
    // "" and "-" are empty; anything else gives its trimmed text.
    static bool empty(const QString& v) { return v.isEmpty() || v == QStringLiteral("-"); }
    QString source(const char* key) const
    {
        const QString v = read(key);
        return empty(v) ? QString() : v.trimmed();
    }
    bool filled(const char* key) const { return !empty(read(key)); }
    void setComputed(const char* key, const QString& text)
    {
        if (const int r = row(key); r >= 0)
            m_doc.setComputed(r, text);
    }
    void setControl(const char* key, const QString& text)
    {
        if (const int r = row(key); r >= 0)
            m_doc.setValue(r, text);
    }

private:
    int row(const char* key) const
    {
        const int r = m_doc.layout().fieldRow(QString::fromUtf8(key));
        return r < kFieldsPerInstance ? r : -1;
    }
    SnapshotDocument& m_doc;
};

// "anna" gives "A."; an empty word gives "." alone.
QString Initial(const QString& word) { return word.left(1).toUpper() + u'.'; }

QString DashWhenEmpty(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }

// Appends `part` after ", " (the separator only when `text` is not empty).
void AppendJoined(QString& text, const QString& part, const QString& separator = QStringLiteral(", "))
{
    if (!text.isEmpty())
        text += separator;
    text += part;
}

}  // namespace

void ComputeAddressValues(SnapshotDocument& doc)
{
    Fields f(doc);
    const QString address = f.read("ЧАдресXML");
    QString squeezed = address;
    // Parts are separated by apostrophes; an address holding nothing but spaces, apostrophes and
    // dashes, or fewer than 15 parts, sets all three results to "-".
    squeezed.remove(u' ').remove(u'\'').remove(u'-');
    const QStringList parts = address.split(u'\'');
    if (squeezed.isEmpty() || parts.size() < 15) {
        for (const char* key : {"ХАдресЗдНеПрисв", "ХАдресЗдНеИное", "ХАдресИное"})
            f.setComputed(key, QStringLiteral("-"));
        return;
    }
    // When МПАдресПреф reads as 1, every element passes through MoveLastWordToFront, and part 5
    // uses level 5 rather than 2 when a district is present.
    const bool typeFirst = f.read("МПАдресПреф").trimmed().toDouble() == 1;
    const QString district = parts[4].trimmed();
    const bool noDistrict = district.isEmpty() || district == QStringLiteral("-");
    // Each step pairs a part with the level passed to NormalizeAddressElement, chosen by whether
    // part 4 is empty or "-"; level 0 keeps the part as written, and the negative level keeps a
    // "-" district out of the text. Parts 10, 12 and 13 are never used.
    struct Step { int part; int levelWithout; int levelWith; };
    const Step steps[] = {
        {3, 0, 0}, {4, -1, 1}, {5, 2, typeFirst ? 5 : 2}, {6, 5, 5}, {7, 6, 6}, {8, 7, 7}, {9, 8, 8}, {11, 9, 9},
    };
    QString text;
    for (const Step& step : steps) {
        const QString part = parts[step.part].trimmed();
        const int level = noDistrict ? step.levelWithout : step.levelWith;
        if (part.isEmpty() || level < 0)
            continue;
        QString element = level == 0 ? part : NormalizeAddressElement(part, level);
        if (typeFirst)
            element = MoveLastWordToFront(element, false);
        AppendJoined(text, element.trimmed());
    }
    const QString result = DashWhenEmpty(text.trimmed());
    // The composed address goes to ХАдресЗдНеПрисв only when that field exists and ХКадАдресГал is
    // ticked (missing counts as ticked); otherwise it goes to ХАдресЗдНеИное, and the field not
    // chosen is left as it was.
    if (f.has("ХАдресЗдНеПрисв") && f.ticked("ХКадАдресГал"))
        f.setComputed("ХАдресЗдНеПрисв", result);
    else
        f.setComputed("ХАдресЗдНеИное", result);
    // Parts 14 to 16 join with "; ", skipping empty ones; an empty part 14 is replaced by the next
    // part or "-", so "", "", "y" gives "-; y". With exactly 15 parts only part 14 counts, and an
    // empty one stays "".
    QString other = parts[14].trimmed();
    for (int p = 15; p <= 16 && p < parts.size(); ++p) {
        const QString part = parts[p].trimmed();
        if (other.isEmpty())
            other = DashWhenEmpty(part);
        else if (!part.isEmpty())
            other += QStringLiteral("; ") + part;
    }
    f.setComputed("ХАдресИное", other);
}

void ComputeCustomerValues(SnapshotDocument& doc)
{
    Fields f(doc);
    // ЗакКР joins ЗакНаим, ЗакСНИЛС and ЗакСтрана with ", ", skipping empty and "-" values; when
    // all are empty it is "-".
    QString summary = f.source("ЗакНаим");
    for (const char* key : {"ЗакСНИЛС", "ЗакСтрана"})
        if (f.filled(key))
            AppendJoined(summary, f.source(key));
    f.setControl("ЗакКР", DashWhenEmpty(summary));

    // Surname, a space and the first-name initial, then the patronymic initial with no space, then
    // ", " and the post: "Petrov", "ivan", "sergeevich" gives "Petrov I.S.".
    QString initials = f.source("ЗакФамилия");
    if (f.filled("ЗакИмя"))
        initials += u' ' + Initial(f.source("ЗакИмя"));
    if (f.filled("ЗакОтчество"))
        initials += Initial(f.source("ЗакОтчество"));
    if (f.filled("ЗакДолжность"))
        AppendJoined(initials, f.source("ЗакДолжность"));
    initials = DashWhenEmpty(initials);
    // Only for the type "Физическое лицо" with nothing found above are the initials taken from the
    // words of ЗакНаим; an empty ЗакНаим then leaves "" rather than "-".
    if (initials == QStringLiteral("-") && f.read("ЗакТип") == QStringLiteral("Физическое лицо")) {
        const QStringList words = f.source("ЗакНаим").split(u' ');
        initials.clear();
        if (!f.source("ЗакНаим").isEmpty()) {
            initials = words[0].trimmed();
            if (words.size() > 1)
                initials += u' ' + Initial(words[1].trimmed());
            if (words.size() > 2)
                initials += Initial(words[2].trimmed());
        }
    }
    f.setComputed("ЗакФамилияИО", initials);
}

void ComputeEngineerValues(SnapshotDocument& doc)
{
    Fields f(doc);
    const bool person = f.read("КИТип") == QStringLiteral("Физическое лицо");
    // Each pair names the field read for the type "Физическое лицо" first and for any other type
    // second.
    auto pick = [person](const char* personKey, const char* otherKey) { return person ? personKey : otherKey; };

    f.setControl("КИТелефонКИ", DashWhenEmpty(f.source(pick("КИТелефонФиз", "КИТелефон"))));

    QString mail = f.source(pick("КИАдресФиз", "КИАдрес"));
    const char* email = pick("КИЭлПочтаФиз", "КИЭлПочта");
    // The postal address and e-mail join with ", "; with no address the e-mail alone is used, and
    // with neither the result is "-".
    if (mail.isEmpty())
        mail = f.source(email);
    else if (f.filled(email))
        mail += QStringLiteral(", ") + f.source(email);
    f.setComputed("КИАдресПочта", DashWhenEmpty(mail));

    f.setControl("КИОргКИ", DashWhenEmpty(f.source(pick("КИОргНаимФиз", "КИОргНаим"))));

    // The full name is the surname followed by the first name and patronymic, each added after a
    // space only when filled.
    QString name = f.source(pick("КИФамилия", "КИОргФамилия"));
    for (const char* key : {pick("КИИмя", "КИОргИмя"), pick("КИОтчество", "КИОргОтчество")})
        if (f.filled(key))
            name += u' ' + f.source(key);
    const QString fullName = DashWhenEmpty(name);
    f.setComputed("КИФИО", fullName);

    // For the person type, КИДокФЮ is always overwritten from КИАттестат, possibly with ""; for
    // other types an existing value, "-" included, is kept, and only an empty one is rebuilt from
    // КИОГРН and КИАккр.
    if (person) {
        f.setControl("КИДокФЮ", f.source("КИАттестат"));
    } else {
        QString papers = f.read("КИДокФЮ");
        if (papers.isEmpty()) {
            papers = f.source("КИОГРН");
            if (f.filled("КИАккр"))
                AppendJoined(papers, f.source("КИАккр"));
        }
        f.setControl("КИДокФЮ", DashWhenEmpty(papers));
    }

    // The signature stays "_" unless МППодписьКИ counts as ticked and a name exists; it is then
    // the first word plus initials of the next two, so "Petrov Ivan Sergeevich" gives "Petrov
    // I.S.".
    QString signature = QStringLiteral("_");
    if (f.ticked("МППодписьКИ") && !fullName.isEmpty() && fullName != QStringLiteral("-")) {
        const QStringList words = fullName.split(u' ');
        signature = words[0];
        if (words.size() > 1) {
            signature += u' ';
            if (!words[1].isEmpty())
                signature += Initial(words[1]);
        }
        if (words.size() > 2 && !words[2].isEmpty())
            signature += Initial(words[2]);
    }
    f.setControl("КИФамилияИО", signature);
}
