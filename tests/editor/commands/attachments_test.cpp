/*
 * Checks IsAllowedAttachment, which takes a file name and a kind number and answers whether that
 * kind accepts the file. Each case lists the expected answer for every kind 0..7, so one name is
 * checked against all kinds at once. A second test expects kinds outside that range to refuse even
 * a PDF.
 */
#include <gtest/gtest.h>

#include "editor/commands/attachments.h"

namespace {

TEST(IsAllowedAttachment, ExtensionsOfEveryKind)
{
    // Which kinds (0..7) allow each name.
    struct Case {
        const char* name;
        // An empty initialiser value-initialises all eight entries to false, which is how the
        // names no kind accepts are written below.
        std::array<bool, 8> allowed;
    };
    // Upper-case TIFF and PDF match like their lower-case forms. A dot in a directory part, with
    // either slash kind, is not taken as an extension. A double extension such as .tar.gz matches
    // no kind.
    const Case cases[] = {
        {"/a/plan.jpg", {true, false, false, true, false, true, false, false}},
        {"/a/plan.dwg", {true, false, false, false, false, false, false, false}},
        {"/a/scan.TIFF", {true, false, false, true, false, false, false, false}},
        {"/a/scan.tif", {true, false, false, true, false, false, false, false}},
        {"/a/doc.PDF", {true, true, true, true, false, false, true, true}},
        {"/a/data.xml", {false, false, true, false, true, false, true, true}},
        {"/a/pack.zip", {false, false, false, false, false, false, true, true}},
        {"/a/model.dxf", {false, false, false, false, false, false, false, true}},
        {"/a/model.rvt", {false, false, false, false, false, false, false, true}},
        {"/a/model.pln", {false, false, false, false, false, false, false, true}},
        {"/a/model.skp", {false, false, false, false, false, false, false, true}},
        {"/a/photo.jpeg", {}},
        {"/a/photo.png", {}},
        {"/a/arch.tar.gz", {}},
        {"/a.pdf/noext", {}},
        {"C:\\a.pdf\\noext", {}},
        {"", {}},
        {"/a/one.pdf|/a/two.dwg", {true, false, false, false, false, false, false, false}},  // last path decides
    };
    for (const Case& c : cases)
        for (int kind = 0; kind < 8; ++kind)
            EXPECT_EQ(IsAllowedAttachment(QString::fromUtf8(c.name), kind), c.allowed[kind])
                << c.name << " kind " << kind;
}

TEST(IsAllowedAttachment, UnknownKindsAllowNothing)
{
    // Both sides of the valid range are probed, plus a value far past it.
    for (int kind : {-1, 8, 100})
        EXPECT_FALSE(IsAllowedAttachment(QStringLiteral("/a/doc.pdf"), kind)) << kind;
}

}  // namespace
