/*
 * Keeps one file-type object each for JPEG, PNG and PDF in function-local statics, so they outlive
 * every caller and last for the process. Initialize fills all three through Fill, which builds a
 * fresh object, sets each field, marks it imported and then registers it. The accessors hand out
 * only the raw pointer, which stays null until Initialize has run.
 */
#include "app/file_type_group.h"

#include <memory>

#include "platform/files/file_type.h"

namespace {

// One C string per field that differs between the three types; Fill copies each into the object
// unchanged.
struct FileTypeValues {
    const char* name;
    const char* extensions;
    const char* macType;
    const char* conformsTo;
    const char* uti;
};

std::unique_ptr<platform::FileType>& JpegMember() {
    static std::unique_ptr<platform::FileType> member;
    return member;
}

std::unique_ptr<platform::FileType>& PngMember() {
    static std::unique_ptr<platform::FileType> member;
    return member;
}

std::unique_ptr<platform::FileType>& PdfMember() {
    static std::unique_ptr<platform::FileType> member;
    return member;
}

// Makes a new type the member, fills it field by field and registers it.
void Fill(std::unique_ptr<platform::FileType>& member, const FileTypeValues& values) {
    member = std::make_unique<platform::FileType>();
    member->SetName(values.name);
    member->SetExtensions(values.extensions);
    member->SetMacType(values.macType);
    // Creator and MIME type are left empty for all three types, and the name field carries the
    // MIME-style text instead.
    member->SetMacCreator(QString());
    member->SetMIMEType(QString());
    member->SetImported(true);
    member->SetConformsTo(values.conformsTo);
    member->SetUTI(values.uti);
    member->Register();
}

}  // namespace

const platform::FileType* FileTypeGroup1::Jpeg() {
    return JpegMember().get();
}
const platform::FileType* FileTypeGroup1::Png() {
    return PngMember().get();
}
const platform::FileType* FileTypeGroup1::Pdf() {
    return PdfMember().get();
}

void FileTypeGroup1::Initialize() {
    // Each call fills one member without reading the others. A type's conformsTo text may list
    // several identifiers separated by commas, as the PDF entry does.
    Fill(JpegMember(), {"image/jpeg", ".jpg;.jpeg", "JPEG", "public.image", "public.jpeg"});
    Fill(PngMember(), {"image/png", ".png", "PNGf", "public.image", "public.png"});
    // The PDF type code ends in a blank: four characters.
    Fill(PdfMember(), {"application/pdf", ".pdf", "PDF ", "public.data, public.composite-content",
                       "com.adobe.pdf"});
}
