#pragma once
// Saving a small parameter file of the program folder ("Param.par", "Tab_rycz.par", "ParamZUS.ini",
// "ParamFakt.par", …) so that two programs never interleave: under a byte lock on a file named after
// it with ".lck" added, atomically (a reader sees the old text or the new, never half of it), and
// only when the text changes.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace shell {

// No parameter file is larger; a larger file is not one of them and is not read.
inline constexpr qint64 ParameterFileSizeLimit = 64 * 1024;

// A parameter file read as lines, in code page 1250, without their line ends (a "\r\n" end as
// well); the break after the last line does not make one more.
struct ParameterFileLines {
    bool found = false;    // the file exists
    bool tooLarge = false; // larger than ParameterFileSizeLimit: nothing read
    qint64 size = 0;
    QString readError;     // why a file that exists could not be read
    QStringList lines;
    bool wasRead() const { return found && !tooLarge && readError.isEmpty(); }
};
ParameterFileLines readParameterFileLines(const QString& path);

// The bytes of a parameter file holding these lines, each ended by a line break.
QByteArray parameterFileBytes(const QStringList& lines);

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
