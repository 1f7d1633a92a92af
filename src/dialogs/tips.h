#pragma once
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The tips shown at start, apart from their window.

struct TipRecord {
    QString Text;
    bool HasHyperlink = false;
    QString Hyperlink;      // the target; empty without a link
    QString HyperlinkText;  // the run of Text that is the link; empty without a link
};

// The tips of a tip set (root "root", one "tip" per tip with Text,
// HasHyperlink, HyperlinkText, Hyperlink), in the set's order. A tip has a
// link only when HasHyperlink is exactly "1". Text that is no XML gives none.
QList<TipRecord> ReadTips(const QString& xmlText);
// The tip set compiled into the program.
QList<TipRecord> BuiltInTips();

// Shuffles so that no tip keeps its place (with two or more): for i from the
// last index down to 1, swaps tip i with tip int(i * r), r = random() in [0, 1).
void ShuffleTips(QList<TipRecord>& tips, const std::function<double()>& random);
// The index after one step forward or backward, wrapping at both ends;
// 0 when there are no tips (last = -1).
int StepTip(int current, int last, bool forward);
// Start and length of the link run in the tip's text: the first occurrence of
// HyperlinkText; nothing without a link or when the run is not in the text.
std::optional<std::pair<qsizetype, qsizetype>> TipLinkRun(const TipRecord& tip);
// What a click on the underlined run opens: the tip's Hyperlink when the run
// is its HyperlinkText, else the run's own text.
QString TipLinkTarget(const TipRecord& tip, const QString& runText);

// Whether the tips window opens at start (setting "ShowOnStart", absent = "1").
bool TipsWantedOnStart();
// Written when the window closes: "0" when "Больше не показывать" is checked.
void SaveTipsWantedOnStart(bool dontShowAgain);
