#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// A document file type: its name, extensions and Mac codes. Converting the
// type to text (ToString) registers it, so the dialogs know it, and answers
// its Name; changing a property withdraws the registration.
class FileType : public std::enable_shared_from_this<FileType>
{
public:
    QString Name() const { return name; }
    void SetName(const QString &value);
    // ".vmark"; several may be joined with ";".
    QString Extensions() const { return extensions; }
    void SetExtensions(const QString &value);
    QString MacType() const { return macType; }
    void SetMacType(const QString &value);
    QString MacCreator() const { return macCreator; }
    void SetMacCreator(const QString &value);

    QString ToString();
    bool Registered() const { return registered; }
    // The first extension, with its full stop (".vmark"), or empty.
    QString PrimaryExtension() const;

    // A registered type by name (case-insensitive), or nullptr.
    static std::shared_ptr<FileType> Find(const QString &typeName);
    // Registers type (what ToString does for a shared type).
    static void Register(const std::shared_ptr<FileType> &type);

private:
    QString name, extensions, macType, macCreator;
    bool registered = false;
};
