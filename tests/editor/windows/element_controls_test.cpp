/*
 * Checks how an element number maps to a control set and index, and back again. Elements are split
 * into sets of 30000 by floor division. ChooseElementTarget picks the control family, set and
 * index from an element's kind, part and line count. ElementFromControlName rebuilds the element
 * from a control's family name with its set number and its index. The last test chains ElementOf,
 * ChooseElementTarget, ControlFamilyName and ElementFromControlName, and expects the starting
 * element back.
 */
#include <gtest/gtest.h>

#include "editor/windows/element_controls.h"

namespace {
// set is floor(element / 30000) + 1 and index is the non-negative remainder. So -1 gives set 0 and
// index 29999, and 299999 gives set 10 and index 29999.
struct SetCase { int element; int set; int index; };
const SetCase kSetCases[] = {
    {0, 1, 0},                 // instance 1, row 0
    {29999, 1, 29999},         // instance 30, row 999
    {30000, 2, 0},             // instance 31, row 0
    {299999, 10, 29999},       // instance 300, row 999
    {300000, 11, 0},           // beyond the last set
    {-1, 0, 29999},            // instance 0 names set 0
    {-1000, 0, 29000},
};
}  // namespace

TEST(ElementControls, SetAndIndexUseFloorDivision)
{
    for (const auto& c : kSetCases) {
        EXPECT_EQ(ElementSet(c.element), c.set) << c.element;
        EXPECT_EQ(ElementIndex(c.element), c.index) << c.element;
    }
}

namespace {
using K = ElementTarget::Kind;
struct TargetCase {
    int element; int part; const char* kind; const char* lines;
    K result; ControlFamily family; int set;
};
// Part 0 picks the family by kind. A line count above 1 turns "Текст" and "Обзор" into TextM but
// leaves "ТекстН" as Text. Parts 1 to 3 give Label, LabelH and Cmd. Part 4 and the kinds "Выбор"
// and "Пароль" give Nothing, as does any element outside sets 1 to 10, such as -5 or 300000.
const TargetCase kTargetCases[] = {
    {5, 0, "Текст", "1", K::Control, ControlFamily::Text, 1},
    {5, 0, "Текст", "3", K::Control, ControlFamily::TextM, 1},
    {5, 0, "ТекстН", "3", K::Control, ControlFamily::Text, 1},
    {5, 0, "Обзор", "2", K::Control, ControlFamily::TextM, 1},
    {5, 0, "ИсправитьОКАТО", "1", K::Control, ControlFamily::Text, 1},
    {5, 0, "Надпись", "1", K::Control, ControlFamily::Label, 1},
    {5, 1, "Надпись", "1", K::Control, ControlFamily::Label, 1},
    {5, 0, "Разделитель", "1", K::Control, ControlFamily::Line, 1},
    {5, 0, "Таблица", "5", K::Control, ControlFamily::FG, 1},
    {5, 0, "Комбо", "1", K::Control, ControlFamily::Cm, 1},
    {5, 0, "Время", "1", K::Control, ControlFamily::DT, 1},
    {5, 0, "ГалочкаНет", "1", K::Control, ControlFamily::Ch, 1},
    {5, 2, "Текст", "1", K::Control, ControlFamily::LabelH, 1},
    {5, 3, "Обзор", "1", K::Control, ControlFamily::Cmd, 1},
    {5, 4, "Текст", "1", K::Nothing, ControlFamily::Text, 0},
    {5, 0, "Выбор", "1", K::Nothing, ControlFamily::Text, 0},
    {5, 0, "Пароль", "1", K::Nothing, ControlFamily::Text, 0},
    {-1, 1, "Текст", "1", K::Nothing, ControlFamily::Text, 0},
    {-5, 0, "Текст", "1", K::Nothing, ControlFamily::Text, 0},
    {300000, 0, "Текст", "1", K::Nothing, ControlFamily::Text, 0},
    {270005, 0, "Текст", "1", K::Control, ControlFamily::Text, 10},
    // computed fields read the store by the whole element, 0..300000
    {300000, 0, "Расчет", "0", K::CalculatedValue, ControlFamily::Text, 0},
    {300001, 0, "Расчет", "0", K::Nothing, ControlFamily::Text, 0},
    {-5, 0, "Расчет", "0", K::Nothing, ControlFamily::Text, 0},
};
}  // namespace

TEST(ElementControls, TargetFollowsKindPartAndHeight)
{
    for (const auto& c : kTargetCases) {
        const auto t = ChooseElementTarget(c.element, c.part, QString::fromUtf8(c.kind), QString::fromUtf8(c.lines));
        EXPECT_EQ(t.kind, c.result) << c.element << " " << c.part << " " << c.kind;
        // Set and index are checked only for controls. For example, 270005 lands in set 10 with
        // index 5.
        if (c.result == K::Control) {
            EXPECT_EQ(t.family, c.family) << c.kind;
            EXPECT_EQ(t.set, c.set) << c.element;
            EXPECT_EQ(t.index, ElementIndex(c.element));
        }
    }
}

TEST(ElementControls, ElementFromNameAndIndex)
{
    // The number after the family name is the set, so "Text10" with index 7 gives 9 * 30000 + 7. A
    // name with no index, or an empty name, gives -1. "CmT", which carries no number, is placed as
    // set 10 is.
    EXPECT_EQ(ElementFromControlName(QStringLiteral("Text1"), 7), 7);
    EXPECT_EQ(ElementFromControlName(QStringLiteral("Text10"), 7), 9 * 30000 + 7);
    EXPECT_EQ(ElementFromControlName(QStringLiteral("LabelH10"), 0), 9 * 30000);
    EXPECT_EQ(ElementFromControlName(QStringLiteral("Cmd3"), 5), 2 * 30000 + 5);
    EXPECT_EQ(ElementFromControlName(QStringLiteral("CmT"), 7), 9 * 30000 + 7);
    EXPECT_EQ(ElementFromControlName(QStringLiteral("Text3"), std::nullopt), -1);
    EXPECT_EQ(ElementFromControlName(QString(), 3), -1);
}

TEST(ElementControls, BothDirectionsAgreeAcrossSets)
{
    // Instances 1, 30, 31 and 300 sit at the edges of sets 1 and 10, and rows 0 and 999 at the
    // edges of an instance. Each combination must survive the round trip through a combo control's
    // name.
    for (int instance : {1, 2, 30, 31, 150, 300})
        for (int row : {0, 17, 999}) {
            const int e = ElementOf(instance, row);
            const auto t = ChooseElementTarget(e, 0, QStringLiteral("Комбо"), QStringLiteral("1"));
            ASSERT_EQ(t.kind, K::Control);
            const QString name = ControlFamilyName(t.family) + QString::number(t.set);
            EXPECT_EQ(ElementFromControlName(name, t.index), e) << name.toStdString();
        }
}
