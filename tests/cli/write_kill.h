#pragma once
// Killing a program while it writes a database, and knowing that the kill landed inside the write.
//
// SQLite holds its RESERVED lock, a POSIX write lock on one byte of the database file, from the
// start of a write transaction to the end of its commit; every unit of work of the store starts
// with BEGIN IMMEDIATE, so a program holds that byte exactly while it is inside a write. Another
// process sees the holder with F_GETLK. The program is stopped (SIGSTOP) before the byte is looked
// at and killed while it stands still, so what is seen is what it held at the moment of the kill.
// Whether a rollback journal was left behind tells besides whether changes had already been
// written when it died.

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

class WriteKill {
public:
    // The database is opened only to look at its locks. Closing it gives up every POSIX lock this
    // process holds on the file, so the test must hold none of its own (no unit of work of its own
    // open) while this lives.
    explicit WriteKill(const QString& databasePath)
        : journal_(databasePath + QStringLiteral("-journal")),
          fd_(::open(QFile::encodeName(databasePath).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~WriteKill()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    WriteKill(const WriteKill&) = delete;
    WriteKill& operator=(const WriteKill&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Stops the program, notes whether it is inside a write, and kills it.
    void killNow(pid_t pid)
    {
        ::kill(pid, SIGSTOP);
        const bool stopped = waitUntilStopped(pid);
        note(stopped && holdsWriteLock(pid));
        ::kill(pid, SIGKILL);
    }

    // Watches the program until it is seen inside a write, lets it go on for a random moment of up to
    // a millisecond (so that kills fall anywhere in the write, the commit included) and kills it
    // there if it is still inside; a program that finishes first (or has not written within 20
    // seconds) is killed then, which counts as a kill outside a write.
    void killInsideAWrite(pid_t pid, QRandomGenerator& random)
    {
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 20000) {
            if (holdsWriteLock(pid)) {
                QThread::usleep(random.bounded(1000));
                ::kill(pid, SIGSTOP);
                const bool stopped = waitUntilStopped(pid);
                if (stopped && holdsWriteLock(pid)) {
                    note(true);
                    ::kill(pid, SIGKILL);
                    return;
                }
                ::kill(pid, SIGCONT);
            }
            if (!isRunning(pid))
                break;
            QThread::usleep(100);
        }
        note(false);
        ::kill(pid, SIGKILL);
    }

    // After a program killed inside a write has ended: whether it left a rollback journal (its
    // changes, begun but not committed, which the next program to read the file rolls back; a
    // journal left by an earlier kill is rolled back before any program can begin a write).
    void noteJournal()
    {
        if (lastInside_ && QFile::exists(journal_))
            ++journalsLeft;
    }

    int kills = 0;
    int insideAWrite = 0;
    int journalsLeft = 0;

private:
    // Where SQLite keeps its RESERVED lock: the byte after the pending byte at 1 GiB.
    static constexpr off_t ReservedByte = 0x40000001;

    void note(bool inside)
    {
        lastInside_ = inside;
        ++kills;
        if (inside)
            ++insideAWrite;
    }

    bool holdsWriteLock(pid_t pid) const
    {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = ReservedByte;
        lock.l_len = 1;
        return fcntl(fd_, F_GETLK, &lock) == 0 && lock.l_type == F_WRLCK && lock.l_pid == pid;
    }

    // The state letter of /proc/PID/stat, or 0 when the process is gone.
    static char state(pid_t pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        return close >= 0 && close + 2 < text.size() ? text.at(close + 2) : 0;
    }

    static bool isRunning(pid_t pid)
    {
        const char s = state(pid);
        return s != 0 && s != 'Z' && s != 'X';
    }

    // A stop takes effect when the program next runs in user space (a sync under way finishes
    // first); false when it ended instead.
    static bool waitUntilStopped(pid_t pid)
    {
        for (int i = 0; i < 200000; ++i) {
            const char s = state(pid);
            if (s == 'T' || s == 't')
                return true;
            if (s == 0 || s == 'Z' || s == 'X')
                return false;
            QThread::usleep(50);
        }
        return false;
    }

    QString journal_;
    int fd_;
    bool lastInside_ = false;
};
