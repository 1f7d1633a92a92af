/*
 * Drives two real editor dialogs end to end: an owner dialog of kind Document, and a nested
 * Applied_Document dialog opened against one of the owner's fields. The nested dialog finds its
 * owner through the owner's window title and the owner's field indices. It saves its fields as an
 * XML fragment into the owner's field, and a second nested dialog opened the same way reads that
 * fragment back. The other test puts a broken fragment in the owner field and expects the nested
 * dialog to open empty after one message.
 */
#include <gtest/gtest.h>

#include "support/second_editor_fixture.h"

#include "app/shared_state.h"
#include "editor/windows/frm_md_multi.h"
#include "editor/fields/main_field_workers.h"
#include "support/scripted_asker.h"

namespace {

// An owner kind with a structured value and its display field, and the
// nested kind that the value holds.
SecondEditorSource Source() {
    // Each extra kind is registered with the same string in all three name positions of
    // AddSubRecordKind.
    SecondEditorSource s = ProgramSecondEditorSource();
    for (const QString& k : {QStringLiteral("Document"), QStringLiteral("Applied_Document")}) {
        AddSubRecordKind(s, k, k, k);
    }
    const auto row = FieldTableRow;
    // The Owner row is the only one with kind Исправить and with Applied_Document in its last
    // column; it is the owner field that the nested dialog fills in the tests below.
    s.FieldTable += row({"Document", "Document/Name", "Наименование", "", "Текст", "1"}) +
                    row({"Document", "Document/Owner", "", "", "Исправить", "1", "", "", "", "", "", "",
                         "Applied_Document"}) +
                    row({"Document", "Document/OwnerText", "Владелец", "", "Текст", "1"}) +
                    row({"Applied_Document", "Applied_Document/Name", "Название", "", "Текст", "1"}) +
                    row({"Applied_Document", "Applied_Document/Number", "Номер", "", "Текст", "1"});
    return s;
}

// All dialog fields are set before Form_Load is called. The kind doubles as sRVers and formname,
// and qMain and kMain default to -1 for a dialog given no owner field.
std::unique_ptr<frmMDMulti> Dialog(const QString& kind, const QString& owner, int qMain = -1, int kMain = -1) {
    auto d = std::make_unique<frmMDMulti>(nullptr);
    d->rejim = 0;
    d->sRVers = kind;
    d->formname = kind;
    d->isOwner = owner;
    d->qMain = qMain;
    d->kMain = kMain;
    d->source = Source();
    d->Form_Load();
    return d;
}

// The text control of a field (one-line or multi-line).
struct Edit {
    // Wraps the element's control. operator-> returns the wrapper itself, so
    // Edit(...)->setText(...) reads like a pointer call. The nullptr comparisons test whether the
    // element has a control at all, which lets ASSERT_TRUE guard every later use.
    Edit(frmMDMulti& d, int element) : w(d.Элемент(element, 0).control) {}
    QWidget* w;
    QString text() const { return FieldControlText(w); }
    void setText(const QString& t) { SetFieldControlText(w, t); }
    Edit* operator->() { return this; }
    bool operator!=(std::nullptr_t) const { return w != nullptr; }
    bool operator==(std::nullptr_t) const { return w == nullptr; }
};

TEST(NestedSubDocument, SavesIntoTheOwnerAndOpensFromIt) {
    ScriptedAsker asker;
    auto owner = Dialog(QStringLiteral("Document"), QStringLiteral("нет такого окна"));
    const int q = owner->НомерЗакладки(QStringLiteral("Document/Owner"));
    const int k = owner->НомерЗакладки(QStringLiteral("Document/OwnerText"));
    ASSERT_TRUE(Edit(*owner, q) != nullptr);

    // q and k are the owner's Owner and OwnerText indices. The check below proves that the title
    // lookup resolved to this owner.
    auto nested = Dialog(QStringLiteral("Applied_Document"), owner->windowTitle(), q, k);
    const int name = nested->НомерЗакладки(QStringLiteral("Applied_Document/Name"));
    const int number = nested->НомерЗакладки(QStringLiteral("Applied_Document/Number"));
    ASSERT_EQ(nested->OwnerDialog, owner.get());
    ASSERT_TRUE(Edit(*nested, name) != nullptr);
    // The value holds < and >, so the owner is expected to receive them escaped as &lt; and &gt;,
    // and the reopened dialog is expected to show them unescaped.
    Edit(*nested, name)->setText(QStringLiteral("Договор <№ 5>"));
    // DialogAccepted is shared state, so it is reset here; a true value afterwards can only come
    // from this save.
    DialogAccepted = false;
    nested->services().saveSubDocument(*nested, false);
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(nested->statusText(), QStringLiteral("Сохранено успешно."));
    EXPECT_EQ(Edit(*owner, q)->text(),
              QStringLiteral("<Applied_Document><Name>Договор &lt;№ 5&gt;</Name></Applied_Document>"));
    // The owner is expected to carry NoSaveM after receiving the fragment, while a freshly
    // reopened nested dialog has it cleared.
    EXPECT_TRUE(owner->NoSaveM);
    // No question or message may be shown during the save; on failure, the collected texts are
    // printed.
    EXPECT_TRUE(asker.texts.isEmpty()) << asker.texts.join(QLatin1Char('\n')).toStdString();

    auto reopened = Dialog(QStringLiteral("Applied_Document"), owner->windowTitle(), q, k);
    EXPECT_EQ(Edit(*reopened, name)->text(), QStringLiteral("Договор <№ 5>"));
    // Number is absent from the stored fragment, so it opens empty.
    EXPECT_EQ(Edit(*reopened, number)->text(), QString());
    EXPECT_FALSE(reopened->NoSaveM);
    EXPECT_EQ(reopened->statusText(), QStringLiteral("Открыто."));
}

TEST(NestedSubDocument, DamagedFragmentOpensEmpty) {
    ScriptedAsker asker;
    auto owner = Dialog(QStringLiteral("Document"), QStringLiteral("нет такого окна"));
    const int q = owner->НомерЗакладки(QStringLiteral("Document/Owner"));
    ASSERT_TRUE(Edit(*owner, q) != nullptr);
    // The fragment stops after an opening tag and cannot be parsed.
    Edit(*owner, q)->setText(QStringLiteral("<Applied_Document><Name>"));
    auto nested = Dialog(QStringLiteral("Applied_Document"), owner->windowTitle(), q, -1);
    // Exactly one message is expected for the damaged fragment, and the dialog still opens.
    EXPECT_EQ(asker.texts.size(), 1);
    const int name = nested->НомерЗакладки(QStringLiteral("Applied_Document/Name"));
    ASSERT_TRUE(Edit(*nested, name) != nullptr);
    EXPECT_EQ(Edit(*nested, name)->text(), QString());
    EXPECT_EQ(nested->statusText(), QStringLiteral("При открытии возникли ошибки."));
}

}  // namespace
