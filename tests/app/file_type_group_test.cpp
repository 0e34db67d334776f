/*
 * Checks the three file types that FileTypeGroup1 hands out, for JPEG, PNG and PDF. A
 * parameterised suite compares each one with a row of expected values, checks that it is
 * registered under its name and that every call returns the same object. Plain tests check that
 * the three are distinct, that start-up registers them first in that order, and two details of
 * their text values.
 */
#include <gtest/gtest.h>

#include "app/file_type_group.h"
#include "platform/files/file_type.h"
#include "support/platform/files/file_type_registry_probe.h"

namespace {

// One row of expectations, with member pointing at the accessor to be called.
struct ExpectedType {
    const char* label;
    const platform::FileType* (*member)();
    const char* name;
    const char* extensions;
    const char* macType;
    const char* conformsTo;
    const char* uti;
};

// Lets gtest print a parameter as its label instead of raw bytes.
void PrintTo(const ExpectedType& type, std::ostream* os) {
    *os << type.label;
}

class FileTypeMember : public testing::TestWithParam<ExpectedType> {};

TEST_P(FileTypeMember, HoldsItsValuesAfterStartUp) {
    const ExpectedType& expected = GetParam();
    const platform::FileType* const type = expected.member();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Name(), expected.name);
    EXPECT_EQ(type->Extensions(), expected.extensions);
    EXPECT_EQ(type->MacType(), expected.macType);
    // None of the three types carries a Mac creator or a MIME type.
    EXPECT_EQ(type->MacCreator(), "");
    EXPECT_EQ(type->MIMEType(), "");
    EXPECT_TRUE(type->Imported());
    EXPECT_EQ(type->ConformsTo(), expected.conformsTo);
    EXPECT_EQ(type->UTI(), expected.uti);
    // Every Mac type code is four characters long.
    EXPECT_EQ(type->MacType().size(), 4);
}

TEST_P(FileTypeMember, IsRegisteredAndReadsAsItsName) {
    const ExpectedType& expected = GetParam();
    const platform::FileType* const type = expected.member();
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(platform::FileTypeRegistryProbe::IsRegistered(*type));
    EXPECT_EQ(type->ToString(), expected.name);
    // Converting to QString gives the same text as ToString.
    EXPECT_EQ(QString(*type), expected.name);
    EXPECT_TRUE(platform::FileTypeRegistryProbe::Names().contains(expected.name));
}

TEST_P(FileTypeMember, IsTheSameObjectAtEveryCall) {
    const ExpectedType& expected = GetParam();
    const platform::FileType* const first = expected.member();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(expected.member(), first);
    EXPECT_EQ(expected.member(), first);
}

// The label becomes each test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Members, FileTypeMember,
    testing::Values(ExpectedType{"Jpeg", &FileTypeGroup1::Jpeg, "image/jpeg", ".jpg;.jpeg", "JPEG",
                                 "public.image", "public.jpeg"},
                    ExpectedType{"Png", &FileTypeGroup1::Png, "image/png", ".png", "PNGf",
                                 "public.image", "public.png"},
                    ExpectedType{"Pdf", &FileTypeGroup1::Pdf, "application/pdf", ".pdf", "PDF ",
                                 "public.data, public.composite-content", "com.adobe.pdf"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FileTypeGroup1, MembersAreThreeDistinctObjects) {
    EXPECT_NE(FileTypeGroup1::Jpeg(), FileTypeGroup1::Png());
    EXPECT_NE(FileTypeGroup1::Png(), FileTypeGroup1::Pdf());
    EXPECT_NE(FileTypeGroup1::Jpeg(), FileTypeGroup1::Pdf());
}

TEST(FileTypeGroup1, StartUpRegistersJpegPngAndPdfFirstAndInOrder) {
    // Only the first three registry entries are compared, so other types registered later do not
    // matter.
    EXPECT_EQ(platform::FileTypeRegistryProbe::Names().mid(0, 3),
              QStringList({"image/jpeg", "image/png", "application/pdf"}));
}

TEST(FileTypeGroup1, PdfTypeCodeEndsInABlank) {
    ASSERT_NE(FileTypeGroup1::Pdf(), nullptr);
    // The PDF code is padded to four characters with a trailing blank.
    EXPECT_EQ(FileTypeGroup1::Pdf()->MacType(), QStringLiteral("PDF "));
    EXPECT_EQ(FileTypeGroup1::Pdf()->MacType().back(), QChar(' '));
}

TEST(FileTypeGroup1, JpegListsBothExtensionsInOneText) {
    ASSERT_NE(FileTypeGroup1::Jpeg(), nullptr);
    EXPECT_EQ(FileTypeGroup1::Jpeg()->Extensions(), ".jpg;.jpeg");
    // ExtensionList splits the text at semicolons and drops the dots, so ".jpg;.jpeg" gives "jpg"
    // and "jpeg".
    EXPECT_EQ(FileTypeGroup1::Jpeg()->ExtensionList(), QStringList({"jpg", "jpeg"}));
}

}  // namespace
