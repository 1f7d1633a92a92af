/*
 * Implements the view's derived look-ups and the key and grid helpers used by fragment building,
 * reading and validation. The look-ups scan linearly, compare case-insensitively and return the
 * first match, or -1 or nullopt when none matches. The helpers are stateless tests and rewrites of
 * text or grid cells.
 */
#include "subdocument/sub_document_view.h"

#include "editor/fields/texts.h"

#include <array>

int SubDocumentView::sectionIndex(const QString& key) const {
    const QStringList keys = sectionKeys();
    for (int i = 0; i < keys.size(); ++i)
        if (keys[i].compare(key, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int SubDocumentView::fieldRowOfKey(const QString& key) const {
    const auto& rows = fieldRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].key.compare(key, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

std::optional<int> SubDocumentView::firstColumnRow(const QString& tableKey) const {
    const auto& cols = columnRows();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].table.compare(tableKey, Qt::CaseInsensitive) == 0) return int(i);
    return std::nullopt;
}

std::vector<int> SubDocumentView::addedInstances(int fieldRow) const {
    std::vector<int> result;
    const auto& rows = fieldRows();
    if (fieldRow < 0 || fieldRow >= int(rows.size())) return result;
    const int s = sectionIndex(rows[size_t(fieldRow)].section);
    if (s < 0) return result;
    // The count is clamped to 1..300: a count of 0 still checks instance 1, and a count of 500
    // checks only 1 to 300.
    const int n = std::max(1, std::min(instanceCount(s), 300));
    for (int g = 1; g <= n; ++g)
        if (instanceAdded(g, s)) result.push_back(g);
    return result;
}

bool DeclarantFilter::accepts(const QString& key) const {
    if (!active) return true;
    // With two kinds, kind 0 takes only keys containing "Person", and every other kind, one past
    // the last included, takes only keys without it.
    if (!fourKinds) {
        const bool person = key.contains(QStringLiteral("Person"));
        return kind == 0 ? person : !person;
    }
    static const std::array<QString, 4> markers = {
        QStringLiteral("GKN1:Person"), QStringLiteral("GKN1:Organization"), QStringLiteral("GKN1:Governance"),
        QStringLiteral("GKN1:ForeignOrganization")};
    // With four kinds, an unchecked menu (kind 4) rejects every key; otherwise a key is rejected
    // only when it carries another kind's marker, so keys with no marker pass.
    if (kind < 0 || kind > 3) return false;
    for (int i = 0; i < 4; ++i)
        if (i != kind && key.contains(markers[size_t(i)])) return false;
    return true;
}

bool IsLockableRequestField(const QString& key) {
    return FieldKeys::KindPersonalOpens.contains(key) || FieldKeys::KindPersonalLocks.contains(key);
}

QString StripDocumentsPrefixes(QString key) {
    // Removed wherever it occurs, not only at the start.
    key.remove(QStringLiteral("Input_Data/Documents/"));
    key.remove(QStringLiteral("InputData/Documents/"));
    return key;
}

QString FirstKeyAlternative(const QString& key) {
    const QString k = StripDocumentsPrefixes(key);
    const int amp = k.indexOf(QLatin1Char('&'));
    // "A&B" gives "A"; a key without "&" comes back whole.
    return amp < 0 ? k : k.left(amp);
}

QString RemovePlaceholderDeclarations(QString text) {
    static const char* const prefixes[] = {"Doc2", "Doc1", "DocI3", "tns", "Doc4", "Qua1", "Not1", "GKN1"};
    for (const char* p : prefixes) {
        const QString name = QString::fromLatin1(p);
        // Removes text of the form ` xmlns:tns="tns"`, name and value equal, together with its
        // leading space.
        text.remove(QStringLiteral(" xmlns:") + name + QStringLiteral("=\"") + name + QLatin1Char('"'));
    }
    return text;
}

QString FragmentRootName(const QString& sectionKey) {
    const QString k = StripDocumentsPrefixes(sectionKey);
    const int slash = k.lastIndexOf(QLatin1Char('/'));
    // "Input_Data/Documents/Document" gives "Document"; a key without "/" is its own root name.
    return slash < 0 ? k : k.mid(slash + 1);
}

namespace {
bool BlankCell(const QString& t) { return t.isEmpty() || t == QStringLiteral("-"); }
}  // namespace

bool IsViewGridBlank(const SubDocumentView& view, int element) {
    // Header row and column 0 are skipped, so a grid with no data rows or columns counts as blank.
    for (int r = 1; r < view.gridRows(element); ++r)
        for (int c = 1; c < view.gridCols(element); ++c)
            if (!BlankCell(view.cell(element, r, c))) return false;
    return true;
}

bool IsViewGridRowBlank(const SubDocumentView& view, int element, int row) {
    // Columns beyond 90 are never looked at.
    const int last = std::min(90, view.gridCols(element) - 1);
    for (int c = 1; c <= last; ++c)
        if (!BlankCell(view.cell(element, row, c))) return false;
    return true;
}

int LengthRuleNumber(const QString& rule) {
    int n = 0;
    int digits = 0;
    for (QChar ch : rule) {
        // At most nine leading digits are read, so the value always fits an int: "10=" gives 10,
        // "=5" gives -1, and "1234567890" gives 123456789.
        if (!ch.isDigit() || digits >= 9) break;
        n = n * 10 + ch.digitValue();
        ++digits;
    }
    return digits == 0 ? -1 : n;
}
