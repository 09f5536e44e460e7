#pragma once
// Saving a small parameter file of the program folder ("Param.par", "Tab_rycz.par", "ParamZUS.ini",
// "ParamFakt.par", …) so that two programs never interleave: under a byte lock on a file named after
// it with ".lck" added, atomically (a reader sees the old text or the new, never half of it), and
// only when the text changes.

#include <QByteArray>
#include <QString>

namespace shell {

// Holds the file's lock while alive. Without a writable folder there is no lock, and nothing can
// be saved there anyway.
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
QString writeParameterFileIfChanged(const QString& path, const QByteArray& bytes);

} // namespace shell
