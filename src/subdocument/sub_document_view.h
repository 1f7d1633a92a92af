#pragma once
// What the sub-document exchange needs of the settings and sub-record dialog:
// its field and column rows, its section instances, the values of its
// controls and grids, and a few look-ups of the dialog's services. The
// fragment building, reading and validation work only through this, so they
// run the same over the real dialog and over an in-memory stand-in.
#include <QString>
#include <QStringList>

#include "definition/element_addressing.h"

#include <optional>
#include <vector>

// One field row of the dialog's definition.
struct SubFieldRow {
    QString section;        // section key
    QString key;            // field key: an XML path of the fragment
    QString caption;
    QString kind;           // FieldKind
    QString mode;           // "1" disabled; browse types; "pxz"
    QString required;       // "1" required
    QString lengthRule;     // "N" at most N, "N=" exactly N, "" none
    QString dictionary;     // dictionary id, or the nested kind of an Исправить field
    QString cadastralKind;  // CadastralNumberKind digit, "" none
    QString numberFormat;   // "-2" whole number
};

// One column row of the dialog's table definition.
struct SubColumnRow {
    QString table;          // table key
    QString key;            // column key
    QString caption;
    int kind = 0;           // 10 list, 20 nested display, 30 date
    QString maxLength;
    QString dictionary;
    QString required;
    QString cadastralKind;
};

class SubDocumentView {
public:
    virtual ~SubDocumentView() = default;

    virtual const std::vector<SubFieldRow>& fieldRows() const = 0;
    virtual const std::vector<SubColumnRow>& columnRows() const = 0;
    // The dialog's section keys and tab names (same index).
    virtual QStringList sectionKeys() const = 0;
    virtual QStringList tabNames() const = 0;
    // Instance table: the count of a section (0 counts as 1) and whether an
    // instance (1-based) of it is added.
    virtual int instanceCount(int section) const = 0;
    virtual bool instanceAdded(int instance, int section) const = 0;

    // Field values by element number ((instance - 1) * 1000 + field row).
    // A check box gives "1" or "0"; a date picker its date as text.
    virtual QString fieldText(int element) const = 0;
    virtual void setFieldText(int element, const QString& text) = 0;
    virtual bool fieldLocked(int element) const = 0;
    // A password field shows a placeholder, never its stored secret: the
    // stored (enciphered) value is kept beside it until the user types a new
    // password, and is what goes back when it is saved unchanged.
    virtual void keepSecret(int element, const QString& stored) { (void)element, (void)stored; }
    virtual std::optional<QString> keptSecret(int element) const { (void)element; return std::nullopt; }

    // Grids of table fields, row 0 and column 0 being headers.
    virtual int gridRows(int element) const = 0;
    virtual int gridCols(int element) const = 0;
    virtual bool gridEnabled(int element) const = 0;
    virtual QString cell(int element, int row, int col) const = 0;
    virtual void setCell(int element, int row, int col, const QString& text) = 0;
    virtual void addGridRow(int element) = 0;

    // Dictionary look-ups of the dialog: the code of a shown text ("" when
    // none matches) and the shown text of a code ("" when none matches).
    virtual QString dictionaryCode(const QString& text, const QString& dictionary) const = 0;
    virtual QString dictionaryText(const QString& code, const QString& dictionary) const = 0;
    // Whether a file name fits an attachment kind (1 pdf, 5 jpg, 6 pdf/xml/zip).
    virtual bool allowedAttachment(const QString& file, int kind) const = 0;
    // The one-line summary of a stored fragment.
    virtual QString summarize(const QString& fragment) const = 0;

    // --- derived look-ups, over the rows above
    // Case-insensitive, like the dialog's own.
    int sectionIndex(const QString& key) const;
    int fieldRowOfKey(const QString& key) const;
    std::optional<int> firstColumnRow(const QString& tableKey) const;
    // The instances (1-based) of a field row's section that are added.
    std::vector<int> addedInstances(int fieldRow) const;
};


// The dialog's first section key tells the declarant sub-document.
inline const QString kDeclarantSection = QStringLiteral("Declarant");

// Which declarant kind's fields count: `kind` is the index of the checked
// item of the declarant-kind menu, or one past the last when none is.
struct DeclarantFilter {
    bool active = false;      // the dialog edits a declarant
    bool fourKinds = false;
    int kind = 0;
    bool accepts(const QString& key) const;
};

// The request fields that count as empty while their control is locked.
bool IsLockableRequestField(const QString& key);

// "Input_Data/Documents/" and "InputData/Documents/" removed.
QString StripDocumentsPrefixes(QString key);
// The first "&" alternative of a key without the prefixes above.
QString FirstKeyAlternative(const QString& key);
// The eight placeholder declarations that a stored fragment does not carry,
// removed from the text.
QString RemovePlaceholderDeclarations(QString text);
// The element name a section key gives the fragment's root.
QString FragmentRootName(const QString& sectionKey);

// Every data cell of a grid is "" or "-".
bool IsViewGridBlank(const SubDocumentView& view, int element);
// The cells of a row in columns 1 to min(90, last) are all "" or "-".
bool IsViewGridRowBlank(const SubDocumentView& view, int element, int row);
// The number at the start of a length rule ("10" and "10=" give 10); -1 when none.
int LengthRuleNumber(const QString& rule);
