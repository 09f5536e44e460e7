#pragma once
// Painting (images, PDF files) needs a GUI application; engine tests make one for the rest of the
// run, off screen. It is a local static so that it goes before the Qt internals made while
// constructing it.

#include <QGuiApplication>

inline void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "engine_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
