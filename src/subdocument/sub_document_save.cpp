/*
 * Runs the save of the settings and sub-record dialog as one fixed sequence. A pre-pass looks for
 * any content, and a second pass weighs print fields (keys starting "NotXML_") against electronic
 * ones. Field validation then fills the save protocol, and after that the fragment is built or the
 * settings collected. Consistency warnings and protocol totals follow, then the warnings question,
 * and only after that are settings, print fields, the fragment and its summary written through
 * SaveHost. Every element walk goes through ForEachElement, and the protocol counters are the
 * state read between steps.
 */
#include "subdocument/sub_document_save.h"

#include "definition/field_kinds.h"

#include "app/asker.h"
#include "app/utilities/text_helpers.h"
#include "platform/fso.h"
#include "subdocument/field_validation.h"
#include "subdocument/fragment_builder.h"
#include "subdocument/texts.h"
#include "xmlexport/protocol.h"

namespace {

// Prefix of print-only field keys: they never enter the fragment, and the store step drops its
// seven characters to get the owner's key.
const QString kNotXml = QStringLiteral("NotXML_");

// Exact, case-sensitive match of a field kind against the listed kinds.
bool KindIn(const QString& kind, std::initializer_list<const char16_t*> kinds) {
    for (const char16_t* k : kinds)
        if (kind == QStringView(k)) return true;
    return false;
}

// The value an element shows to the checks; "" when it counts as empty.
QString CheckValue(const SubDocumentView& view, const SubFieldRow& row, int e, bool dashMeansEmpty) {
    // Text-like kinds are cleaned, so with dashMeansEmpty a lone "-" can count as empty; Обзор and
    // Исправить are taken raw.
    if (KindIn(row.kind, {u"Текст", u"ТекстДата", u"ТекстН", u"Шрифт", u"Цвет", u"Расчет", u"Комбо", u"Выбор",
                          u"Пароль"}))
        return CleanFieldText(view.fieldText(e), dashMeansEmpty);
    if (KindIn(row.kind, {u"Обзор", u"Исправить"})) return view.fieldText(e);
    // Dates and check boxes always count as filled, except when their key holds "XMLTextNode".
    if (KindIn(row.kind, {u"Дата", u"ГалочкаДа", u"ГалочкаНет"}))
        return row.key.contains(QStringLiteral("XMLTextNode")) ? QString() : QStringLiteral("1");
    // A table counts only when its grid is enabled and at least one data cell is neither "" nor
    // "-".
    if (row.kind == FieldKinds::kTable) {
        return view.gridEnabled(e) && !IsViewGridBlank(view, e) ? QStringLiteral("1") : QString();
    }
    // Any other kind, separators included, never counts as content.
    return {};
}

// A lockable request field whose control is locked is treated as empty by every pass that calls
// this.
bool LockedRequestField(const SubDocumentView& view, const SubFieldRow& row, int e) {
    return IsLockableRequestField(row.key) && view.fieldLocked(e);
}

// Calls f(row index, row, element) for every element in table order.
template <typename F>
bool ForEachElement(const SubDocumentView& view, F f) {
    const auto& rows = view.fieldRows();
    // Rows in order, each row's added instances in order; the first false from f ends the walk
    // with false, so callers use it both as a search and as an abortable loop.
    for (size_t i = 0; i < rows.size(); ++i)
        for (int g : view.addedInstances(int(i)))
            if (!f(int(i), rows[i], ElementNumber(g, int(i)))) return false;
    return true;
}

// The kinds that go through ValidateSubDocumentField and that the Agent scan looks at.
bool Validated(const QString& kind) {
    return KindIn(kind, {u"Текст", u"Комбо", u"Таблица", u"ТекстДата", u"Обзор", u"Шрифт", u"Цвет", u"Исправить",
                         u"ТекстН", u"Расчет", u"Выбор", u"Пароль"});
}

QString Quoted(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

}  // namespace

// Builds lines only for non-zero counters, after a leading line break; for example 2 errors and 0
// warnings give a single errors line. It appends to the save protocol file and returns "" or a
// text naming the file that could not be opened or written.
QString AppendProtocolTotals() {
    if (ProtocolErrorCount <= 0 && ProtocolWarningCount <= 0) return {};
    QString text = QStringLiteral("\r\n");
    if (ProtocolErrorCount > 0)
        text += QStringLiteral("Ошибок: ") + QString::number(ProtocolErrorCount) + SubDocText::ErrorsTotalEnd +
                QStringLiteral("\r\n");
    if (ProtocolWarningCount > 0)
        text += QStringLiteral("Предупреждений: ") + QString::number(ProtocolWarningCount) +
                SubDocText::WarningsTotalEnd + QStringLiteral("\r\n");
    const QString path = ProtocolFilePath(ProtocolSave, -1);
    auto stream = TheFso().OpenTextFile(path, Fso::ForAppending);
    if (!stream) return QStringLiteral("Не удается открыть файл ") + path;
    stream->Write(text);
    if (!stream->Close()) return QStringLiteral("Не удается записать файл ") + path;
    return {};
}

void CheckPrintConsistency(const SubDocumentView& view, bool electronicFilled, bool ownerIsMainWindow,
                           const QString& parcelNeighbourNumbers) {
    // Nothing is compared unless the electronic part has content and the owner is the main window.
    if (!electronicFilled || !ownerIsMainWindow) return;
    const auto& rows = view.fieldRows();
    const QStringList keys = view.sectionKeys();
    // The comparisons are chosen by the dialog's first section key alone.
    const QString section = keys.isEmpty() ? QString() : keys.first();
    struct Comparison {
        const char16_t* section;
        int printRow;
        QStringList printKeys;
        const char16_t* electronicKey;
        bool neighbours;
        const char16_t* closing;
    };
    static const char16_t* const nameClosing = u"Сведения о наименовании для печатного и электронного документов должны совпадать";
    // Each entry holds a section, the field row with the print copy, the keys that row may carry,
    // the electronic key it repeats, whether the electronic side is the neighbour numbers from the
    // built fragment, and the warning's closing sentence.
    const Comparison comparisons[] = {
        {u"Encumbrance", 1,
         {QStringLiteral("NotXML_ОбразЧастиСведенияОбОгр"), QStringLiteral("NotXML_ОУХарЧасти"),
          QStringLiteral("NotXML_ИУХарактеристикаЧас"), QStringLiteral("NotXML_УУДХарактеристикаЧас")},
         u"Encumbrance/Name", false,
         u"Сведения о характеристике части для печатного и электронного документов должны совпадать"},
        {u"Document", 1, {QStringLiteral("NotXML_СДНаимДокумента")}, u"Document/Name", false, nameClosing},
        {u"Input_Data/Documents/Document", 1, {QStringLiteral("NotXML_ИДДНаимДокумента")},
         u"Input_Data/Documents/Document/Name", false, nameClosing},
        {u"ParcelNeighbours", 1, {QStringLiteral("NotXML_УУЕНомераТочек")}, u"ParcelNeighbours/Definition", false,
         u"Обозначение характерной точки или части границы для печатного и электронного документов должны совпадать"},
        {u"ParcelNeighbours", 2, {QStringLiteral("NotXML_УУЕНомерЗемУчСмежног")}, u"ParcelNeighbours/ParcelNeighbour",
         true,
         u"Сведения о земельных участках, смежных с уточняемым (образуемым) земельным участком, для печатного и "
         u"электронного документов должны совпадать"},
    };
    for (const Comparison& cmp : comparisons) {
        if (section != QStringView(cmp.section)) continue;
        // A row index past the table, or a row whose key is not one of the listed print keys,
        // skips the entry instead of comparing unrelated fields.
        if (cmp.printRow >= int(rows.size())) continue;
        const SubFieldRow& print = rows[size_t(cmp.printRow)];
        if (!cmp.printKeys.contains(print.key)) continue;
        const int eRow = view.fieldRowOfKey(QString::fromUtf16(cmp.electronicKey));
        if (eRow < 0) continue;  // the kind lacks the electronic field: nothing to compare
        const QString printValue = CleanFieldText(view.fieldText(cmp.printRow), false);
        const QString electronic =
            cmp.neighbours ? parcelNeighbourNumbers : CleanFieldText(view.fieldText(eRow), false);
        // Both sides are cleaned the same way, and exact equality is required to pass.
        if (printValue == electronic) continue;
        const QString p = Quoted(print.caption);
        const QString text = QStringLiteral("Возможно, некорректно заполнено поле ") + p +
                             QStringLiteral(" в разделе ") + Quoted(ProtocolSectionName) +
                             QStringLiteral(". Значение реквизита печатного документа ") + p +
                             (cmp.neighbours ? QStringLiteral(" отличается от сведений, внесенных в таблицу электронного документа ")
                                             : QStringLiteral(" отличается от сведений, внесенных в поле электронного документа ")) +
                             Quoted(rows[size_t(eRow)].caption) + QStringLiteral(". ") + QString::fromUtf16(cmp.closing);
        WriteSaveFinding(text, -1);
    }
}

// Resets run, so a stopped save reports failure and the Agent part counts as empty until the scan
// finds otherwise.
bool SaveSubDocumentToOwner(SubDocumentView& view, SaveHost& host, SaveRun& run) {
    run.agentPartEmpty = true;
    run.ok = false;
    QString pending;
    const bool settings = host.settingsMode();
    const QStringList keys = view.sectionKeys();
    const QString section = keys.isEmpty() ? QString() : keys.first();
    DeclarantFilter filter;
    // The declarant filter works only outside settings mode and in the Declarant section;
    // elsewhere it accepts every key.
    filter.active = !settings && section == kDeclarantSection;
    filter.fourKinds = host.fourDeclarantKinds();
    filter.kind = filter.active ? host.declarantKind() : 0;
    const bool mainOwner = host.ownerIsMainWindow();
    // Every early exit goes through stop: it shows the status when one is given, clears closeAfter
    // so the dialog stays open, and yields false.
    auto stop = [&](const QString& status) {
        if (!status.isEmpty()) host.setStatus(status);
        run.closeAfter = false;
        return false;
    };

    WriteProtocol(true, QString(), ProtocolFreeText, 0, true, false, host.formname(), false, true, false, -1,
                  ProtocolDerived);
    host.setStatus(SubDocText::Saving);

    // Content pre-pass.
    bool contentFound = settings;
    // Settings mode skips the pre-pass and counts as content. Otherwise the walk stops at the
    // first element with content: a print field by its cleaned text, an electronic field only when
    // the filter accepts it and it is not a locked request field. When nothing is found, checks
    // and building are skipped and the store step writes an empty fragment.
    if (!settings) {
        ForEachElement(view, [&](int, const SubFieldRow& row, int e) {
            if (row.kind == FieldKinds::kSeparator) return true;
            if (row.key.startsWith(kNotXml)) {
                contentFound = !CleanFieldText(view.fieldText(e), true).isEmpty();
            } else if (!row.key.isEmpty() && filter.accepts(row.key) && !LockedRequestField(view, row, e)) {
                contentFound = !CheckValue(view, row, e, true).isEmpty();
            }
            return !contentFound;
        });
    }

    bool electronicFilled = settings;
    BuiltFragment built;
    // The settings go into the store only when the save goes on past the
    // warnings question.
    std::vector<std::pair<QString, QString>> settingValues;
    if (contentFound) {
        if (!settings) {
            // Print and electronic pass.
            bool asked = false;
            // -1 while no print field is seen; -2 once any print field has a value, after which it
            // stays -2; otherwise the element of the first empty print field the user agreed to
            // add.
            int marker = -1;
            bool stopped = false;
            ForEachElement(view, [&](int, const SubFieldRow& row, int e) {
                if (row.kind == FieldKinds::kSeparator) return true;
                // Print fields of the StatementGKN section fall through to the electronic branch
                // below.
                if (row.key.startsWith(kNotXml) && row.section != QStringLiteral("StatementGKN")) {
                    const QString v = CleanFieldText(view.fieldText(e), false);
                    if (!v.isEmpty() && v != QStringLiteral("-")) {
                        marker = -2;
                    } else {
                        // Only the first empty print field is asked about; under an outer dialog
                        // no question is shown and it counts as agreed.
                        if (!asked) {
                            if (mainOwner &&
                                host.ask(SubDocText::PrintFieldQuestionIntro + Quoted(row.caption) +
                                             SubDocText::PrintFieldQuestionEnd,
                                         Msg::YesNo | Msg::Question) == Msg::No) {
                                stopped = true;
                                return false;
                            }
                            if (marker != -2) marker = e;
                        }
                        asked = true;
                    }
                } else if (!electronicFilled && !row.key.isEmpty() && filter.accepts(row.key) &&
                           !LockedRequestField(view, row, e)) {
                    // Once one electronic element holds something other than "" or "-", later ones
                    // are no longer checked.
                    const QString v = CheckValue(view, row, e, false);
                    electronicFilled = !v.isEmpty() && v != QStringLiteral("-");
                }
                return true;
            });
            if (stopped) return stop(SubDocText::SaveNotDone);
            // A filled print part with an empty electronic part is refused outright under an outer
            // dialog, and under the main window it goes on only after Ok.
            if (!mainOwner && marker == -2 && !electronicFilled) {
                host.ask(SubDocText::NoElectronicRefused, Msg::OkOnly | Msg::Exclamation);
                return stop(SubDocText::SaveNotDone);
            }
            if (mainOwner && marker == -2 && !electronicFilled &&
                host.ask(SubDocText::NoElectronicQuestion, Msg::OkCancel | Msg::Question) == Msg::Cancel)
                return stop(SubDocText::SaveNotDone);
            // Example: the first print field, element e, is empty, no print field has a value, and
            // the electronic part is filled; then e receives the PrintFieldAdded text.
            if (marker >= 0 && asked && electronicFilled) view.setFieldText(marker, SubDocText::PrintFieldAdded);
        }

        if (electronicFilled) {
            // Representative scan.
            if (!settings && section == kDeclarantSection && !filter.fourKinds) {
                // With two declarant kinds, the first validated field whose key contains "Agent"
                // and has content marks the Agent part as filled and ends the scan; the flag
                // reaches validation through the context.
                ForEachElement(view, [&](int, const SubFieldRow& row, int e) {
                    if (!Validated(row.kind) || !row.key.contains(QStringLiteral("Agent"))) return true;
                    if (!CheckValue(view, row, e, true).isEmpty()) run.agentPartEmpty = false;
                    return run.agentPartEmpty;
                });
            }
            // Field validation.
            ValidationContext context{run.agentPartEmpty, run.filtrDoc};
            // Validation skips the fields the content checks skip, plus print fields and kinds
            // outside Validated.
            const bool completed = ForEachElement(view, [&](int, const SubFieldRow& row, int e) {
                if (row.key.isEmpty() || row.key.startsWith(kNotXml) || !filter.accepts(row.key) ||
                    !Validated(row.kind) || LockedRequestField(view, row, e))
                    return true;
                // A filled ReqRegFolder field asks first; No ends the whole save at once with
                // false.
                if (row.key == QStringLiteral("Requests_GZK_Realty/ReqRegFolder") &&
                    !CleanFieldText(view.fieldText(e), true).isEmpty() &&
                    host.ask(SubDocText::ReqRegFolderIntro + Quoted(row.caption) + SubDocText::ReqRegFolderEnd,
                             Msg::YesNo | Msg::Question) == Msg::No)
                    return false;
                ValidateSubDocumentField(view, e, context);
                return true;
            });
            if (!completed) return false;
        }

        // Errors from validation end the save here, after the totals are written; Ok on the
        // question opens the protocol.
        if (ProtocolErrorCount > 0) {
            AppendProtocolTotals();
            if (host.ask(SubDocText::CriticalErrorsQuestion, Msg::OkCancel | Msg::Question) == Msg::Ok)
                host.showProtocol();
            return stop(SubDocText::SaveStoppedErrors);
        }

        // Settings are only collected here and are written after the warnings question, so
        // stopping there leaves the store untouched.
        if (electronicFilled) {
            if (settings)
                StoreSettingsFields(view, [&](const QString& key, const QString& value) {
                    settingValues.emplace_back(key, value);
                });
            else
                built = BuildSubDocumentFragment(view, filter, true);
        }
    }

    // Consistency warnings, totals and the warnings question.
    CheckPrintConsistency(view, electronicFilled, mainOwner && !settings, built.parcelNeighbourNumbers);
    // A failed totals write does not stop the save; it becomes the pending failure reported at the
    // end.
    const QString totalsError = AppendProtocolTotals();
    if (!totalsError.isEmpty()) pending = totalsError;
    // The protocol is shown whatever the answer; Ok stops the save, and any other answer goes on
    // to the store step.
    if (ProtocolWarningCount >= 1) {
        const int answer = host.ask(SubDocText::WarningsQuestion, Msg::OkCancel | Msg::Question);
        host.showProtocol();
        if (answer == Msg::Ok) return stop(SubDocText::SaveCancelledWarnings);
    }

    // Store step.
    for (const auto& [key, value] : settingValues)
        host.storeSetting(key, value);
    if (!settings && electronicFilled && !built.rootHasContent()) {
        // Filled fields that give the fragment nothing: nothing is stored,
        // and the save does not pass for a successful one.
        host.ask(SubDocText::NoElectronicRefused, Msg::OkOnly | Msg::Exclamation);
        return stop(SubDocText::SaveNotDone);
    }
    if (!settings) {
        // Each print field goes to the owner under its key without the prefix; a later failure
        // replaces an earlier one in pending, so only the last is reported.
        ForEachElement(view, [&](int, const SubFieldRow& row, int e) {
            if (!row.key.startsWith(kNotXml)) return true;
            const QString failure =
                host.writePrintFieldToOwner(row.key.mid(7), CleanFieldText(view.fieldText(e), true));
            if (!failure.isEmpty()) pending = failure;
            return true;
        });
        // Without electronic content the stored fragment is "", and the summary is told that
        // nothing was stored.
        const QString text = electronicFilled ? built.storedText() : QString();
        QString failure = host.storeFragment(text);
        if (!failure.isEmpty()) pending = failure;
        failure = host.writeSummary(section, !text.isEmpty());
        if (!failure.isEmpty()) pending = failure;
    }

    // Outcome.
    if (!pending.isEmpty()) {
        // A store failure keeps the dialog open and reports failure, but writes that already went
        // through stay in place.
        host.ask(SubDocText::SaveFailedIntro + QStringLiteral("1 ") + pending + QLatin1Char('.'),
                 Msg::OkOnly | Msg::Exclamation);
        run.closeAfter = false;
        host.setStatus(SubDocText::SavedWithErrors);
    } else {
        host.markSaved();
        run.ok = true;
        host.setStatus(SubDocText::SavedOk);
    }
    // The list files are saved whatever the outcome.
    host.saveListFiles();
    return run.ok;
}

int AskSaveSubDocument(SubDocumentView& view, SaveHost& host, bool noSave, SaveRun& run) {
    // With no unsaved changes nothing is asked and 0 comes back.
    if (!noSave) return 0;
    host.setStatus(SubDocText::NotSaved);
    int answer = host.ask(SubDocText::AskSave, Msg::YesNoCancel | Msg::Exclamation);
    // Yes saves without closing afterwards; a failed save turns the answer into Cancel, so the
    // caller keeps the dialog.
    if (answer == Msg::Yes) {
        run.closeAfter = false;
        if (!SaveSubDocumentToOwner(view, host, run)) answer = Msg::Cancel;
    }
    // A successful Yes and a No both mark the dialog accepted.
    if (answer != Msg::Cancel) host.markAccepted();
    host.setStatus(SubDocText::Ready);
    return answer;
}
