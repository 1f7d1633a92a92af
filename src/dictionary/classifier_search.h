#pragma once
#include <QString>
#include <QStringList>

#include <vector>

#include "definition/definition_types.h"

// The rules of the dictionary search window, without the window: which
// entries a search shows, how they hang in a tree by their hierarchical codes,
// the two sorts and the search history.

// One entry of the dictionary being searched; a code stays with its text.
struct ClassifierEntry {
    QString code;
    QString text;
    bool operator==(const ClassifierEntry&) const = default;
};

// The entries of dictionary `id` in table order; with a prefix only codes
// beginning with it.
std::vector<ClassifierEntry> DictionaryOrderList(const std::vector<DictionaryEntry>& rows, const QString& id,
                                                 const QString& codePrefix);

// The search words of a search text: split at blanks, lower-cased, empty
// parts dropped.
QStringList SearchWords(const QString& searchText);
// True when every word occurs in the lower-cased "code text" of the entry
// (no words: every entry matches).
bool EntryMatchesFilter(const ClassifierEntry& entry, const QStringList& words);

// The index of the parent of shown entry i within `shown`, i itself for a
// root: the nearest shown entry (backwards first, then forwards) whose code is
// the entry's code with its lowest significant digit zeroed, climbing further
// up while no such entry is shown.
int FindParentEntry(const std::vector<ClassifierEntry>& shown, int i);

// The name order: the two texts cut to their common length, lower-cased,
// compared by character code. Not a strict weak ordering (a text and its
// beginning count as equal), so only the insertion sort below may use it.
bool NameLess(const QString& a, const QString& b);
// Stable insertion sorts of the working list.
void SortEntriesByName(std::vector<ClassifierEntry>& entries);
void SortEntriesByCode(std::vector<ClassifierEntry>& entries);

// One node of the search tree.
struct ClassifierNode {
    int entry = -1;     // index in the shown list
    QString key;        // "r" + entry
    QString text;       // "code text" ("text" alone for the roots of dConstructions)
    std::vector<ClassifierNode> children;
};

struct ClassifierTree {
    std::vector<ClassifierEntry> shown;  // the matching entries in working-list order
    std::vector<ClassifierNode> roots;
};

// The shown list of the working list for the search text and the tree over
// it. Entries whose parents form a cycle get no node.
ClassifierTree BuildClassifierTree(const std::vector<ClassifierEntry>& working, const QString& searchText,
                                   const QString& dictionaryId);

// After the search was accepted with `chosenText` ("code text"): the index of
// the combo item to select (the last equal one), -1 when none is equal.
int ClassifierPickIndex(const QStringList& items, const QString& chosenText, const QString& dictionaryId);

// The search history "clsflist.txt" in the program folder (Windows-1251,
// CR LF, oldest first).
QString ClassifierHistoryPath();
// Creates the file empty when it is missing.
void EnsureClassifierHistory();
// The history's lines, cleaned, empty ones dropped, in file order.
QStringList LoadClassifierHistory();
// Appends the cleaned search text unless it is empty or already a line of
// the file (exact comparison). Returns whether a line was written.
bool AppendClassifierHistory(const QString& searchText);
