#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A kind of file the program writes. Its text form is its Name, a MIME type,
// which is what save dialogs take as their filter. The first conversion to
// text registers the type with the platform's registry; changing a field
// withdraws the registration so that the next conversion registers it anew.
class FileType {
  public:
    QString Name() const { return name_; }
    void SetName(const QString& value) { Set(name_, value); }
    QString Extensions() const { return extensions_; }
    void SetExtensions(const QString& value) { Set(extensions_, value); }
    QString MacType() const { return macType_; }
    void SetMacType(const QString& value) { Set(macType_, value); }
    QString MacCreator() const { return macCreator_; }
    void SetMacCreator(const QString& value) { Set(macCreator_, value); }
    QString MIMEType() const { return mimeType_; }
    void SetMIMEType(const QString& value) { Set(mimeType_, value); }
    bool Imported() const { return imported_; }
    void SetImported(bool value);
    QString ConformsTo() const { return conformsTo_; }
    void SetConformsTo(const QString& value) { Set(conformsTo_, value); }
    QString UTI() const { return uti_; }
    void SetUTI(const QString& value) { Set(uti_, value); }

    // The text form: the Name. Like the platform's own, the first conversion
    // registers the type.
    QString ToString() const;
    operator QString() const { return ToString(); }

    // Records the type with the platform's registry under its Name, once.
    void Register() const;
    // The extensions without their dots, in their listed order ("jpg", "jpeg").
    QStringList ExtensionList() const;

  private:
    // Tests read the registry; the program only fills it.
    friend struct FileTypeRegistryProbe;
    // The names of the types registered so far, in the order of registration.
    static QStringList& Registry();

    void Set(QString& field, const QString& value);
    void Withdraw();

    QString name_;
    QString extensions_;
    QString macType_;
    QString macCreator_;
    QString mimeType_;
    bool imported_ = false;
    QString conformsTo_;
    QString uti_;
    mutable bool registered_ = false;
};

}  // namespace platform
