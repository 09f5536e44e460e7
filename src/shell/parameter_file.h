#pragma once
// Writing a small parameters file beside others that may write it too: a lock taken on a file
// "<name>.lck" beside it while the file is read and written, and an atomic replacement of the
// file's bytes, made only when they change.

#include <QByteArray>
#include <QString>

namespace shell {

// Holds the lock of the file at `path` while alive (a byte lock on "<path>.lck"), so that two
// programs saving at once take turns. Without a writable folder there is no lock, and nothing
// can be saved there anyway.
class ParameterFileLock {
public:
    explicit ParameterFileLock(const QString& path);
    ~ParameterFileLock();
    ParameterFileLock(const ParameterFileLock&) = delete;
    ParameterFileLock& operator=(const ParameterFileLock&) = delete;

private:
    int fd_ = -1;
};

// Writes the bytes atomically unless the file holds them already; the caller holds the lock.
// Returns an error text naming the file, empty on success.
QString writeParameterFileBytes(const QString& path, const QByteArray& bytes);

} // namespace shell
