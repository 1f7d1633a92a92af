/*
 * Tests the pure rules applied when a field is left or a key is pressed in it. TextLeaveResult and
 * ComboLeaveResult return the cleaned text, together with a recache flag that the tables tie to
 * whether a format or length rule was applied. TextKeyDownAction decides what a key does in a
 * locked field whose value comes from a dictionary. IsReadOnlyDictionaryField and HasPartnerRow
 * identify such fields and the row they depend on.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "definition/definition_types.h"
#include "editor/fields/field_rules.h"

TEST(FieldRules, LeavingATextFieldCleansAndFormats)
{
    struct Case {
        const char* text;
        const char* kind;
        const char* format;
        const char* result;
        bool recache;
    };
    // Plain text collapses and trims its spaces; Обзор and ТекстДата keep the text as it is.
    // Format "-1" only turns a comma into a dot. "-2" rounds to a whole number, halves away from
    // zero (2,5 becomes 3 and -2,5 becomes -3). "00" gives two decimals (12,996 becomes 13.00).
    // "0" drops the spaces inside a number. With "-2" or "00", non-numeric text becomes zero,
    // while empty text and a lone dash are left unformatted and need no recache.
    const Case cases[] = {
        {"  a   b  ", "Текст", "", "a b", false},
        {"a b", "Текст", "", "a b", false},
        {"- -  -", "Текст", "", "-", false},
        {"C:/путь /", "Обзор", "", "C:/путь /", false},
        {"path ", "Обзор", "00", "path ", false},
        {"1,5", "Текст", "-1", "1.5", true},
        {"12", "Текст", "-1", "12", true},
        {"abc", "Текст", "-1", "abc", true},
        {"2,5", "Текст", "-2", "3", true},
        {"-2,5", "Текст", "-2", "-3", true},
        {"2,4", "Текст", "-2", "2", true},
        {"abc", "Текст", "-2", "0", true},
        {"12,456", "Текст", "00", "12.46", true},
        {"-12,456", "Текст", "00", "-12.46", true},
        {"12,996", "Текст", "00", "13.00", true},
        {"7", "Текст", "00", "7.00", true},
        {"abc", "Текст", "00", "0.00", true},
        {"1 234,5", "Текст", "0", "1234.5", true},
        {"", "Текст", "00", "", false},
        {" - ", "Текст", "-2", "-", false},
        {"1,2,3", "ТекстДата", "", "1,2,3", false},
    };
    for (const Case& c : cases) {
        const LeaveResult r = TextLeaveResult(QString::fromUtf8(c.text), QString::fromUtf8(c.kind), c.format);
        EXPECT_EQ(r.text, QString::fromUtf8(c.result)) << c.text << " / " << c.format;
        EXPECT_EQ(r.recache, c.recache) << c.text << " / " << c.format;
    }
}

TEST(FieldRules, LeavingAComboCutsToItsTag)
{
    struct Case {
        const char* text;
        const char* tag;
        const char* result;
        bool recache;
    };
    // The tag is a length limit taken from its leading number ("3 символа" allows 3). "-1" means
    // no limit and no recache. "0", or an empty tag, empties the text.
    const Case cases[] = {
        {"  ab   cdefgh  ", "5", "ab cd", true},   // cleaned to 9 characters, then cut
        {"abc", "5", "abc", true},
        {"long text that stays whole", "-1", "long text that stays whole", false},
        {"- - -", "-1", "-", false},
        {"abc", "0", "", true},
        {"", "0", "", true},
        {"abcdef", "3 символа", "abc", true},
        {"abcdef", "", "", true},
    };
    for (const Case& c : cases) {
        const LeaveResult r = ComboLeaveResult(QString::fromUtf8(c.text), QString::fromUtf8(c.tag));
        EXPECT_EQ(r.text, QString::fromUtf8(c.result)) << c.text << " / " << c.tag;
        EXPECT_EQ(r.recache, c.recache) << c.text << " / " << c.tag;
    }
}

TEST(FieldRules, KeysOnReadOnlyDictionaryFields)
{
    using A = TextKeyAction;
    struct Case {
        int key;
        int shift;
        bool readOnlyDictionary;
        bool locked;
        A action;
    };
    // Enter always moves on. Delete and Backspace ask before clearing, but only in a locked
    // read-only dictionary field. In such a field, typing, arrows and Shift open the edit command,
    // while plain Ctrl+C, Escape, function keys and Caps Lock do nothing.
    const Case cases[] = {
        {VbKey::Enter, 0, false, false, A::FocusNext},
        {VbKey::Enter, VbShift::Ctrl, true, true, A::FocusNext},
        {VbKey::Delete, 0, true, true, A::AskClear},
        {VbKey::Backspace, 0, true, true, A::AskClear},
        {VbKey::Delete, 0, false, true, A::None},   // mode 1 without a dictionary
        {VbKey::Delete, 0, true, false, A::None},   // not locked: the box edits itself
        {'A', 0, true, true, A::RunEditCommand},
        {37, 0, true, true, A::RunEditCommand},     // arrow key
        {VbKey::Shift, VbShift::Shift, true, true, A::RunEditCommand},
        {'C', VbShift::Ctrl | VbShift::Shift, true, true, A::RunEditCommand},
        {'C', VbShift::Ctrl, true, true, A::None},
        {VbKey::Escape, 0, true, true, A::None},
        {VbKey::F1, 0, true, true, A::None},
        {VbKey::F12, 0, true, true, A::None},
        {VbKey::CapsLock, 0, true, true, A::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextKeyDownAction(c.key, c.shift, c.readOnlyDictionary, c.locked), c.action) << c.key << " " << c.shift;
}

TEST(FieldRules, ReadOnlyDictionaryFieldsAndTheirPartners)
{
    FieldDefinition xml;
    xml.FieldKey = "ЮЛАдресЮЛXML";
    xml.Kind = "Исправить";
    FieldDefinition text;
    text.FieldKey = "ЮЛАдресЮЛ";
    text.Mode = "1";
    text.Dictionary = "ЮЛАдресЮЛXML";
    // Mode "1" together with a non-empty Dictionary makes the field read-only; the two cases below
    // show that each is required.
    EXPECT_TRUE(IsReadOnlyDictionaryField(text));
    EXPECT_TRUE(HasPartnerRow(&xml, text));
    // The partner row is the previous row, and its key must equal this field's Dictionary. Row 0
    // has no previous row, so nullptr is passed.
    EXPECT_FALSE(HasPartnerRow(nullptr, text));  // row 0
    FieldDefinition other = xml;
    other.FieldKey = "Другое";
    EXPECT_FALSE(HasPartnerRow(&other, text));

    FieldDefinition noDictionary = text;
    noDictionary.Dictionary.clear();
    EXPECT_FALSE(IsReadOnlyDictionaryField(noDictionary));
    FieldDefinition editable = text;
    editable.Mode.clear();
    EXPECT_FALSE(IsReadOnlyDictionaryField(editable));
}
