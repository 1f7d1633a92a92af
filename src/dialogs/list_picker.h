#pragma once
#include <QList>
#include <QString>

// The rows and captions of the list picker (frmInput), apart from its window.

// List kinds the openers pass in DialogValue.
namespace ListKind {
inline constexpr int CopyFromInstance = 2;
inline constexpr int LoadFromSnapshot = 5;
}  // namespace ListKind

struct ListPickerRow {
    QString text;
    int datum = 0;
    bool operator==(const ListPickerRow&) const = default;
};

// A tab of the main window: the key of its section and its caption.
struct TabInfo {
    QString tag;
    QString caption;
};
// The sources of a copy into the tab at currentIndex: every other tab of the
// same section, captioned as the tab, with its instance number (the digits of
// the caption, 1 when it has none).
QList<ListPickerRow> CopySourceRows(const QList<TabInfo>& tabs, int currentIndex);

// Window captions of the two openers.
QString CopyPickerCaption(bool allFields);
QString SnapshotPickerCaption(const QString& section);
