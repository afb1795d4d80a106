/*
 * Keeps registry values as entries of an INI file through QSettings. A key path is first
 * normalised, and that one form serves for the existence check, the entry name and the comparison
 * with the startup key. Created keys are listed under "keys", while values lie in groups beginning
 * with hkcu or hklm, so the two cannot collide. Writing the startup value as a string, or deleting
 * it, also writes or removes the autostart entry.
 */
#include "FileRegistry.h"
#include "AutostartEntry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace platform::file {

namespace {

constexpr const char* kKeysEntry = "keys"; // the list of created keys
// In the form normalizedKey() gives, since it is compared with key_ as it stands: a capital letter
// here would never match.
constexpr const char* kStartupKey = "hklm\\software\\microsoft\\windows\\currentversion\\run";
constexpr const char* kStartupValue = "brambleden";
constexpr const char* kStartupEntryFile = "brambleden.desktop";

QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// "HKCU" or "HKLM", then the key's parts in lower case, joined by "\"; leading,
// trailing and doubled backslashes carry no meaning.
QString normalizedKey(RegistryRoot root, const std::string& path)
{
    // For the current user, "\Software\\Brambleden\" becomes "hkcu\software\brambleden".
    QStringList parts = QString::fromStdString(path).toLower().split(u'\\', Qt::SkipEmptyParts);
    parts.prepend(root == RegistryRoot::CurrentUser ? QStringLiteral("hkcu") : QStringLiteral("hklm"));
    return parts.join(u'\\');
}

// QSettings reads both "/" and "\" as group separators; keep them inside names.
QString escaped(QString name)
{
    // The percent sign goes first, or the ones added for the separators would be escaped again:
    // "a/b" gives "a%2Fb", and a literal "a%2Fb" gives "a%252Fb".
    return name.replace(u'%', QLatin1String("%25"))
        .replace(u'/', QLatin1String("%2F"))
        .replace(u'\\', QLatin1String("%5C"));
}

// The settings entry of a value: one group per key part, then the value name.
QString entryOf(const QString& key, const std::string& valueName)
{
    QStringList parts = key.split(u'\\');
    parts.append(QString::fromStdString(valueName).toLower());
    for (QString& part : parts)
        part = escaped(part);
    return parts.join(u'/');
}

// Keys every Windows user has from the start.
const QStringList kStandardKeys = {QStringLiteral("hkcu\\control panel\\desktop")};

bool keyExists(const QSettings& store, const QString& key)
{
    const QStringList created = store.value(kKeysEntry).toStringList() + kStandardKeys;
    // A created key stands for its parents too: "hkcu\software\brambleden" makes "hkcu\software"
    // exist, but not "hkcu\soft", since the backslash is part of the prefix.
    return std::any_of(created.begin(), created.end(),
                       [&](const QString& k) { return k == key || k.startsWith(key + u'\\'); });
}

// The entry starts the program that is running now, from its own folder; the string written to the
// registry value is not used.
void writeStartupEntry()
{
    const QString program = QCoreApplication::applicationFilePath();
    const AutostartEntry entry{.fileName = kStartupEntryFile,
                               .name = QStringLiteral("Brambleden"),
                               .program = program,
                               .workingDirectory = QFileInfo(program).path()};
    if (!writeAutostartEntry(entry))
        throw RegistryError("Cannot write the autostart entry " + FileRegistry::autostartFile());
}

class FileRegistryKey : public RegistryKey {
public:
    explicit FileRegistryKey(QString key) : key_(std::move(key)) {}

    void writeString(const std::string& name, const std::string& data) override
    {
        // Stored first: when that throws, the autostart entry stays as it was.
        store(name, QString::fromStdString(data));
        if (mirrorsStartup(name))
            writeStartupEntry();
    }

    void writeInteger(const std::string& name, std::uint32_t data) override { store(name, data); }

    void deleteValue(const std::string& name) override
    {
        store(name, QVariant());
        if (mirrorsStartup(name))
            removeAutostartEntry(kStartupEntryFile);
    }

private:
    // An invalid `data` removes the value.
    void store(const std::string& name, const QVariant& data)
    {
        QSettings store(QString::fromStdString(FileRegistry::storeFile()), QSettings::IniFormat);
        if (data.isValid())
            store.setValue(entryOf(key_, name), data);
        else
            store.remove(entryOf(key_, name));
        // QSettings may hold changes back in memory; the sync writes them now, so that status()
        // can tell of a failure.
        store.sync();
        if (store.status() != QSettings::NoError)
            throw RegistryError("Cannot write the registry value \"" + name + "\"");
    }

    bool mirrorsStartup(const std::string& name) const
    {
        return key_ == kStartupKey && QString::fromStdString(name).toLower() == kStartupValue;
    }

    QString key_;
};

} // namespace

std::string FileRegistry::storeFile()
{
    return (configFolder() + QLatin1String("/brambleden/registry.ini")).toStdString();
}

std::string FileRegistry::autostartFile()
{
    return autostartPath(kStartupEntryFile).toStdString();
}

// Answers null for a missing key that may not be created, and also when the new key could not be
// saved.
std::unique_ptr<RegistryKey> FileRegistry::openKey(RegistryRoot root, const std::string& path, bool create)
{
    const QString key = normalizedKey(root, path);
    QSettings store(QString::fromStdString(storeFile()), QSettings::IniFormat);
    if (!keyExists(store, key)) {
        if (!create)
            return nullptr;
        store.setValue(kKeysEntry, store.value(kKeysEntry).toStringList() << key);
        store.sync();
        if (store.status() != QSettings::NoError)
            return nullptr;
    }
    return std::make_unique<FileRegistryKey>(key);
}

std::optional<std::string> FileRegistry::readString(RegistryRoot root, const std::string& path, const std::string& name)
{
    QSettings store(QString::fromStdString(storeFile()), QSettings::IniFormat);
    // Needs no openKey() before it; an integer comes back as decimal text.
    const QVariant value = store.value(entryOf(normalizedKey(root, path), name));
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

} // namespace platform::file
