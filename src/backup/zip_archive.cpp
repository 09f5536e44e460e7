/*
 * Wraps libzip for backup archives. writeZip builds a new archive from files on disk, deflating
 * each one and reporting progress, and removes the partial file on any failure. ZipReader opens an
 * archive with consistency checks and lists its entries with decoded names and flags. Its extract
 * copies one entry to a file, checking the size and checksum and syncing the result to disk. Every
 * failure reaches the caller as a BackupRefusal with Polish text.
 */
#include "backup/zip_archive.h"

#include "backup/backup_refusal.h"
#include "backup/restore_files.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace backup {

QString damagedArchiveText(const QString& path)
{
    return QStringLiteral("Plik %1 nie jest archiwum kopii danych albo jest uszkodzony. "
                          "Dane pozostały bez zmian.")
        .arg(path);
}

namespace {

struct ProgressState {
    // Points at the caller's std::function, so the C callback can reach it through its void*
    // state.
    const std::function<void(double)>* progress;
};

void tellProgress(zip_t*, double done, void* state)
{
    const auto* progress = static_cast<ProgressState*>(state)->progress;
    // Skips both a missing pointer and an empty function.
    if (progress && *progress)
        (*progress)(done);
}

// Why the archive could not be written, in Polish.
QString writeFailureText(zip_t* archive)
{
    zip_error_t* error = zip_get_error(archive);
    // ZIP_ER_CHANGED means a source file changed while zip_close was reading it.
    if (zip_error_code_zip(error) == ZIP_ER_CHANGED)
        return QStringLiteral("plik danych zmienił się w trakcie kopiowania");
    if (zip_error_code_zip(error) == ZIP_ER_MEMORY)
        return systemErrorText(ENOMEM);
    // System errors carry an errno value. Any other cause is reported as a generic I/O error.
    if (zip_error_system_type(error) == ZIP_ET_SYS)
        return systemErrorText(zip_error_code_system(error));
    return systemErrorText(EIO);
}

// The name as stored: UTF-8, as the program's backups and the usual tools on this system write
// it (whether or not the archive's flag says so). A name that is no UTF-8 or holds a control
// character is marked unreadable and shown with "?" in their place.
QString storedName(const char* raw, bool& unreadable)
{
    const QByteArray bytes(raw ? raw : "");
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = decoder.decode(bytes);
    // Invalid UTF-8 sequences set the decoder's error flag, which marks the name unreadable.
    unreadable = decoder.hasError();
    for (QChar& c : name) {
        // Replaces C0 controls, DEL and C1 controls. For example, a name holding a tab, "a\tb",
        // becomes "a?b" and is marked unreadable.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0)) {
            c = QLatin1Char('?');
            unreadable = true;
        }
    }
    return name;
}

} // namespace

void writeZip(const QString& path, const std::vector<ZipItem>& items, const std::function<void(double)>& progress)
{
    // Any earlier file is removed first, and the archive is also opened with truncation.
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw BackupRefusal(QStringLiteral("Nie można utworzyć pliku archiwum %1.").arg(path));
    // Discards the unwritten archive and removes the file before throwing, so no partial archive
    // is left at the path.
    auto refuse = [&](const QString& message) {
        zip_discard(archive);
        QFile::remove(path);
        throw BackupRefusal(message);
    };
    for (const ZipItem& item : items) {
        // libzip reads the file's contents only when zip_close writes the archive. That is why a
        // file changing in between is reported as ZIP_ER_CHANGED.
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(item.sourcePath).constData(), 0, -1);
        if (!source)
            refuse(QStringLiteral("Nie można odczytać pliku %1.").arg(item.sourcePath));
        // The name is stored as UTF-8 with its flag set. ZIP_FL_OVERWRITE makes a duplicate name
        // replace the earlier item.
        const zip_int64_t index = zip_file_add(archive, item.name.toUtf8().constData(), source,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // A source that was not added still belongs to the caller, so it is freed here.
            zip_source_free(source);
            refuse(QStringLiteral("Nie można dodać pliku %1 do archiwum.").arg(item.sourcePath));
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, CompressionLevel);
    }
    // Lives on the stack until zip_close returns, which is when the callback runs.
    ProgressState state{&progress};
    // With a precision of 0.01, the callback fires about once per percent written.
    if (progress)
        zip_register_progress_callback_with_state(archive, 0.01, tellProgress, nullptr, &state);
    // When zip_close fails the archive stays open, so its error is read and the archive is then
    // discarded.
    if (zip_close(archive) != 0) {
        const QString cause = writeFailureText(archive);
        zip_discard(archive);
        QFile::remove(path);
        throw BackupRefusal(QStringLiteral("Nie można zapisać pliku archiwum %1: %2.").arg(path, cause));
    }
}

ZipReader::ZipReader(const QString& path) : path_(path)
{
    int error = 0;
    // ZIP_CHECKCONS adds consistency checks. Any failure to open is reported as a damaged archive.
    archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive_)
        throw BackupRefusal(damagedArchiveText(path));
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // An entry without stat data or a name makes the whole archive refused. It is discarded
        // here because a throwing constructor leaves no object to clean up.
        if (zip_stat_index(archive_, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            zip_discard(archive_);
            archive_ = nullptr;
            throw BackupRefusal(damagedArchiveText(path));
        }
        ZipEntry entry;
        entry.index = i;
        // The raw bytes are decoded as UTF-8 by storedName, whatever the entry's encoding flag
        // says.
        entry.name = storedName(zip_get_name(archive_, index, ZIP_FL_ENC_RAW), entry.unreadableName);
        entry.directory = entry.name.endsWith(QLatin1Char('/'));
        // A missing size counts as 0, so extract then refuses any data beyond zero bytes.
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(stat.size) : 0;
        entry.compressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) ? static_cast<qint64>(stat.comp_size) : 0;
        entry.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // A link can only be seen on Unix-made entries, whose upper 16 attribute bits hold
        // st_mode. For example, 0120777 shifted left by 16 gives S_IFLNK here.
        if (zip_file_get_external_attributes(archive_, index, 0, &system, &attributes) == 0
            && system == ZIP_OPSYS_UNIX)
            entry.link = ((attributes >> 16) & S_IFMT) == S_IFLNK;
        entries_.push_back(entry);
    }
}

ZipReader::~ZipReader()
{
    if (archive_)
        zip_discard(archive_);
}

void ZipReader::extract(const ZipEntry& entry, const QString& target)
{
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(entry.index), 0);
    if (!file)
        throw BackupRefusal(damagedArchiveText(path_));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // errno is saved before zip_fclose can overwrite it.
        const int error = errno;
        zip_fclose(file);
        throw BackupRefusal(QStringLiteral("Nie można utworzyć pliku %1: %2.").arg(target, systemErrorText(error)));
    }
    // The entry is copied in 64 KiB chunks.
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 total = 0;
    while (true) {
        const zip_int64_t read = zip_fread(file, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
        if (read < 0) {
            zip_fclose(file);
            throw BackupRefusal(damagedArchiveText(path_));
        }
        if (read == 0)
            break;
        total += read;
        // Checked while reading, so an entry that expands beyond its declared size stops at the
        // first chunk that passes it.
        if (total > entry.size) {
            zip_fclose(file);
            throw BackupRefusal(sizeMismatchText(entry));
        }
        // Each chunk is flushed so that a write error shows up at once with its errno.
        if (out.write(buffer.constData(), read) != read || !out.flush()) {
            const int error = errno;
            zip_fclose(file);
            throw BackupRefusal(QStringLiteral("Nie można zapisać pliku %1: %2.").arg(target, systemErrorText(error)));
        }
    }
    // Closing reports a checksum that does not match what was read.
    if (zip_fclose(file) != 0)
        throw BackupRefusal(damagedArchiveText(path_));
    // An entry shorter than its declared size is refused too.
    if (total != entry.size)
        throw BackupRefusal(sizeMismatchText(entry));
    // Syncs the data to disk while the file is still open, before the caller goes on.
    if (::fsync(out.handle()) != 0)
        throw BackupRefusal(QStringLiteral("Nie można zapisać pliku %1: %2.").arg(target, systemErrorText(errno)));
}

QString ZipReader::sizeMismatchText(const ZipEntry& entry) const
{
    return QStringLiteral("Plik %1 w archiwum %2 ma inny rozmiar, niż archiwum podaje (%3 B); archiwum jest uszkodzone "
                          "albo podrobione. Dane pozostały bez zmian.")
        .arg(entry.name, path_)
        .arg(entry.size);
}

} // namespace backup
