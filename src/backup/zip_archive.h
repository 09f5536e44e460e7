#pragma once
// Standard ZIP archives: written from a list of files, each under the name it is to have inside
// the archive, and read back entry by entry.

#include <QString>

#include <functional>
#include <vector>

struct zip;

namespace backup {

// The compression level of every entry (deflate), the level Info-ZIP's zip uses by default.
inline constexpr int CompressionLevel = 6;

struct ZipItem {
    QString name;       // inside the archive, folders separated by "/"
    QString sourcePath; // the file to store
};

// Writes the archive at `path` (replacing it), entries in list order. `progress` is told the
// part done, 0..1. Throws BackupRefusal naming the file that could not be stored.
void writeZip(const QString& path, const std::vector<ZipItem>& items,
              const std::function<void(double)>& progress = {});

struct ZipEntry {
    qint64 index = 0;
    QString name;          // as stored
    bool directory = false; // a name ending in "/"
    bool link = false;      // a symbolic link
    bool encrypted = false;
    qint64 size = 0;        // uncompressed, as the archive declares it
    qint64 compressedSize = 0;
    bool unreadableName = false; // not UTF-8, or holding a control character (`name` shows it with "?")
};

class ZipReader {
public:
    // Opens and checks the archive's directory. Throws BackupRefusal when the file is no ZIP
    // archive or a damaged one.
    explicit ZipReader(const QString& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::vector<ZipEntry>& entries() const { return entries_; }

    // Writes the entry's contents to `target` (through to the disk), checking them against their
    // checksum and their declared size; reading stops as soon as the contents exceed that size.
    // Throws BackupRefusal when the entry cannot be read whole or the file cannot be written.
    void extract(const ZipEntry& entry, const QString& target);

private:
    QString sizeMismatchText(const ZipEntry& entry) const;

    QString path_;
    zip* archive_ = nullptr;
    std::vector<ZipEntry> entries_;
};

// The message for an archive that cannot be read: not a ZIP archive, or a damaged one.
QString damagedArchiveText(const QString& path);

} // namespace backup
