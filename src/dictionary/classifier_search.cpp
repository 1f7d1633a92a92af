/*
 * Turns dictionary rows of one classifier into a filtered, nested tree and keeps a search-history
 * text file. DictionaryOrderList gives the working list in row order, and the sort helpers may
 * reorder it. BuildClassifierTree filters that list by search words, finds each entry's parent by
 * code with FindParentEntry, and hangs children under roots with AddChildNodes. Node keys are "r"
 * plus the index into the tree's shown list. The history functions store one cleaned search per
 * line in the program folder.
 */
#include "dictionary/classifier_search.h"

#include "app/program_folder.h"
#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"
#include "dictionary/texts.h"
#include "platform/fso.h"

namespace {

// A pass limit for the parent search: no code of the definition is anywhere
// near this long, and it bounds the work on odd codes.
constexpr int kMaxParentPasses = 100;

QString WithoutTrailingZeros(QString code)
{
    while (code.endsWith(QLatin1Char('0')))
        code.chop(1);
    return code;
}

template <class Less>
void InsertionSort(std::vector<ClassifierEntry>& entries, Less less)
{
    for (size_t i = 1; i < entries.size(); ++i) {
        // Swapping only while strictly less keeps equal entries in their earlier order, so the
        // sort is stable.
        for (size_t j = i; j > 0 && less(entries[j], entries[j - 1]); --j)
            std::swap(entries[j], entries[j - 1]);
    }
}

// Adds the nodes of the shown entries that hang under entry p.
bool AddChildNodes(const std::vector<ClassifierEntry>& shown, const std::vector<int>& parent,
                   std::vector<bool>& added, int p, ClassifierNode& node)
{
    const QString stem = WithoutTrailingZeros(shown[size_t(p)].code);
    bool any = false;
    for (int j = 0; j < int(shown.size()); ++j) {
        // A child must name p as its parent and start with p's code minus trailing zeros. The
        // added flags stop any entry from being placed twice.
        if (added[size_t(j)] || j == p || parent[size_t(j)] != p || !shown[size_t(j)].code.startsWith(stem))
            continue;
        ClassifierNode child;
        child.entry = j;
        child.key = QStringLiteral("r") + QString::number(j);
        child.text = shown[size_t(j)].code + QLatin1Char(' ') + shown[size_t(j)].text;
        added[size_t(j)] = true;
        // Recursion builds the child's own subtree before the child is attached.
        AddChildNodes(shown, parent, added, j, child);
        node.children.push_back(std::move(child));
        any = true;
    }
    return any;
}

}  // namespace

std::vector<ClassifierEntry> DictionaryOrderList(const std::vector<DictionaryEntry>& rows, const QString& id,
                                                 const QString& codePrefix)
{
    std::vector<ClassifierEntry> list;
    for (const DictionaryEntry& row : rows) {
        if (row.DictionaryName != id)
            continue;
        if (!codePrefix.isEmpty() && !row.Code.startsWith(codePrefix))
            continue;
        list.push_back({row.Code, row.EntryText});
    }
    return list;
}

QStringList SearchWords(const QString& searchText)
{
    QStringList words;
    for (const QString& part : searchText.split(QLatin1Char(' '))) {
        const QString word = TrimBlanks(part).toLower();
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

bool EntryMatchesFilter(const ClassifierEntry& entry, const QStringList& words)
{
    if (words.isEmpty())
        return true;
    // Every word must appear in the lowercased code and text. For example, the words "стен" and
    // "12" match code "1200" with text "Стены".
    const QString haystack = (entry.code + QLatin1Char(' ') + entry.text).toLower();
    for (const QString& word : words) {
        if (!haystack.contains(word))
            return false;
    }
    return true;
}

int FindParentEntry(const std::vector<ClassifierEntry>& shown, int i)
{
    // An index out of range comes back unchanged, just like an entry with no parent.
    if (i < 0 || i >= int(shown.size()))
        return i;
    QString head = shown[size_t(i)].code;
    const auto isCandidate = [&](int j) {
        const QString& code = shown[size_t(j)].code;
        // A candidate starts with head, and the rest of its code after head must read as 0 under
        // LeadingNumber.
        return code.startsWith(head) && LeadingNumber(QStringView(code).mid(head.size())) == 0;
    };
    for (int pass = 1; !head.isEmpty() && pass <= kMaxParentPasses; ++pass) {
        // Each pass drops the trailing zeros and then one more character: "1210" becomes "121" and
        // then head "12", and the next pass gives "1".
        head = WithoutTrailingZeros(head);
        if (head.isEmpty())
            break;
        head.chop(1);
        // Earlier entries are searched before later ones, nearest first, so the closest preceding
        // candidate wins.
        for (int j = i - 1; j >= 0; --j) {
            if (isCandidate(j))
                return j;
        }
        for (int j = i + 1; j < int(shown.size()); ++j) {
            if (isCandidate(j))
                return j;
        }
    }
    // When no pass finds a candidate, the entry becomes its own parent, which makes it a root.
    return i;
}

bool NameLess(const QString& a, const QString& b)
{
    // Only the common length is compared, so a name that is a prefix of the other counts as equal,
    // as with "Wall" and "Walls".
    const qsizetype n = std::min(a.size(), b.size());
    const QString x = a.left(n).toLower();
    const QString y = b.left(n).toLower();
    for (qsizetype k = 0; k < std::min(x.size(), y.size()); ++k) {
        if (x[k] != y[k])
            return x[k].unicode() < y[k].unicode();
    }
    return false;
}

void SortEntriesByName(std::vector<ClassifierEntry>& entries)
{
    InsertionSort(entries, [](const ClassifierEntry& a, const ClassifierEntry& b) { return NameLess(a.text, b.text); });
}

void SortEntriesByCode(std::vector<ClassifierEntry>& entries)
{
    InsertionSort(entries, [](const ClassifierEntry& a, const ClassifierEntry& b) {
        // Only the leading number of each code orders the entries; entries with equal numbers keep
        // their earlier order.
        return LeadingNumber(a.code) < LeadingNumber(b.code);
    });
}

ClassifierTree BuildClassifierTree(const std::vector<ClassifierEntry>& working, const QString& searchText,
                                   const QString& dictionaryId)
{
    ClassifierTree tree;
    const QStringList words = SearchWords(searchText);
    for (const ClassifierEntry& entry : working) {
        if (EntryMatchesFilter(entry, words))
            tree.shown.push_back(entry);
    }
    // Constructions stay flat: each shown entry is its own root and shows its text without the
    // code.
    const bool flat = dictionaryId == ClsfIds::Constructions;
    const int n = int(tree.shown.size());
    std::vector<int> parent(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        parent[size_t(i)] = flat ? i : FindParentEntry(tree.shown, i);
    std::vector<bool> added(size_t(n), false);
    for (int i = 0; i < n; ++i) {
        // Only roots start a subtree here. An entry reaches the tree only as a root or through a
        // chain of children that ends at a root.
        if (parent[size_t(i)] != i)
            continue;
        ClassifierNode root;
        root.entry = i;
        root.key = QStringLiteral("r") + QString::number(i);
        root.text = flat ? tree.shown[size_t(i)].text
                         : tree.shown[size_t(i)].code + QLatin1Char(' ') + tree.shown[size_t(i)].text;
        added[size_t(i)] = true;
        AddChildNodes(tree.shown, parent, added, i, root);
        tree.roots.push_back(std::move(root));
    }
    return tree;
}

int ClassifierPickIndex(const QStringList& items, const QString& chosenText, const QString& dictionaryId)
{
    // Splits at the first blank: "0101 Walls" gives code part "0101", text part "Walls" and the
    // document form "Walls (0101)".
    const qsizetype blank = chosenText.indexOf(QLatin1Char(' '));
    const QString codePart = TrimBlanks(blank < 0 ? QStringView(chosenText) : QStringView(chosenText).left(blank));
    const QString textPart = blank < 0 ? QString() : TrimBlanks(QStringView(chosenText).mid(blank + 1));
    const bool documents = dictionaryId.contains(ClsfIds::AllDocumentsPart);
    const QString documentItem = textPart + QStringLiteral(" (") + codePart + QLatin1Char(')');
    int picked = -1;
    for (int k = 0; k < items.size(); ++k) {
        const QString& item = items[k];
        const bool equal = documents ? item == documentItem
                                     : (item == textPart || (dictionaryId == ClsfIds::Constructions && item == chosenText));
        if (equal)
            picked = k;
    }
    // A later equal item overwrites an earlier one, so the last match is returned, or -1 when
    // nothing matches.
    return picked;
}

QString ClassifierHistoryPath()
{
    return JoinPath(ProgramFolder(), ClsfTexts::HistoryFileName);
}

void EnsureClassifierHistory()
{
    const QString path = ClassifierHistoryPath();
    if (TheFso().FileExists(path))
        return;
    if (auto stream = TheFso().CreateTextFile(path, false))
        stream->Close();
}

QStringList LoadClassifierHistory()
{
    QStringList items;
    auto stream = TheFso().OpenTextFile(ClassifierHistoryPath());
    if (!stream)
        return items;
    const QString all = stream->ReadAll();
    if (all.isEmpty())
        return items;
    // The file is split on CRLF, and any line whose cleaned text is empty is dropped.
    for (const QString& line : all.split(QStringLiteral("\r\n"))) {
        const QString cleaned = CleanFieldText(line, true);
        if (!cleaned.isEmpty())
            items << cleaned;
    }
    return items;
}

bool AppendClassifierHistory(const QString& searchText)
{
    const QString cleaned = CleanFieldText(searchText, false);
    if (cleaned.isEmpty())
        return false;
    const QString path = ClassifierHistoryPath();
    if (auto reader = TheFso().OpenTextFile(path)) {
        // A stored line equal to the cleaned text means the search is already kept, and nothing is
        // written.
        while (!reader->AtEndOfStream()) {
            if (reader->ReadLine() == cleaned)
                return false;
        }
    }
    auto stream = TheFso().OpenTextFile(path, Fso::ForAppending, true);
    if (!stream)
        return false;
    stream->WriteLine(cleaned);
    // The result is whatever Close reports.
    return stream->Close();
}
