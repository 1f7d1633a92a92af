#pragma once
#include <QList>
#include <QString>

#include <functional>
#include <vector>

#include "definition/section_list.h"
#include "document/document_model.h"

// Which section instances (or drawing sheets) are printed, and which printed
// files are joined: the rules of the printing commands and of the two check
// box dialogs, apart from any window. The print flags of the section
// instances are those of the open document (DocumentContent::printed).

// One flag per drawing sheet offered in sheet mode, rebuilt on every OK.
inline std::vector<bool> SheetPrintFlags;
// "Печатать пустые листы" at the last OK in sheet mode.
inline bool PrintEmptySheets = false;
// Per section instance (index instance * 21 + section): "1" = join the
// printed file of the instance, "0" = do not join or no file found.
inline std::vector<QString> JoinSectionChoices(size_t(kMaxInstances + 1) * kMaxSections);

// Index of a section key in the list, letter case disregarded; -1 when absent.
int SectionIndexOfKey(const SectionList& list, const QString& key);
// Tab caption of an instance: the tab name, with " (n)" for n above 1.
QString InstanceCaption(const QString& tabName, int instance);

// The main window's side of printing.
class PrintHost {
public:
    virtual ~PrintHost() = default;
    // Shows the choice of sections (frmUrDial in section mode); true when accepted.
    virtual bool chooseSectionsToPrint() = 0;
    // Produces the print document of one section instance.
    virtual void printInstance(int section, int instance) = 0;
    // Writes the first panel of the main window's status bar.
    virtual void setStatusText(const QString& text) = 0;
};

// The instances whose print flag is set, in section order and then
// instance order, without the settings section: (section, instance).
QList<std::pair<int, int>> InstancesToPrint(const DocumentContent& doc, const SectionList& list);
// The print routine: unless the instances are already marked, asks for the
// choice first ("Печать не была выполнена." when it is not accepted); then
// prints every marked instance between the two status texts.
void PrintSections(const DocumentContent& doc, const SectionList& list, PrintHost& host, bool alreadyMarked);

enum class PrintTool { Word, Writer };
// Prints the section instance of the current tab alone (after asking), then
// puts the user's earlier marks back. routine is the print routine called
// with the instance marked.
void PrintCurrentSection(DocumentContent& doc, const SectionList& list, const QString& tabTag,
                         const QString& tabCaption, PrintTool tool, const std::function<void()>& routine);

// One check box of the choice dialogs.
struct ChoiceBox {
    QString caption;
    QString tag;
    int section = 0;   // section mode and joining
    int instance = 0;  // section mode and joining; the sheet number in sheet mode
    bool checked = false;
};

// Section mode: a box per added instance of every section but the settings
// section, checked by its print flag. The print flags of the settings
// section's added instances are cleared.
QList<ChoiceBox> SectionPrintBoxes(DocumentContent& doc, const SectionList& list);
// OK in section mode: each box's state becomes its instance's print flag.
void ApplySectionPrintBoxes(DocumentContent& doc, const QList<ChoiceBox>& boxes);
// Sheet mode: boxes "razd [1]" .. "razd [count]", all checked.
QList<ChoiceBox> SheetPrintBoxes(const QString& razd, int count);
// OK in sheet mode: SheetPrintFlags from the boxes, PrintEmptySheets and the
// setting isPust from printEmpty.
void ApplySheetPrintBoxes(const QList<ChoiceBox>& boxes, bool printEmpty);

// The printed file of a section instance:
// sdir/sfl + " " + tab name without "*" + (" " + n for n above 1) + ".doc" or ".odt".
QString PrintedSectionFile(const QString& sdir, const QString& sfl, const QString& tabName, int instance, bool isOO);
// Joining: a box per instance whose printed file (or its highest numbered
// copy) exists, captioned with that file's name and checked when the
// instance is added; JoinSectionChoices gets "0" for the settings section and
// for instances without a file.
QList<ChoiceBox> JoinBoxes(const DocumentContent& doc, const SectionList& list, const QString& sdir,
                           const QString& sfl, bool isOO);
// OK of the joining dialog: JoinSectionChoices from the boxes (tag "s-n",
// instance 0 or missing meaning 1); true when at least one box is checked.
bool ApplyJoinBoxes(const QList<ChoiceBox>& boxes);
// The instances the joining dialog chose ("1" in JoinSectionChoices) among
// those it visits, in the dialog's order: sections in list order, instances
// 1 to their count.
QList<std::pair<int, int>> InstancesToJoin(const DocumentContent& doc, const SectionList& list);
// The message that refuses a choice of fewer than two files; "" otherwise.
QString JoinRefusal(int filesFound, bool isOO);

// Paging of the check boxes: columns of 15, two columns shown at a time.
struct BoxPager {
    static constexpr int kPerColumn = 15;
    int boxCount = 0;
    int first = 0;  // first shown column

    int lastColumn() const { return boxCount > 0 ? (boxCount - 1) / kPerColumn : 0; }
    void previous() { first = std::max(0, first - 1); }
    void next() { first = std::max(0, std::min(first + 1, lastColumn() - 1)); }
    int firstShownBox() const { return first * kPerColumn; }
    // Boxes shown: from firstShownBox(), up to two columns that exist.
    int shownCount() const { return std::max(0, std::min(boxCount - firstShownBox(), 2 * kPerColumn)); }
};
