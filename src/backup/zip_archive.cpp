#include "backup/zip_archive.h"

#include "backup/backup_refusal.h"

#include <QFile>

#include <sys/stat.h>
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
    const std::function<void(double)>* progress;
};

void tellProgress(zip_t*, double done, void* state)
{
    const auto* progress = static_cast<ProgressState*>(state)->progress;
    if (progress && *progress)
        (*progress)(done);
}

} // namespace

void writeZip(const QString& path, const std::vector<ZipItem>& items, const std::function<void(double)>& progress)
{
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw BackupRefusal(QStringLiteral("Nie można utworzyć pliku archiwum %1.").arg(path));
    auto refuse = [&](const QString& message) {
        zip_discard(archive);
        QFile::remove(path);
        throw BackupRefusal(message);
    };
    for (const ZipItem& item : items) {
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(item.sourcePath).constData(), 0, -1);
        if (!source)
            refuse(QStringLiteral("Nie można odczytać pliku %1.").arg(item.sourcePath));
        const zip_int64_t index = zip_file_add(archive, item.name.toUtf8().constData(), source,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            refuse(QStringLiteral("Nie można dodać pliku %1 do archiwum.").arg(item.sourcePath));
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, CompressionLevel);
    }
    ProgressState state{&progress};
    if (progress)
        zip_register_progress_callback_with_state(archive, 0.01, tellProgress, nullptr, &state);
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        QFile::remove(path);
        throw BackupRefusal(QStringLiteral("Nie można zapisać pliku archiwum %1 (brak miejsca na dysku albo "
                                           "plik zmienił się w trakcie kopiowania).")
                                .arg(path));
    }
}

ZipReader::ZipReader(const QString& path) : path_(path)
{
    int error = 0;
    archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive_)
        throw BackupRefusal(damagedArchiveText(path));
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            zip_discard(archive_);
            archive_ = nullptr;
            throw BackupRefusal(damagedArchiveText(path));
        }
        ZipEntry entry;
        entry.index = i;
        entry.name = QString::fromUtf8(zip_get_name(archive_, index, ZIP_FL_ENC_GUESS));
        entry.directory = entry.name.endsWith(QLatin1Char('/'));
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(stat.size) : 0;
        entry.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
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
        zip_fclose(file);
        throw BackupRefusal(QStringLiteral("Nie można utworzyć pliku %1: %2.").arg(target, out.errorString()));
    }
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
        if (out.write(buffer.constData(), read) != read) {
            zip_fclose(file);
            throw BackupRefusal(QStringLiteral("Nie można zapisać pliku %1: %2.").arg(target, out.errorString()));
        }
    }
    // Closing reports a checksum that does not match what was read.
    if (zip_fclose(file) != 0 || total != entry.size)
        throw BackupRefusal(damagedArchiveText(path_));
    if (!out.flush())
        throw BackupRefusal(QStringLiteral("Nie można zapisać pliku %1: %2.").arg(target, out.errorString()));
}

} // namespace backup
