#pragma once
// Small ZIP archives made by hand for the restore tests, and the names inside an archive.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <zip.h>

#include <vector>

struct FixtureEntry {
    QString name;
    QByteArray data;
    bool link = false; // stored as a symbolic link whose target is `data`
};

inline bool writeFixtureZip(const QString& path, const std::vector<FixtureEntry>& entries)
{
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    std::vector<QByteArray> keep; // libzip reads the buffers when the archive is closed
    keep.reserve(entries.size());
    for (const FixtureEntry& entry : entries) {
        keep.push_back(entry.data);
        zip_source_t* source = zip_source_buffer(archive, keep.back().constData(),
                                                 static_cast<zip_uint64_t>(keep.back().size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            return false;
        if (entry.link)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    return zip_close(archive) == 0;
}

inline QStringList zipNames(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    QStringList names;
    if (!archive)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names << QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    zip_discard(archive);
    return names;
}
